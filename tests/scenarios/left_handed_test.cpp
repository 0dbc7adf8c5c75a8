// Left-handed play: the level mirrored, the bow on the right shooting left, the HUD's corners swapped,
// and the setting on the settings screen.
#include <cmath>
#include <map>
#include <string>

#include "bow/arrow_divert.h"
#include "core/level_mirror.h"
#include "hud_builder.h"
#include "level_objects/floater.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/toggle.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_options_v2.h"

using namespace vantrel;

namespace {

class LeftHandedPlay : public test::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        LeftHanded::Set(true);
    }

    // Where each part of the level stands just as it is built, before anything has moved: by its path.
    struct Placed {
        vt::Vector3 position, right, up;
        bool flipX = false;
        vt::Rect art;         // where its sprite draws
        bool floats = false;  // it or a parent bobs with the game clock
    };
    std::map<std::string, Placed> BuildAndRecord(int index) {
        levels().m_StartLevelIndex = index;
        levels().SetLevel();
        std::map<std::string, Placed> out;
        Record(levels().levelObject()->transform(), "", out);
        return out;
    }
    static void Record(vt::Transform& t, const std::string& path, std::map<std::string, Placed>& out,
                       bool floats = false) {
        auto* sprite = t.gameObject()->GetComponent<vt::SpriteRenderer>();
        floats = floats || t.gameObject()->GetComponent<Floater>();
        out[path] = {t.position(),
                     t.right(),
                     t.up(),
                     sprite && sprite->flipX,
                     sprite ? sprite->WorldBounds() : vt::Rect{},
                     floats};
        for (int i = 0; i < t.childCount(); ++i)
            Record(*t.GetChild(i), path + "/" + t.GetChild(i)->gameObject()->name, out, floats);
    }
    // The parts that point along their own x axis: the divert's exits and the arrow that shows its path.
    static bool Pointing(const std::string& path) {
        return path.find("/Exit_") != std::string::npos || path == "/DivertHint";
    }
};

void ExpectNear(vt::Vector3 a, vt::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}
vt::Vector3 Mirrored(vt::Vector3 v) { return {-v.x, v.y, v.z}; }

}  // namespace

// Every part of the divert level (turned exits) and the swing level (a rocking pendulum, a raft) stands at
// its mirror image; parts face their mirrored way, and the divert's exits point their mirrored way. The
// order numbers of a sequence level keep reading forwards while the target art flips.
TEST_F(LeftHandedPlay, EveryPartOfALevelStandsAtItsMirrorImage) {
    for (const char* name : {"Level_09", "Level_11", "Level_06"}) {
        SCOPED_TRACE(name);
        const int index = LevelIndexOf(name);
        ASSERT_GE(index, 0);
        LeftHanded::Set(false);
        const auto plain = BuildAndRecord(index);
        LeftHanded::Set(true);
        const auto mirrored = BuildAndRecord(index);
        ASSERT_EQ(plain.size(), mirrored.size());
        ASSERT_TRUE(levels().pMirrored());
        int exits = 0, numbers = 0;
        for (const auto& [path, p] : plain) {
            const Placed& m = mirrored.at(path);
            ExpectNear(m.position, Mirrored(p.position), path + " position");
            EXPECT_NEAR(m.art.x, -(p.art.x + p.art.width), 1e-3f) << path << " art";
            EXPECT_NEAR(m.art.width, p.art.width, 1e-3f) << path << " art";
            if (Pointing(path)) {
                ++exits;
                ExpectNear(m.right, Mirrored(p.right), path + " points its mirrored way");
            } else {
                ExpectNear(m.up, Mirrored(p.up), path + " turn");
            }
            if (path.size() >= 7 && path.substr(path.size() - 7) == "/Number") {
                ++numbers;
                EXPECT_EQ(m.flipX, p.flipX) << path << " reads backwards";
            }
        }
        EXPECT_EQ(exits, std::string(name) == "Level_09" ? 4 : 0);
        if (std::string(name) == "Level_06") {
            EXPECT_GT(numbers, 0);
        }
    }
}

// Everything that moves by itself moves as the mirror image of its plain self: in every level of the
// table, the same time after the start (and the same draws of chance), each part stands at the mirror
// image of where it stands in the plain level, turned the mirrored way.
TEST_F(LeftHandedPlay, EveryLevelMovesAsItsMirrorImage) {
    const int count = static_cast<int>(levels().m_LevelData.size());
    for (int level = 0; level < count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        std::map<std::string, Placed> runs[2];
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            LeftHanded::Set(mirrored == 1);
            vt::Random::InitState(7);
            PlayLevel(level);
            engine.Advance(1.3f, kFrame);
            Record(levels().levelObject()->transform(), "", runs[mirrored]);
        }
        for (const auto& [path, p] : runs[0]) {
            auto m = runs[1].find(path);
            ASSERT_NE(m, runs[1].end()) << path;
            EXPECT_NEAR(m->second.position.x, -p.position.x, 0.02f) << path;
            // A bob follows the clock, which has moved on by the second run.
            if (!p.floats) {
                EXPECT_NEAR(m->second.position.y, p.position.y, 0.02f) << path;
            }
            if (!Pointing(path)) {
                EXPECT_NEAR(m->second.up.x, -p.up.x, 0.02f) << path << " turn";
            }
        }
    }
}

// Level 1 from the right: the bow stands right of centre facing left, the curve it draws is the flight
// the arrow takes, and shots aimed at the mirrored targets win it.
TEST_F(LeftHandedPlay, Level1IsWonFromTheRightAlongTheDrawnCurve) {
    PlayLevelNamed("Level_01");
    ASSERT_TRUE(levels().pMirrored());
    const vt::Vector3 b = bow()->transform().position();
    EXPECT_FLOAT_EQ(b.x, 9.0f);
    EXPECT_LT(bow()->transform().right().x, -0.99f) << "the bow faces left";
    for (Target* t : LevelTargets()) EXPECT_LT(t->transform().position().x, b.x);

    // Pull for the first target and hold: the drawn dots, then the flight after the release.
    const vt::Vector3 pull = PullPointFor(LevelTargets()[0]->transform().position());
    EXPECT_GT(pull.x, b.x) << "a left-facing bow is pulled to the right";
    Press({b.x + 0.5f, b.y, 0});
    Drag(pull);
    Drag(pull);
    std::vector<vt::Vector3> dots;
    for (const auto& dot : bows().m_ParabolaPoints)
        if (dot->transform().position() != vt::Vector3{-1000, -1000, -1000})
            dots.push_back(dot->transform().position());
    ASSERT_GT(dots.size(), 5u);
    EXPECT_LT(dots[5].x, b.x - 1.0f) << "the curve heads left";
    Release(pull);
    ASSERT_EQ(FlyingArrows().size(), 1u);
    vt::Ref<Arrow> arrow(FlyingArrows()[0]);
    std::vector<vt::Vector3> flight;
    for (int i = 0; i < 60 && arrow && arrow->isArrowMoving(); ++i) {
        flight.push_back(arrow->transform().position());
        engine.Step(kFrame);
    }
    ASSERT_GT(flight.size(), 20u);
    for (size_t i = 0; i < 6; ++i) {
        float nearest = 1e9f;
        for (const vt::Vector3& f : flight)
            nearest = std::min(nearest, vt::Vector2(f.x - dots[i].x, f.y - dots[i].y).Magnitude());
        EXPECT_LT(nearest, 0.25f) << "dot " << i << " is off the flight";
    }
    engine.Advance(2.5f, kFrame);

    WinByAimedShots();
    EXPECT_EQ(game()._GameState, GameState::Win);
}

// The stored shots of the mover levels, aimed at the mirrored targets: the divert sends its copies out
// its mirrored exits, and the swing, the pendulum and the raft are met where they move mirrored.
TEST_F(LeftHandedPlay, TheDivertAndTheMoverLevelsAreWonMirrored) {
    PlayLevelNamed("Level_09");
    Target& near = LevelTarget("Target_Yellow_1");
    ShootAt(near.transform().position());
    WaitForBurst(near);
    ASSERT_TRUE(near.IsBursted());
    engine.Advance(1.5f, kFrame);
    vt::Ref<ArrowDivert> divert(LevelPart("ArrowDivert_1").gameObject()->GetComponent<ArrowDivert>());
    ShootAt(divert->transform().position());
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(game()._GameState, GameState::Win) << LevelTargets().size() << " targets left in level 9";
    EXPECT_EQ(game().pArrowUsed(), 2);

    PlayLevelNamed("Level_11");
    ASSERT_TRUE(levels().pMirrored());
    struct Shot {
        const char* target;
        float period;
    };
    for (Shot s : {Shot{"Target_Blue_1", 3.2f}, Shot{"Pendulum/Target_Red_1", 2.8f},
                   Shot{"Raft/Target_Green_1", 2.5f}}) {
        SCOPED_TRACE(s.target);
        Target& t = LevelTarget(s.target);
        ShootAtMoving(t.transform(), s.period);
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(1.2f, kFrame);
    }
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
}

// The corner groups swap sides with the level built mirrored, and come back with the next plain build.
TEST_F(LeftHandedPlay, TheHudCornersSwapSidesWithTheLevel) {
    const float mid = vt::Screen::width() / 2.0f;
    // Shown or not (the power-up panel shows only in the levels that offer power-ups).
    const auto x = [&](const char* name) {
        for (vt::RectTransform* rect : vt::FindObjectsOfType<vt::RectTransform>(true))
            if (rect->gameObject()->name == name) return rect->screenRect().center().x;
        ADD_FAILURE() << "no " << name;
        return mid;
    };
    const auto sides = [&] {
        return std::map<std::string, bool>{{"LevelPillEdge", x("LevelPillEdge") < mid},
                                           {"BtnRestart", x("BtnRestart") < mid},
                                           {"BtnSplitShot", x("BtnSplitShot") < mid},
                                           {"BtnHammer", x("BtnHammer") < mid},
                                           {"ZoomPanel", x("ZoomPanel") < mid}};
    };
    LeftHanded::Set(false);
    PlayLevel(0);
    const auto plain = sides();
    EXPECT_TRUE(plain.at("LevelPillEdge"));
    EXPECT_FALSE(plain.at("BtnRestart"));
    EXPECT_TRUE(plain.at("BtnSplitShot"));
    EXPECT_FALSE(plain.at("BtnHammer"));
    const float arrowsAt = x("ArrowPillEdge"), restartAt = x("BtnRestart");

    LeftHanded::Set(true);
    PlayLevel(0);
    for (const auto& [name, left] : sides()) EXPECT_NE(left, plain.at(name)) << name << " kept its side";
    EXPECT_FLOAT_EQ(x("ArrowPillEdge"), arrowsAt) << "the centred pill stays";
    EXPECT_NEAR(x("BtnRestart"), vt::Screen::width() - restartAt, 0.5f) << "as far from the other edge";

    LeftHanded::Set(false);
    PlayLevel(0);
    EXPECT_EQ(sides(), plain);
}

// The switch on the settings screen stores the setting; reopened, the screen shows what is stored. Only a
// stored 1 turns it on.
TEST_F(LeftHandedPlay, TheSettingIsStoredFromTheSettingsScreenAndReadBack) {
    LeftHanded::Set(false);
    PlayLevel(0);
    Tap("BtnSettings");
    engine.Advance(0.6f, kFrame);
    vt::RectTransform* row = ShownItem("ToggleLeftHanded");
    ASSERT_NE(row, nullptr);
    auto* toggle = row->gameObject()->GetComponent<vt::Toggle>();
    EXPECT_FALSE(toggle->isOn());
    // The knob stands at the end the switch is at.
    const auto knobSide = [&] {
        return ShownItem("LeftHandedKnob")->screenRect().center().x - row->screenRect().center().x;
    };
    EXPECT_LT(knobSide(), 0.0f);
    TapOn(*row);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_GT(knobSide(), 0.0f);
    EXPECT_EQ(vt::Prefs::GetInt(LeftHanded::kKey, -1), 1);
    EXPECT_TRUE(LeftHanded::IsOn());
    TapOn(*row);
    EXPECT_LT(knobSide(), 0.0f);
    EXPECT_EQ(vt::Prefs::GetInt(LeftHanded::kKey, -1), 0);

    // Stored elsewhere (another run), the screen shows it when it opens again.
    Tap("BtnBack");
    engine.Advance(0.6f, kFrame);
    LeftHanded::Set(true);
    Tap("BtnSettings");
    engine.Advance(0.6f, kFrame);
    EXPECT_TRUE(toggle->isOn());

    for (int bad : {2, -1, 7}) {
        vt::Prefs::SetInt(LeftHanded::kKey, bad);
        EXPECT_FALSE(LeftHanded::IsOn()) << bad;
    }
    vt::Prefs::SetString(LeftHanded::kKey, "yes");
    EXPECT_FALSE(LeftHanded::IsOn());
}

// The first level's drag lesson follows the bow to the right: its hand pulls out to the bow's right, the
// way a left-facing bow is drawn.
TEST_F(LeftHandedPlay, TheDragLessonPullsToTheRightOfTheBow) {
    PlayLevel(0);
    ASSERT_TRUE(levels().pMirrored());
    const float bowX = Screen(bow()->transform().position()).x;
    float nearest = 1e9f, farthest = -1e9f;
    for (int i = 0; i < 150; ++i) {
        engine.Step(kFrame);
        vt::RectTransform* hand = ShownItem("Hand");
        ASSERT_NE(hand, nullptr) << "the lesson is not shown";
        const float x = hand->screenRect().center().x - bowX;
        nearest = std::min(nearest, x);
        farthest = std::max(farthest, x);
    }
    EXPECT_GT(nearest, 0.0f);
    EXPECT_GT(farthest, 100.0f);
}
