#include <algorithm>
#include <cmath>

#include "bow/arrow.h"
#include "bow/arrow_particle_destroy.h"
#include "bow/bow_manager.h"
#include "bow/bow_position_updater.h"
#include "bow/multiple_arrow.h"
#include "bow/trajectory_preview.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "platform/content/content.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_play.h"
#include "ui/ui_manager.h"

using namespace vantrel;

using Gameplay = test::GameplayFixture;

TEST_F(Gameplay, FullPullAimsShowsTheCurveAndShootsAtMaximumSpeed) {
    PlayLevel(0);
    vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    Drag({b.x - 3.0f, b.y - 3.0f, 0});  // pull back and down: aims up and right, well past full pull

    EXPECT_FLOAT_EQ(bow()->pullLength(), 1.0f);
    EXPECT_NEAR(bow()->transform().eulerAngles().z, 45.0f, 0.01f);
    EXPECT_NEAR(bow()->loadedArrow()->transform().localPosition().x, -0.3f, 1e-4f);
    EXPECT_NEAR(bow()->m_StringLineRenderer->GetPosition(1).x, -1.46f, 1e-4f);
    auto* preview = bow()->loadedArrow()->GetComponent<ParabolaTest>();
    ASSERT_NE(preview, nullptr);
    EXPECT_GT(preview->VisibleDotCount(), 5);
    EXPECT_LE(preview->VisibleDotCount(), preview->m_DotsPerPath) << "one arrow, one curve";

    Release({b.x - 3.0f, b.y - 3.0f, 0});
    EXPECT_EQ(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size())) << "the shot clears the curve";
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(flying[0]->m_Rigidbody->velocity().Magnitude(), 12.0f, 0.3f);
    EXPECT_EQ(bow()->loadedArrow(), nullptr);
    EXPECT_EQ(game().pArrowUsed(), 1);
    EXPECT_EQ(hud().arrowsLeft(), levels().pTotalArrows() - 1);
    EXPECT_EQ(bow()->m_StringLineRenderer->GetPosition(1).x, -0.335f) << "the string springs back";

    engine.Advance(0.9f, kFrame);
    EXPECT_EQ(bow()->loadedArrow(), nullptr);
    engine.Advance(0.2f, kFrame);
    EXPECT_NE(bow()->loadedArrow(), nullptr) << "the next arrow 1 s after the shot";
}

TEST_F(Gameplay, ATapShootsWithThePullOfItsDistanceFromTheBow) {
    PlayLevel(0);
    vt::Vector3 b = bow()->transform().position();
    vt::Vector3 tap{b.x - 1.5f, b.y, 0};  // 1.5 units behind the bow: half pull
    Press(tap);
    Release(tap);
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(flying[0]->m_Rigidbody->velocity().Magnitude(), 6.0f, 0.2f);
    EXPECT_GT(flying[0]->m_Rigidbody->velocity().x, 0.0f);
}

TEST_F(Gameplay, TheLastArrowOfTheBudgetEndsAimingAndLoadsNoMore) {
    PlayLevel(0);
    int finished = 0;
    game().OnArrowsFinish.Add([&] { ++finished; });
    vt::Vector3 b = bow()->transform().position();
    const int budget = levels().pTotalArrows();
    for (int i = 0; i < budget; ++i) {
        Shoot({b.x - 2.0f, b.y - 1.0f, 0});
        engine.Advance(1.1f, kFrame);
    }
    EXPECT_EQ(game()._GameState, GameState::Loose);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bow()->loadedArrow(), nullptr);
    EXPECT_FALSE(bow()->enabled());
    EXPECT_EQ(hud().arrowsLeft(), 0);
}

TEST_F(Gameplay, TimeModeNeverCountsArrows) {
    game()._GameMode = eGameMode::TimeMode;
    PlayLevel(0);
    vt::Vector3 b = bow()->transform().position();
    for (int i = 0; i < 5; ++i) {
        Shoot({b.x - 2.0f, b.y, 0});
        engine.Advance(1.1f, kFrame);
        EXPECT_NE(bow()->loadedArrow(), nullptr);
    }
    EXPECT_EQ(game().pArrowUsed(), 0);
    EXPECT_EQ(game()._GameState, GameState::Running);
}

TEST_F(Gameplay, TheCurveStopsAtTheFirstSolidColliderButNotAtTriggers) {
    PlayLevel(0);
    // A trigger (a target, say) just in front of the bow, and a solid wall right behind it.
    auto* sensor = engine.scene().CreateGameObject("Sensor");
    sensor->transform().SetPosition({-8.85f, -1.0f, 0});
    auto* trigger = sensor->AddComponent<vt::BoxCollider2D>();
    trigger->SetSize({0.1f, 8.0f});
    trigger->SetIsTrigger(true);
    auto* wall = engine.scene().CreateGameObject("Wall");
    wall->transform().SetPosition({-8.6f, -1.0f, 0});
    wall->AddComponent<vt::BoxCollider2D>()->SetSize({0.1f, 8.0f});
    engine.Step(kFrame);

    vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    Drag({b.x - 3.0f, b.y, 0});  // flat at full pull: the second dot lies past both
    auto* preview = bow()->loadedArrow()->GetComponent<ParabolaTest>();
    EXPECT_EQ(preview->VisibleDotCount(), 1) << "only the dot on the arrow itself";

    vt::Destroy(wall);
    engine.Step(kFrame);
    Drag({b.x - 3.0f, b.y + 0.01f, 0});
    EXPECT_GT(preview->VisibleDotCount(), 10) << "a trigger alone does not stop the curve";
}

// The preview promises only what the arrow does. With nothing in the way its dots lie on the flight;
// with a block's corner just under the flight, the curve stops at the block exactly when the arrow, which
// is thicker than a line, sticks in it: a corner the centre line clears by less than the arrow's
// half-thickness catches it, one farther off lets it pass.
TEST_F(Gameplay, ThePreviewStopsAtACornerExactlyWhenTheArrowSticksThere) {
    game()._GameMode = eGameMode::TimeMode;  // as many arrows as the cases need
    PlayLevel(0);
    levels().levelObject()->SetActive(false);  // open sky over the grass
    engine.Step(kFrame);
    const vt::Vector3 b = bow()->transform().position();
    const vt::Vector3 pull{b.x - 3.0f, b.y, 0};  // flat at full speed: the flight falls away from the start
    auto aim = [&] {
        Press({b.x - 0.5f, b.y, 0});
        Drag(pull);
    };
    auto dots = [&] {
        std::vector<vt::Vector2> out;
        for (const auto& d : bow()->m_ParabolaPoints)
            if (d && d->activeSelf())
                out.push_back({d->transform().position().x, d->transform().position().y});
        return out;
    };
    // Shoots and follows the arrow until it sticks or 0.8 s have passed (it reaches the grass later); the
    // next arrow is loaded after.
    auto fly = [&](std::vector<vt::Vector2>& path) {
        Release(pull);
        vt::Ref<Arrow> arrow(FlyingArrows().at(0));
        for (int i = 0; i < 48 && arrow && arrow->isArrowMoving(); ++i) {
            path.push_back({arrow->transform().position().x, arrow->transform().position().y});
            engine.Step(kFrame);
        }
        const bool stuck = arrow && !arrow->isArrowMoving();
        engine.Advance(1.1f, kFrame);
        return stuck;
    };

    aim();
    const std::vector<vt::Vector2> clear = dots();
    ASSERT_GE(clear.size(), 12u);
    std::vector<vt::Vector2> flight;
    ASSERT_FALSE(fly(flight));
    // Every point of the flight within the dots' reach lies on the dotted line.
    for (vt::Vector2 p : flight) {
        if (p.x > clear.back().x) break;
        float nearest = 1e9f;
        for (size_t i = 1; i < clear.size(); ++i) {
            const vt::Vector2 a = clear[i - 1], d = clear[i] - a;
            const float u = std::clamp(vt::Vector2::Dot(p - a, d) / vt::Vector2::Dot(d, d), 0.0f, 1.0f);
            nearest = std::min(nearest, (a + d * u - p).Magnitude());
        }
        EXPECT_LT(nearest, 0.02f) << "flight at (" << p.x << ", " << p.y << ") off the dotted line";
    }

    // A block's corner 0.4 s out, the given distance off the centre line: under the flight the top right
    // corner of a block below, over it the bottom left corner of a block above. The flight falls there,
    // so the corner is the block's nearest point to it.
    const size_t at = 24;
    ASSERT_GT(flight.size(), at + 1);
    const vt::Vector2 tangent = (flight[at + 1] - flight[at - 1]).Normalized();
    const vt::Vector2 up{-tangent.y, tangent.x};
    ASSERT_LT(tangent.y, -0.2f);
    struct Case {
        float gap;           // > 0: the corner under the flight, < 0: over it
        const char* expect;  // "sticks", "passes" or "either" (near the edge the two only have to agree)
    };
    for (Case c : {Case{0.0f, "sticks"}, Case{0.02f, "sticks"}, Case{0.04f, "sticks"}, Case{0.06f, "either"},
                   Case{0.08f, "either"}, Case{0.12f, "passes"}, Case{0.2f, "passes"}, Case{-0.04f, "sticks"},
                   Case{-0.08f, "either"}, Case{-0.12f, "passes"}}) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        const vt::Vector2 corner = flight[at] - up * c.gap;
        const float side = c.gap >= 0.0f ? -0.5f : 0.5f;
        auto* block = engine.scene().CreateGameObject("Block");
        block->transform().SetPosition({corner.x + side, corner.y + side, 0});
        block->AddComponent<vt::BoxCollider2D>()->SetSize({1, 1});
        engine.Step(kFrame);
        aim();
        const std::vector<vt::Vector2> shown = dots();
        const bool previewStops = shown.size() < clear.size();
        if (previewStops) {
            EXPECT_LT(shown.back().x, corner.x) << "the curve ends before the block";
        }
        std::vector<vt::Vector2> path;
        const bool sticks = fly(path);
        EXPECT_EQ(previewStops, sticks) << "the preview " << (previewStops ? "stops" : "passes")
                                        << " but the arrow " << (sticks ? "sticks" : "passes");
        if (std::string(c.expect) != "either") {
            EXPECT_EQ(sticks, std::string(c.expect) == "sticks");
        }
        vt::Destroy(block);
        engine.Step(kFrame);
    }
    EXPECT_EQ(game()._GameState, GameState::Running);
}

TEST_F(Gameplay, ArrowsStickIntoWhatTheyHitAndFadeOut) {
    PlayLevel(0);  // three stacked blocks at x = 5
    vt::Vector3 b = bow()->transform().position();
    Shoot({b.x - 3.0f, b.y - 1.09f, 0});  // 20 degrees up at full speed: meets the middle block
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    vt::Ref<Arrow> arrow(flying[0]);
    for (int i = 0; i < 120 && arrow && arrow->isArrowMoving(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(arrow);
    ASSERT_FALSE(arrow->isArrowMoving()) << "the arrow should have hit the blocks";
    vt::Transform* parent = arrow->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject(), levels().levelObject())
        << "a static block: the arrow joins the block's parent";
    EXPECT_FALSE(arrow->m_Rigidbody->simulated());
    EXPECT_FALSE(arrow->m_Collider->enabled());
    // The trail stops at the impact, leaves the arrow and outlives it by its full 5 s.
    vt::Ref<ArrowParticleDestroy> trail(arrow->m_Particles);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->transform().parent(), nullptr);
    EXPECT_FALSE(trail->m_ParticleSystem->isPlaying());
    engine.Advance(1.2f, kFrame);
    EXPECT_FALSE(arrow) << "faded out and gone in about a second";
    EXPECT_TRUE(trail) << "the trail outlives the arrow";
    engine.Advance(3.7f, kFrame);
    EXPECT_TRUE(trail) << "4.9 s after the impact";
    engine.Advance(0.2f, kFrame);
    EXPECT_FALSE(trail) << "gone 5 s after the impact";
}

TEST_F(Gameplay, ArrowsStuckInAMovingObjectTravelWithIt) {
    PlayLevel(0);
    // A tall post sliding up and down just ahead of the bow.
    auto* top = engine.scene().CreateGameObject("Top");
    top->transform().SetPosition({-5, 4, 0});
    auto* bottom = engine.scene().CreateGameObject("Bottom");
    bottom->transform().SetPosition({-5, -4, 0});
    auto* post = engine.scene().CreateGameObject("Post");
    post->transform().SetPosition({-5, 0, 0});
    post->AddComponent<vt::BoxCollider2D>()->SetSize({0.4f, 6.0f});
    auto* path = post->AddComponent<ObjectFollowPath>();
    path->m_PathPoints = {top, bottom};
    path->m_MoveSpeed = 1.0f;
    engine.StepFrames(3, kFrame);

    vt::Vector3 b = bow()->transform().position();
    Shoot({b.x - 3.0f, b.y, 0});  // flat at full speed
    vt::Ref<Arrow> arrow(FlyingArrows().at(0));
    for (int i = 0; i < 60 && arrow && arrow->isArrowMoving(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(arrow);
    ASSERT_FALSE(arrow->isArrowMoving());
    EXPECT_EQ(arrow->transform().parent(), &post->transform());
    const float offset = arrow->transform().position().y - post->transform().position().y;
    engine.Advance(0.5f, kFrame);
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->transform().position().y - post->transform().position().y, offset, 1e-3f);
}

TEST_F(Gameplay, AnArrowClimbingToTheCeilingIsRemoved) {
    PlayLevel(0);
    vt::Vector3 b = bow()->transform().position();
    Shoot({b.x, b.y - 3.0f, 0});  // straight up at full speed: the top is about 7.3 above the bow
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    vt::Ref<Arrow> arrow(flying[0]);
    arrow->m_MaxHeight = 3.0f;
    float highest = 0;
    while (arrow && arrow->isArrowMoving()) {
        highest = std::max(highest, arrow->transform().position().y);
        engine.Step(kFrame);
    }
    engine.Step(kFrame);
    EXPECT_FALSE(arrow);
    EXPECT_LT(highest, 3.3f);
}

TEST_F(Gameplay, ASplitShotLaunchesFourArrowsAtOneSpeedFromItsFanOfDirections) {
    PlayLevel(0);
    bow()->SetArrow(vt::Ref<vt::GameObject>(vt::TemplateLibrary::Main().Get("Arrow_Split")), true);
    vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    Drag({b.x - 3.0f, b.y - 1.0f, 0});
    // Where and how each extra arrow leaves: from its direction transform, along its local x axis.
    std::vector<std::pair<vt::Vector3, vt::Vector3>> fan;
    for (const auto& dir : bow()->loadedArrow()->GetComponent<MultipleArrow>()->m_ArrowDirections)
        fan.emplace_back(dir->transform().position(), dir->transform().right());
    // The preview draws the fan: each further arrow's curve starts where that arrow will leave.
    const auto& dots = bows().m_ParabolaPoints;
    const size_t perPath =
        static_cast<size_t>(bow()->loadedArrow()->GetComponent<ParabolaTest>()->m_DotsPerPath);
    ASSERT_EQ(dots.size(), perPath * (fan.size() + 1));
    for (size_t k = 0; k < fan.size(); ++k) {
        const vt::GameObject& start = *dots[perPath * (k + 1)];
        const vt::GameObject& next = *dots[perPath * (k + 1) + 1];
        EXPECT_TRUE(start.activeSelf() && next.activeSelf()) << "fan curve " << k;
        EXPECT_LT((start.transform().position() - fan[k].first).Magnitude(), 1e-3f) << "fan curve " << k;
        const vt::Vector3 heading = (next.transform().position() - start.transform().position()).Normalized();
        EXPECT_NEAR(heading.y / heading.x, fan[k].second.y / fan[k].second.x, 0.05f) << "fan curve " << k;
    }
    Release({b.x - 3.0f, b.y - 1.0f, 0});
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 4u);
    for (Arrow* a : flying) EXPECT_NEAR(a->m_Rigidbody->velocity().Magnitude(), 12.0f, 0.3f);
    EXPECT_EQ(game().pArrowUsed(), 1) << "one shot, however many arrows";
    for (const auto& [from, along] : fan) {
        const bool launched = std::any_of(flying.begin(), flying.end(), [&](Arrow* a) {
            const vt::Vector2 v = a->m_Rigidbody->velocity().Normalized();
            return (a->transform().position() - from).Magnitude() < 0.3f &&
                   std::fabs(v.x - along.x) < 0.02f && std::fabs(v.y - along.y) < 0.02f;
        });
        EXPECT_TRUE(launched) << "no arrow left from (" << from.x << ", " << from.y << ")";
    }
}

TEST_F(Gameplay, SetArrowLoadsThePassedTemplateOnlyWhenAskedToOverride) {
    PlayLevel(0);
    const vt::Ref<vt::GameObject> ghost(vt::TemplateLibrary::Main().Get("Arrow_Ghost"));
    bow()->SetArrow(ghost, false);
    EXPECT_EQ(bow()->loadedArrow()->name, bow()->m_ArrowTemplate->name + "(Clone)");
    bow()->SetArrow(ghost, true);
    EXPECT_EQ(bow()->loadedArrow()->name, "Arrow_Ghost(Clone)");
}

TEST_F(Gameplay, APressOutsideRunningIsIgnored) {
    PlayLevel(0);
    ASSERT_TRUE(hud().buttonsShown());
    game()._GameState = GameState::Paused;
    const vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    EXPECT_TRUE(hud().buttonsShown()) << "a press taken would hide the buttons for aiming";
    Release({b.x - 0.5f, b.y, 0});
    EXPECT_NE(bow()->loadedArrow(), nullptr);
    EXPECT_EQ(game().pArrowUsed(), 0);
}

TEST_F(Gameplay, CompletionClearsTheCurveBeingAimed) {
    PlayLevel(0);
    const vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    Drag({b.x - 3.0f, b.y - 1.0f, 0});
    ASSERT_LT(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size()));
    for (Target* t : LevelTargets()) t->BurstTarget();
    ASSERT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size()));
}

TEST_F(Gameplay, BowSpotsMoveTheBowWithItsArrowAndSwapWhichSpotsShow) {
    // The spots come with their level, as a designer places them: they wake a frame before the level's bow.
    vt::TemplateLibrary library;
    std::string error;
    std::string spotsJson = R"({"name": "SpotsLevel", "children": [)";
    for (const char* at : {"[-9, 3]", "[-6, 4]", "[-3, 3]"})
        spotsJson += std::string(spotsJson.back() == '[' ? "" : ",") + R"({"name": "Spot", "position": )" +
                     at +
                     R"(, "components": [{"type": "SpriteRenderer", "sprite": "Ring"},
                        {"type": "CircleCollider2D", "radius": 0.5}, {"type": "BowPositionUpdater"}]})";
    spotsJson += "]}";
    ASSERT_TRUE(library.LoadText(spotsJson, "spots.json", error) && library.Link(error)) << error;
    levels().m_LevelData[0]._ObstacleData = {{{0, 0, 0}, library.Get("SpotsLevel")}};
    PlayLevel(0);
    std::vector<BowPositionUpdater*> spots = vt::FindObjectsOfType<BowPositionUpdater>();
    ASSERT_EQ(spots.size(), 3u);
    std::sort(spots.begin(), spots.end(),
              [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    engine.StepFrames(2, kFrame);  // spots start hidden and find each other at the end of their first frame
    for (auto* s : spots) EXPECT_FALSE(s->isShown());
    for (auto* s : spots) s->Init();
    for (auto* s : spots) EXPECT_TRUE(s->isShown());

    // The bow keeps its angle and its loaded arrow when it moves. Spots work in any state; with the game
    // paused the press cannot also aim the bow that lands under the pointer.
    game()._GameState = GameState::Paused;
    bow()->transform().SetEulerAngles({0, 0, 20});
    const float angle = 20.0f;
    vt::Ref<vt::GameObject> arrow(bow()->loadedArrow());

    auto pressSpot = [&](BowPositionUpdater* spot) {
        vt::Vector3 p = spot->transform().position();
        Press(p);
        Release(p);
    };
    pressSpot(spots[0]);
    EXPECT_EQ(bow()->transform().position(), spots[0]->transform().position());
    EXPECT_NEAR(bow()->transform().eulerAngles().z, angle, 1e-3f);
    EXPECT_EQ(bow()->loadedArrow(), arrow.get());
    EXPECT_EQ(arrow->transform().parent(), &bow()->transform());
    EXPECT_FALSE(spots[0]->isShown());
    EXPECT_TRUE(spots[1]->isShown());
    EXPECT_TRUE(spots[2]->isShown());

    pressSpot(spots[1]);
    EXPECT_EQ(bow()->transform().position(), spots[1]->transform().position());
    EXPECT_TRUE(spots[0]->isShown());
    EXPECT_FALSE(spots[1]->isShown());
    EXPECT_TRUE(spots[2]->isShown());
}
