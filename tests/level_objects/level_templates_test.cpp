// The levels as the player meets them: every spawned level is described object by object (path of names,
// world placement, flags, components and their settings through their field lists) and compared with a
// stored description, so a change to how level files are written cannot change what is played.
// VANTREL_UPDATE_GOLDEN=1 rewrites the stored descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "game_content.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", std::fabs(v) < 5e-4f ? 0.0f : v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Vec(vt::Vector3 v) { return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")"; }

void Describe(vt::GameObject& o, const std::string& path, vt::GameObject& root, std::ostringstream& out) {
    const vt::Transform& t = o.transform();
    out << path << "  pos " << Vec(t.position()) << " rot " << Vec(t.eulerAngles()) << " scale "
        << Vec(t.lossyScale()) << (o.activeSelf() ? "" : " inactive") << " tag " << o.tag << "\n";
    for (const auto& c : o.components()) {
        const std::string* type = vt::ComponentRegistry::NameOf(*c);
        out << "  " << (type ? *type : "(unregistered)") << (c->enabled() ? "" : " disabled");
        vt::OrderedJson settings;
        std::string error;
        if (type && vt::WriteComponentSettings(*c, root, settings, error))
            out << " " << settings.dump();
        else if (type)
            out << " (" << error << ")";
        out << "\n";
    }
    for (const auto& child : o.children()) Describe(*child, path + "/" + child->name, root, out);
}

std::string GoldenPath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.txt", level);
    return std::string(VANTREL_SOURCE_DIR) + "/tests/level_objects/golden/" + name;
}

// A spawned level describes itself; the stored description of each level is what it must stay.
std::string DescribeSpawnedLevel(vt::Engine& engine, const std::string& templateName) {
    vt::GameObject* tmpl = vt::TemplateLibrary::Main().Get(templateName);
    if (!tmpl) return "no template " + templateName;
    vt::GameObject* level = engine.scene().Instantiate(*tmpl);
    std::ostringstream out;
    Describe(*level, level->name, *level, out);
    return out.str();
}
}  // namespace

TEST(LevelTemplates, EveryLevelSpawnsAsItsStoredDescription) {
    vt::Engine engine;  // first: it starts from a fresh process state
    std::string error;
    ASSERT_TRUE(vantrel::LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    const bool update = std::getenv("VANTREL_UPDATE_GOLDEN") != nullptr;
    // Every level template of the content, Level_01 onwards; numbers may have gaps while levels are made.
    for (int level = 1; level <= 99; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "Level_%02d", level);
        if (!vt::TemplateLibrary::Main().Has(name)) {
            EXPECT_GT(level, 5) << "the first levels are missing";
            continue;
        }
        SCOPED_TRACE(name);
        std::string now = DescribeSpawnedLevel(engine, name);
        if (update) {
            std::ofstream(GoldenPath(level)) << now;
            continue;
        }
        std::ifstream in(GoldenPath(level));
        ASSERT_TRUE(in) << GoldenPath(level);
        std::stringstream stored;
        stored << in.rdbuf();
        EXPECT_EQ(now, stored.str());
    }
}
