// The game's art: each folder registers the sprites it owns, every one paints visible pixels, nothing is
// painted where nothing is drawn, and colours come from the palette alone.
#include "art/art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "bow/bow_art.h"
#include "items/skin_art.h"
#include "level_objects/target_art.h"
#include "platform/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/sprites.h"
#include "startup.h"
#include "support/temp_prefs.h"
#include "ui_art.h"

using namespace vantrel;

namespace {
// The sprite registry is shared by the process. It is emptied before each test so that sprites
// left by others can't satisfy a check, and afterwards so that these don't leak out.
class GameArt : public ::testing::Test {
protected:
    void SetUp() override { vt::Sprites::Reset(); }
    void TearDown() override { vt::Sprites::Reset(); }
};

// A file that can't be opened gives an empty string rather than an error, so callers need their
// own check that something was read.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST_F(GameArt, EachFolderRegistersItsOwnSpritesAndEveryOnePaintsVisiblePixels) {
    struct Folder {
        void (*registerArt)();
        std::vector<const char*> names;
    };
    const Folder folders[] = {
        {RegisterLevelObjectArt,
         {"Target_Red", "Target_Yellow", "TargetHalf_Blue_L", "TargetHalf_Green_R", "Block"}},
        {RegisterBowArt, {"Bow", "Arrow"}},
        {RegisterSkinArt, {"Bow_Royal", "BowIcon_Oak", "Lock", "SelectFrame"}},
        {RegisterUiArt,
         {"Panel", "ButtonBlue", "ButtonGreen", "ButtonRed", "Star", "Coin", "Heart", "Sky", "IconGear"}},
    };
    // The order matters: each folder's names must be absent just before it registers. This catches
    // a folder that registers a sprite belonging to one further down the list, but not one
    // belonging to a folder already done.
    for (const Folder& f : folders) {
        for (const char* name : f.names) EXPECT_FALSE(vt::Sprites::Has(name)) << name << " before its folder";
        f.registerArt();
        for (const char* name : f.names) EXPECT_TRUE(vt::Sprites::Has(name)) << name;
    }
    // Goes over everything now registered, not just the names listed above, so a newly added
    // sprite is covered without touching the table.
    for (const std::string& name : vt::Sprites::Names()) {
        SCOPED_TRACE(name);
        const vt::Texture& t = *vt::Sprites::Get(name)->texture;
        EXPECT_FALSE(t.painted()) << "registered, not yet painted";
        t.EnsurePainted();
        int visible = 0;
        // The top byte of a pixel is its alpha. Only values above 64 count: 0x40FFFFFF has alpha
        // 64 and is left out, 0x41FFFFFF is counted. Art that is nearly transparent throughout
        // thus fails.
        for (uint32_t p : t.pixels) visible += (p >> 24) > 64;
        EXPECT_GT(visible, 0);
    }
    // Nine-sliced art keeps its borders.
    EXPECT_GT(vt::Sprites::Get("ButtonBlue")->border[0], 0.0f);
    EXPECT_GT(vt::Sprites::Get("Block")->border[0], 0.0f);
}

TEST_F(GameArt, RegisteringAgainKeepsTheSpritesThatAreThere) {
    RegisterBowArt();
    const vt::SpritePtr bow = vt::Sprites::Get("Bow");
    // Painted before the second registration, so that a replacement would show up both as a
    // different pointer and as an unpainted texture.
    bow->texture->EnsurePainted();
    RegisterBowArt();
    EXPECT_EQ(vt::Sprites::Get("Bow"), bow);
    EXPECT_TRUE(bow->texture->painted());
}

// The headless run draws nothing, so it paints nothing: start-up does not wait for art.
TEST(GameArtStartup, AHeadlessRunPaintsNoSprite) {
    vt::Engine engine;
    test::TempPrefs prefs;
    AddGameModules(engine, false);
    engine.AddModule<vt::RenderModule>();
    CommandLine cl;
    cl.dataDir = prefs.dir().string();
    ASSERT_TRUE(StartServices(cl));
    ASSERT_TRUE(LoadFirstScene(engine, cl));
    engine.StepFrames(30, 1.0f / 60.0f);
    // These two prove that the art was registered; with an empty registry the loop below would
    // pass without checking anything.
    ASSERT_TRUE(vt::Sprites::Has("Target_Red"));
    ASSERT_TRUE(vt::Sprites::Has("ButtonGreen"));
    for (const std::string& name : vt::Sprites::Names())
        EXPECT_FALSE(vt::Sprites::Get(name)->texture->painted()) << name;
}

// Game code names its colours from the palette: a colour literal outside it that the palette holds is a
// second copy of that colour, which would drift when the palette changes.
TEST(Palette, NoGameFileWritesOutAColourThePaletteNames) {
    const std::filesystem::path root = VANTREL_SOURCE_DIR;
    const std::filesystem::path palette = root / "src/art/palette.h";
    // Matches exactly six hex digits. The word boundary rejects longer literals: 0x12AB34 is
    // found, but 0x12AB34FF is not, nor is 0x12AB34u with its suffix. Text in comments is matched
    // like code.
    const std::regex hex("0x([0-9A-Fa-f]{6})\\b");
    auto literals = [&](const std::string& text) {
        std::vector<std::string> out;
        for (std::sregex_iterator it(text.begin(), text.end(), hex), end; it != end; ++it) {
            std::string v = (*it)[1];
            // Upper case makes 0xff8800 and 0xFF8800 the same entry, so spelling can't hide a
            // second copy.
            for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out.push_back(v);
        }
        return out;
    };
    std::set<std::string> named;
    for (const std::string& v : literals(ReadFile(palette)))
        EXPECT_TRUE(named.insert(v).second) << "0x" << v << " is named twice in the palette";
    // A palette that was moved or couldn't be read would give an empty set, and then no file could
    // ever clash with it.
    ASSERT_GT(named.size(), 20u);

    int files = 0;
    for (const char* dir : {"src", "app"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            const std::filesystem::path& p = entry.path();
            if (p.extension() != ".cpp" && p.extension() != ".h") continue;
            // The palette would match itself, and the platform folder is left out of the rule.
            if (p == palette || p.string().find("/src/platform/") != std::string::npos) continue;
            ++files;
            for (const std::string& v : literals(ReadFile(p)))
                EXPECT_EQ(named.count(v), 0u) << p.lexically_relative(root).string() << " writes out 0x" << v;
        }
    // Shows that the walk really reached the sources, so a pass can't come from having scanned
    // next to nothing.
    EXPECT_GT(files, 50);
}
