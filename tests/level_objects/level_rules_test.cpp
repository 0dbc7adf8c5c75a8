// The level rules in the real gameplay scene: numbered dots hit in order, a group of dots marching
// to a screen edge, and birds that must not be shot; and the dialogs the rules open.
#include <gtest/gtest.h>

#include "audio/sound_bank.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rule_dialog.h"
#include "level_objects/screen_crossing_targets.h"
#include "level_objects/sequence_manager.h"
#include "level_objects/sequence_target.h"
#include "platform/audio/audio_module.h"
#include "platform/content/content.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_level_complete_v2.h"

using namespace vantrel;

namespace {

// Helpers that drive the rule objects by calling their trigger handlers directly, so a test
// decides which hits happen and in which step.
class LevelRules : public test::GameplayFixture {
protected:
    // A collider entering a rule object's trigger area, named as the game's objects are.
    vt::Collider2D* Collider(const std::string& name) {
        // Placed far from the level so that physics does not bring it into contact with anything;
        // the tests pass it to OnTriggerEnter2D themselves. Its name is what tells the rules what
        // kind of object it stands for.
        auto* o = engine.scene().CreateGameObject(name);
        o->transform().SetPosition({-500, -500, 0});
        auto* c = o->AddComponent<vt::CircleCollider2D>();
        c->SetIsTrigger(true);
        return c;
    }
    // Records a failure for a missing path but still returns null, so callers that dereference the
    // result depend on the path being right.
    vt::GameObject* Find(const std::string& path) {
        vt::GameObject* o = engine.scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Dots are numbered from 1, as in their object names.
    SequenceTarget& Dot(int n) {
        return *Find("Level_06(Clone)/Sequence_" + std::to_string(n))->GetComponent<SequenceTarget>();
    }
    // The level's arrows pass through the numbered dots in this order, all in one step.
    void HitInOneStep(std::initializer_list<int> order) {
        // One collider serves all the hits and the engine is not stepped between them, so work
        // left for a later frame cannot run before the next dot is hit.
        vt::Collider2D* arrow = Collider("Arrow(Clone)");
        for (int n : order) Dot(n).OnTriggerEnter2D(arrow);
    }
    int Completions() { return mCompletions; }
    // Call this once per test: each call adds another handler, and two would count each completion
    // twice.
    void CountCompletions() {
        game().OnLevelComplete.Add([this] { ++mCompletions; });
    }

private:
    int mCompletions = 0;
};

TEST_F(LevelRules, NumberedDotsHitInOrderWinAndAnyOtherOrderFailsAtOnce) {
    // The failing orders cover a wrong first dot, a skipped dot (3 while 2 is due) and a repeat of
    // a dot already hit.
    const struct {
        std::vector<int> order;
        int failsAtHit;  // 0: never
    } cases[] = {{{1, 2, 3}, 0}, {{2}, 1}, {{1, 3}, 2}, {{1, 2, 1}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.order));
        PlayLevelNamed("Level_06");
        for (size_t i = 0; i < c.order.size(); ++i) {
            HitInOneStep({c.order[i]});
            // Once failed, the level stays failed for the remaining hits. For {1, 3} failing at
            // hit 2, i = 0 gives 1 >= 2, false, and i = 1 gives 2 >= 2, true.
            const bool failed = c.failsAtHit != 0 && static_cast<int>(i) + 1 >= c.failsAtHit;
            EXPECT_EQ(gameOver()._Visible, failed) << "after hit " << i + 1 << ", with no delay";
            if (failed) {
                ASSERT_NE(game().GetLevelFailReason(), nullptr);
                EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::WrongSequence);
                EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, "WRONG SEQUENCE");
            }
            // The frame runs after the checks, so the game-over screen must have appeared within
            // the hit itself.
            engine.Step(kFrame);
        }
        if (c.failsAtHit == 0) {
            EXPECT_EQ(game()._GameState, GameState::Win);
        }
        EXPECT_FALSE(Dot(c.order[0]).m_SequenceNumber->activeSelf()) << "a hit dot hides its number";
        // Clears the screen left by a failing order so that the next case starts with it hidden.
        gameOver().SetVisibility(false);
    }
}

TEST_F(LevelRules, AWrongOrderHitFailsEvenWhenTheLastRightDotBurstsInTheSameStep) {
    PlayLevelNamed("Level_06");
    CountCompletions();
    HitInOneStep({1});
    HitInOneStep({3, 2});  // one arrow: 3 out of turn, then 2, the last dot standing
    // All the dots are down, so the count alone would allow a win; it is the earlier failure that
    // must hold it back.
    EXPECT_EQ(game().mNumDestroyedTargets, game().mTargetsToDestroy);
    EXPECT_EQ(game()._GameState, GameState::Loose);
    EXPECT_EQ(Completions(), 0) << "no completion over a failure of the same attempt";
    // Leaves time for a delayed completion to show up, if one had been wrongly scheduled.
    engine.Advance(3.0f, kFrame);
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_FALSE(levelComplete()._Visible);
    EXPECT_EQ(game().mLevelFailCount, 1);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::WrongSequence);

    // Two dots out of turn in one step (a split shot) fail the level once.
    gameOver().SetVisibility(false);
    PlayLevelNamed("Level_06");
    HitInOneStep({3, 2});
    // With 1 still due, both 3 and 2 are out of turn. The expected count is 1, not 2, because
    // starting the level again also resets the count from the attempt before.
    EXPECT_EQ(game().mLevelFailCount, 1);
}

TEST_F(LevelRules, AWrongOrderHitDuringABirdsGraceFailsTheLevelOnce) {
    PlayLevelNamed("Level_06");
    AddBird();
    // Reports a shot bird straight to the game, which starts the delay before that failure is
    // declared.
    game().OnNonShootingItemShooted();
    HitInOneStep({2});
    EXPECT_TRUE(gameOver()._Visible);
    // Outlasts the bird's three seconds. Its own failure must then neither add to the count nor
    // replace the reason already given.
    engine.Advance(3.5f, kFrame);
    EXPECT_EQ(game().mLevelFailCount, 1);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::WrongSequence);
}

TEST_F(LevelRules, TheSequenceRuleDialogHoldsTheBowAndTheLevelMessageWaitsBehindIt) {
    // Level 6 opens with a message; a manager naming the rule's dialog template joins the level's first
    // frame, so its dialog opens before the message comes.
    levels().pCurrentLevel(LevelIndexOf("Level_06"));
    game().GoToNextLevel();
    auto* extra = engine.scene().CreateGameObject("ExtraSequence");
    extra->AddComponent<SequenceManager>()->m_UiSequenceTutorial =
        vt::TemplateLibrary::Main().Get("SequenceTutorial");
    engine.StepFrames(3, kFrame);
    const std::string& ruleText =
        vt::TemplateLibrary::Main().Get("SequenceTutorial")->GetComponent<RuleDialogText>()->m_Description;
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(dialog()->description(), ruleText);
    // The bow has to stay held after the level has had time to settle, not just in the frame where
    // the dialog opens.
    engine.Advance(1.1f, kFrame);
    ASSERT_NE(bow(), nullptr);
    EXPECT_FALSE(bow()->enabled()) << "no aiming while the rule's dialog is open";

    Tap("BtnOk");
    ASSERT_TRUE(dialog()->_Visible) << "the level's message comes next";
    EXPECT_EQ(dialog()->description(), levels().pLevelData()._LevelMessage);
    // Closing the first dialog must not free the bow while the second is showing; the bow comes
    // back after the last OK.
    EXPECT_FALSE(bow()->enabled());
    Tap("BtnOk");
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_TRUE(bow()->enabled());
}

// A group of two red dots, spawned from the dots' template, marching as set; it starts on the next frame.
ScreenCrossingTargets& Group(vt::Scene& scene, vt::Vector3 at, MoveDirection direction, float speed) {
    // The component is set up after it is added but before the engine steps, because it reads
    // these settings when it starts. The scene owns the group, so the returned reference lasts as
    // long as the object does.
    auto* group = scene.CreateGameObject("Marchers");
    group->transform().SetPosition(at);
    for (float dy : {-0.8f, 0.8f})
        vt::Instantiate(*vt::TemplateLibrary::Main().Get("Target_Red"), &group->transform())
            ->transform()
            .SetLocalPosition({0, dy, 0});
    auto* rule = group->AddComponent<ScreenCrossingTargets>();
    rule->m_TargetsParent = group;
    rule->m_MoveDirection = direction;
    rule->m_MoveSpeed = speed;
    return *rule;
}

TEST_F(LevelRules, AGroupReachingItsEdgeWithADotLeftFailsOnceAndOneClearedInTimeStops) {
    PlayLevel(0);
    const float rightEdge = vt::Camera::main()->WorldBounds().x + vt::Camera::main()->WorldBounds().width;
    // Starts 12 units short of the edge at 10 units a second, so it arrives after 1.2 s.
    ScreenCrossingTargets& late = Group(engine.scene(), {rightEdge - 12, 0, 0}, MoveDirection::Right, 10);
    engine.Step(kFrame);
    EXPECT_NEAR(late.mDestinationPoint.x, rightEdge, 1e-3f);
    // The target lies on the edge along the marching direction and keeps the group's own height.
    EXPECT_NEAR(late.mDestinationPoint.y, 0, 1e-3f);
    // Leaves one of the two dots, which is enough for the group to count as having escaped.
    late.mTargets[0]->BurstTarget();
    // Some 11.5 of the 12 units are covered by now; the next 0.1 s takes the group past the edge.
    engine.Advance(1.15f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    engine.Advance(0.1f, kFrame);  // 1.2 s on the way
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, "THE DOTS GOT AWAY");
    EXPECT_EQ(game().mLevelFailCount, 1);
    // The rule switches itself off after failing the level, which is why the five seconds that
    // follow add no second failure.
    EXPECT_FALSE(late.enabled());
    engine.Advance(5.0f, kFrame);
    EXPECT_EQ(game().mLevelFailCount, 1) << "one failure however long the screen stays up";

    gameOver().SetVisibility(false);
    PlayLevel(0);
    ScreenCrossingTargets& cleared = Group(engine.scene(), {rightEdge - 12, 0, 0}, MoveDirection::Right, 10);
    // Has to be cleared before the first step. The group's dots are still collected without it, as
    // the bursts below rely on them.
    cleared.m_TargetsParent = nullptr;  // measured from the group itself
    // Ten of the 12 units are done, so the group is stopped on its way and not by the edge.
    engine.Advance(1.0f, kFrame);
    EXPECT_NEAR(cleared.mDestinationPoint.x, rightEdge, 1e-3f);
    // Bursting in reverse order shows that clearing the group does not depend on which dot goes
    // first.
    cleared.mTargets[1]->BurstTarget();  // the last dot first
    cleared.mTargets[0]->BurstTarget();
    EXPECT_FALSE(cleared.enabled());
    const float stoppedAt = cleared.transform().position().x;
    // The remaining 2 units would take 0.2 s, so a group still marching would be far past the edge
    // by now. The position is compared exactly because a disabled rule must not move it at all.
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(cleared.transform().position().x, stoppedAt);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(game().mLevelFailCount, 0);
}

TEST_F(LevelRules, TheGroupsDialogHoldsItAndTheBowUntilOk) {
    levels().pCurrentLevel(LevelIndexOf("Level_08"));
    game().GoToNextLevel();
    engine.StepFrames(3, kFrame);
    auto* group = vt::FindObjectOfType<ScreenCrossingTargets>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(dialog()->description(), group->m_TutorialDesc);
    EXPECT_FALSE(ShownItem("BtnYes") || ShownItem("BtnNo")) << "only OK";
    const vt::Vector3 start = group->transform().position();
    engine.Advance(3.0f, kFrame);
    // Compared exactly: while the dialog is open the group may not creep, however long the player
    // reads.
    EXPECT_EQ(group->transform().position(), start);
    ASSERT_NE(bow(), nullptr);
    EXPECT_FALSE(bow()->enabled());

    Tap("BtnOk");
    EXPECT_TRUE(bow()->enabled());
    engine.Advance(1.0f, kFrame);
    // One second of marching covers m_MoveSpeed units upwards, and the tolerance allows for the
    // frame in which it sets off.
    EXPECT_NEAR(group->transform().position().y - start.y, group->m_MoveSpeed, 0.05f);
}

// Builds a bare engine instead of using the fixture, since the fixture's scene has a dialog. The
// group has no dots and keeps its default direction and speed.
TEST(ScreenCrossingTargetsAlone, WithNoDialogInTheSceneTheGroupSetsOffAtOnce) {
    vt::Engine engine;
    auto* cam = engine.scene().CreateGameObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<vt::Camera>();
    auto* group = engine.scene().CreateGameObject("Marchers");
    auto* rule = group->AddComponent<ScreenCrossingTargets>();
    rule->m_TargetsParent = group;
    rule->m_ShowTutorialDb = true;
    // Must exist before the engine steps, or the warning from the group's start would be missed.
    vt::LogCapture log;
    engine.Advance(0.5f, 1.0f / 60.0f);
    // The request for a dialog is dropped when none can be found; otherwise the group would wait
    // for an OK that cannot come.
    EXPECT_FALSE(rule->m_ShowTutorialDb);
    EXPECT_GT(group->transform().position().y, 4.0f);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "no question dialog"));
}

// Both accepted names begin with "Arrow", covering the plain arrow and another kind. The level is
// replayed for each case so that every name meets an unhit bird.
TEST_F(LevelRules, OnlyArrowsKnockABirdDown) {
    const struct {
        const char* name;
        bool knocks;
    } cases[] = {{"Arrow(Clone)", true}, {"ArrowDivert", true}, {"Block", false}, {"Target_Red_1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLevelNamed("Level_07");
        auto* bird = Find("Level_07(Clone)/Bird_1/Flyer")->GetComponent<NonShootingItem>();
        bird->OnTriggerEnter2D(Collider(c.name));
        EXPECT_EQ(bird->isHit(), c.knocks);
        EXPECT_EQ(game().mIsNonShootingItemShooted, c.knocks);
        // A knocked bird also takes the bow away at once, before the failure is shown.
        EXPECT_EQ(bow()->enabled(), !c.knocks);
    }
}

TEST_F(LevelRules, AHitBirdLeavesItsPathAndTumblesFromTheLevelsRoot) {
    PlayLevelNamed("Level_07");
    vt::GameObject* flyer = Find("Level_07(Clone)/Bird_1/Flyer");
    auto* bird = flyer->GetComponent<NonShootingItem>();
    auto* audio = engine.GetModule<vt::AudioModule>();
    // Counted before the hit so that the check below can tell that a new sound was added.
    const size_t voices = audio->voices().size();
    engine.Advance(0.4f, kFrame);  // on its way round the loop
    // Read just before the hit, because the path moves the bird each frame and the later checks
    // measure from this point.
    const vt::Vector3 at = flyer->transform().position();
    bird->OnTriggerEnter2D(Collider("Arrow(Clone)"));

    // Moving the bird to the level's root frees it from its path's parent, and its world position
    // must survive the change of parent.
    EXPECT_EQ(flyer->transform().parent(), &Find("Level_07(Clone)")->transform());
    EXPECT_EQ(flyer->transform().position(), at) << "detached where it was";
    EXPECT_FALSE(flyer->GetComponent<ObjectFollowPath>()->enabled());
    // With the collider off, later arrows cannot hit the same bird. The path and the animator stop
    // too, leaving the motion to physics.
    EXPECT_FALSE(bird->m_Collider->enabled());
    EXPECT_FALSE(bird->m_Animator->enabled());
    EXPECT_TRUE(bird->m_Particles->activeSelf());
    EXPECT_EQ(bird->m_Rigidbody->bodyType(), vt::RigidbodyType2D::Dynamic);
    // The upward push is given within the handler, before any physics step has had time to change
    // it.
    EXPECT_EQ(bird->m_Rigidbody->velocity(), (vt::Vector2{0, 5}));
    vt::GameObject* feathers = engine.scene().Find("BirdHitEffect(Clone)");
    ASSERT_NE(feathers, nullptr);
    EXPECT_EQ(feathers->transform().position(), at);
    ASSERT_GT(audio->voices().size(), voices);
    EXPECT_EQ(audio->voices().back().clip, SoundBank::Get("BirdHit"));

    engine.Advance(0.3f, kFrame);
    EXPECT_GT(flyer->transform().position().y, at.y) << "knocked up";
    engine.Advance(1.5f, kFrame);
    EXPECT_LT(flyer->transform().position().y, at.y - 2) << "then it falls";
    // Sideways movement would mean that the path is still steering the bird.
    EXPECT_NEAR(flyer->transform().position().x, at.x, 1e-3f) << "no longer on its loop";
    EXPECT_EQ(flyer->GetComponentInChildren<vt::SpriteRenderer>()->sprite, vt::Sprites::Get("Bird_Dazed"));
}

TEST_F(LevelRules, ABirdHitAfterTheLastDotHasBurstLosesTheLevelThreeSecondsLater) {
    PlayLevelNamed("Level_07");
    CountCompletions();
    // Bursting the last dot starts a three-second wait for the completion, and the bird is hit
    // halfway through it, at 1.5 s.
    BurstAll();
    engine.Advance(1.5f, kFrame);
    Find("Level_07(Clone)/Bird_2/Flyer")
        ->GetComponent<NonShootingItem>()
        ->OnTriggerEnter2D(Collider("Arrow"));
    // It is now 4.4 s since the last burst but 2.9 s since the bird was hit, so neither result may
    // have shown. The failure falls due at 4.5 s, within the next 0.2 s.
    engine.Advance(2.9f, kFrame);  // the completion check 3 s after the last burst has passed
    EXPECT_EQ(Completions(), 0);
    EXPECT_FALSE(gameOver()._Visible);
    engine.Advance(0.2f, kFrame);
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::NonShootingItems);
    // Waits on so that a late completion, arriving after the failure, would be noticed.
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(levelComplete()._Visible);
    EXPECT_EQ(Completions(), 0);
}

}  // namespace
