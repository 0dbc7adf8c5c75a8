// Every component type's field list, over the real content: what it reads it writes back unchanged, and
// an unknown setting's error lists the settings it knows.
#include <gtest/gtest.h>

#include <set>

#include "game_content.h"
#include "platform/content/content.h"

namespace {
void Components(vt::GameObject& o, std::vector<std::pair<vt::GameObject*, vt::Component*>>& out) {
    for (const auto& c : o.components()) out.emplace_back(&o, c.get());
    for (const auto& child : o.children()) Components(*child, out);
}
}  // namespace

TEST(ContentFields, EveryTypeWritesBackWhatItReadAndNamesItsSettingsInErrors) {
    std::string error;
    ASSERT_TRUE(vantrel::LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    // A private copy of the content: the round trip adds components to its templates.
    vt::TemplateLibrary lib;
    ASSERT_TRUE(lib.LoadDirectory(std::string(VANTREL_SOURCE_DIR) + "/content/templates", error)) << error;
    ASSERT_TRUE(lib.Link(error)) << error;

    // Written, read into a fresh component of the same type and written again: the same; an unknown setting
    // is refused with every known one listed.
    auto roundTrip = [&](vt::GameObject& object, vt::Component& component, vt::GameObject& root,
                         const std::string& type) {
        SCOPED_TRACE(object.name + " · " + type);
        vt::OrderedJson written, again;
        ASSERT_TRUE(vt::WriteComponentSettings(component, root, written, error)) << error;
        vt::Component* copy = vt::ComponentRegistry::Find(type)->create(object);
        ASSERT_TRUE(vt::ReadComponentSettings(*copy, root, written, error, &lib)) << error;
        ASSERT_TRUE(vt::WriteComponentSettings(*copy, root, again, error)) << error;
        EXPECT_EQ(written.dump(), again.dump());

        EXPECT_FALSE(vt::ReadComponentSettings(*copy, root, {{"m_NoSuchSetting", 1}}, error, &lib));
        EXPECT_NE(error.find("m_NoSuchSetting: unknown setting"), std::string::npos) << error;
        for (auto it = written.begin(); it != written.end(); ++it)
            EXPECT_NE(error.find(" " + it.key() + (std::next(it) == written.end() ? ")" : ",")),
                      std::string::npos)
                << error;
    };

    std::set<std::string> seen;
    for (const std::string& name : lib.Names()) {
        vt::GameObject& root = *lib.Get(name);
        std::vector<std::pair<vt::GameObject*, vt::Component*>> found;
        Components(root, found);
        for (auto [object, component] : found) {
            const std::string* type = vt::ComponentRegistry::NameOf(*component);
            ASSERT_NE(type, nullptr) << name << "/" << object->name;
            seen.insert(*type);
            roundTrip(*object, *component, root, *type);
        }
    }
    EXPECT_GE(seen.size(), 15u) << "content uses most types";
    // Types no content uses yet, from their defaults.
    for (const std::string& type : vt::ComponentRegistry::Names()) {
        if (seen.count(type)) continue;
        vt::ObjectTemplate scratch("Scratch");
        vt::Component* component = vt::ComponentRegistry::Find(type)->create(scratch.root());
        roundTrip(scratch.root(), *component, scratch.root(), type);
    }
}
