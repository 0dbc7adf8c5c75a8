// The levels of dividing, hopping and swinging things, won through the pointer as a player would.
#include <cmath>
#include <deque>

#include "bow/arrow_divert.h"
#include "level_objects/teleport_object.h"
#include "platform/time.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

class MoverLevels : public test::GameplayFixture {
protected:
    vt::Transform& Find(const std::string& path) {
        vt::GameObject* level = levels().levelObject();
        EXPECT_NE(level, nullptr);
        // The level's template is spawned under the level object.
        vt::Transform* t = nullptr;
        if (level)
            for (int i = 0; i < level->transform().childCount() && !t; ++i)
                t = level->transform().GetChild(i)->Find(path);
        if (level && !t) t = level->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    Target& TargetAt(const std::string& path) { return *Find(path).gameObject()->GetComponent<Target>(); }

    // Seconds the shot through this pull point takes to reach the height of `to`'s x, as PullPointFor
    // plans it.
    float FlightTime(vt::Vector3 pull, vt::Vector3 to) {
        const vt::Vector3 b = bow()->transform().position();
        const vt::Vector2 d{b.x - pull.x, b.y - pull.y};
        const float p = d.Magnitude() / 3.0f;
        const float theta = std::atan2(d.y, d.x);
        const float ox = b.x + std::cos(theta) * (0.7f - p);
        return (to.x - ox) / (std::cos(theta) * 12.0f * p);
    }

    // Shoots at a target that moves with this period: watches it for one period, then aims where it will
    // be when the arrow arrives (it will be where it was a whole number of periods before).
    void ShootAtMoving(vt::Transform& target, float period) {
        std::deque<std::pair<float, vt::Vector3>> seen;
        const float until = vt::Time::time() + period + 0.1f;
        while (vt::Time::time() < until) {
            engine.Step(kFrame);
            seen.emplace_back(vt::Time::time(), target.position());
        }
        const auto at = [&](float t) {
            while (t > seen.back().first) t -= period;
            for (const auto& [when, where] : seen)
                if (when >= t) return where;
            return seen.back().second;
        };
        // The arrival time whose planned shot takes that long to get there.
        const float release = vt::Time::time() + 3 * kFrame;  // press, drag, release
        vt::Vector3 pull{};
        float bestError = 1e9f;
        for (float arrive = release + 0.3f; arrive < release + 2.5f; arrive += 0.04f) {
            const vt::Vector3 where = at(arrive);
            const vt::Vector3 p = PullPointFor(where);
            const float error = std::fabs(release + FlightTime(p, where) - arrive);
            if (error < bestError) {
                bestError = error;
                pull = p;
            }
        }
        Shoot(pull);
    }
    void WaitForBurst(Target& target) {
        for (int i = 0; i < 240 && !target.IsBursted(); ++i) engine.Step(kFrame);
    }
};

}  // namespace

TEST_F(MoverLevels, Level9OneArrowThroughTheDivertBurstsTheThreeTargetsOutOfReach) {
    PlayLevelNamed("Level_09");
    ASSERT_EQ(LevelTargets().size(), 4u);
    Target& near = TargetAt("Target_Yellow_1");
    ShootAt(near.transform().position());
    WaitForBurst(near);
    ASSERT_TRUE(near.IsBursted());
    engine.Advance(1.5f, kFrame);

    vt::Ref<ArrowDivert> divert(Find("ArrowDivert_1").gameObject()->GetComponent<ArrowDivert>());
    ShootAt(divert->transform().position());
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(divert);
    EXPECT_EQ(game()._GameState, GameState::Win) << LevelTargets().size() << " targets left";
    EXPECT_EQ(game().pArrowUsed(), 2) << "the divert's copies are still the one arrow";
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 3);
}

TEST_F(MoverLevels, Level10TheHopperIsHitWhereItLands) {
    vt::Random::InitState(10);
    PlayLevelNamed("Level_10");
    ASSERT_EQ(LevelTargets().size(), 3u);
    for (const char* name : {"Target_Blue_1", "Target_Red_1"}) {
        Target& t = TargetAt(name);
        ShootAt(t.transform().position());
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted()) << name;
        engine.Advance(1.2f, kFrame);
    }
    vt::Transform& hopper = Find("Hopper");
    Target& hopping = TargetAt("Hopper/Target_Yellow_1");
    // Waits for a hop, then shoots at where it landed: the next hop is 2.5 s away.
    const vt::Vector3 was = hopper.position();
    for (int i = 0; i < 200 && hopper.position() == was; ++i) engine.Step(kFrame);
    ASSERT_NE(hopper.position(), was);
    ShootAt(hopper.position());
    WaitForBurst(hopping);
    engine.Advance(0.5f, kFrame);
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 3);
}

TEST_F(MoverLevels, Level11TheSwingThePendulumAndTheRaftAreHitInTime) {
    PlayLevelNamed("Level_11");
    ASSERT_EQ(LevelTargets().size(), 3u);
    struct Shot {
        const char* target;
        float period;
    };
    for (Shot s : {Shot{"Target_Blue_1", 3.2f}, Shot{"Pendulum/Target_Red_1", 2.8f},
                   Shot{"Raft/Target_Green_1", 2.5f}}) {
        SCOPED_TRACE(s.target);
        Target& t = TargetAt(s.target);
        ShootAtMoving(t.transform(), s.period);
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(1.2f, kFrame);
    }
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 3);
}
