/*
 * Checks how targets burst and what they leave behind: the score, the pooled effects, the flying
 * pieces and the armour ring. Each test puts a level into play, then bursts targets by a real
 * shot, by calling the trigger handler directly or through BurstTarget(), and steps the engine to
 * watch the result. Colours are chosen in a target's first frame, so spawned targets need a step
 * before they are burst. The effect pool is reached through a static accessor and not through the
 * fixture, so the test that counts its contents clears it first.
 */
#include "level_objects/target.h"

#include "ads/ads_manager.h"
#include "ads/reward.h"
#include "bow/arrow.h"
#include "effects/pool_manager.h"
#include "level_objects/burst_particles.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "platform/content/content.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

using Outcome = test::GameplayFixture;

// First a real shot bursts one target, then three spawned targets are burst directly to follow the
// effects in and out of the pool.
TEST_F(Outcome, AnArrowBurstsTargetsOnItsWayAndBurstEffectsComeFromThePool) {
    PoolManager<BurstParticles>::pInstance().Clear();
    PlayLevel(0);
    auto targets = LevelTargets();
    ASSERT_GE(targets.size(), 3u);
    vt::Ref<Target> first(targets[0]);
    // Remembered before the shot, to show that bursting does not pick a new colour.
    const int colourBefore = first->colorIndex();
    ShootAt(first->transform().position());
    for (int i = 0; i < 150 && !first->IsBursted(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(first->IsBursted()) << "the aimed shot should pass through the target";
    EXPECT_EQ(first->colorIndex(), colourBefore);
    EXPECT_FALSE(first->m_Collider->enabled());
    EXPECT_EQ(game().mNumDestroyedTargets, 1);
    // A power-up bursting it again does nothing: no second count, effect or piece throw.
    const size_t shown = vt::FindObjectsOfType<BurstParticles>().size();
    // No step runs between this reading and the check, so even gravity can't alter the velocity;
    // only a second throw could.
    const vt::Vector2 pieceVelocity = first->m_RigidBodies[0]->velocity();
    first->BurstTarget();
    EXPECT_EQ(game().mNumDestroyedTargets, 1);
    EXPECT_EQ(vt::FindObjectsOfType<BurstParticles>().size(), shown);
    EXPECT_EQ(first->m_RigidBodies[0]->velocity(), pieceVelocity);
    for (const auto& piece : first->m_RigidBodies) {
        EXPECT_EQ(piece->bodyType(), vt::RigidbodyType2D::Dynamic);
        EXPECT_NEAR(piece->velocity().Magnitude(), 5.0f, 0.5f);
    }

    // Two bursts within 2 s use two effects; a burst 2 s later takes the first one returned.
    engine.Advance(2.1f, kFrame);
    auto& pool = PoolManager<BurstParticles>::pInstance();
    // The wait above gives the shot's own effect time to come back first. If it returned later, it
    // would raise the count of one expected below.
    pool.Clear();
    auto spawnDot = [&](float x) {
        auto* go = vt::Instantiate(*vt::TemplateLibrary::Main().Get("Target_Red"), {x, 5, 0},
                                   vt::Quaternion::identity());
        return go->GetComponent<Target>();
    };
    Target* a = spawnDot(-4);
    Target* b = spawnDot(-2);
    Target* c = spawnDot(0);
    engine.Step(kFrame);
    a->BurstTarget();
    engine.Advance(0.5f, kFrame);
    b->BurstTarget();
    // Both counts in this part pass true, unlike the earlier ones, so they are compared only with
    // each other.
    const size_t effects = vt::FindObjectsOfType<BurstParticles>(true).size();
    // By now a's effect is 2.1 s old and b's only 1.6 s, so with 2 s of showing time exactly one
    // has returned.
    engine.Advance(1.6f, kFrame);  // a's effect is back, b's still showing
    ASSERT_EQ(pool.Count(), 1u);
    c->BurstTarget();
    EXPECT_EQ(vt::FindObjectsOfType<BurstParticles>(true).size(), effects) << "no new effect spawned";
    // The third burst took the single waiting effect out, which leaves the pool empty.
    EXPECT_EQ(pool.Count(), 0u);
}

// Each target shows the colour it picked at its first frame, whatever the random source does later.
// Eight colours a dot and several dots from a fixed seed: a colour picked again at the burst would miss.
TEST_F(Outcome, EveryBurstShowsTheColourItsTargetChoseAtItsFirstFrame) {
    PlayLevel(0);
    vt::Random::InitState(7);
    std::vector<vt::Color> palette;
    // Only the top byte changes, in steps of 0x1F from 0x10 to 0xE9. It never overflows, so the
    // eight colours are all different.
    for (int i = 0; i < 8; ++i)
        palette.push_back(vt::Color::Hex(0x102030u + 0x1F0000u * static_cast<uint32_t>(i)));
    std::vector<Target*> dots;
    // The dots stand 2 units apart, from x -6 to 4, so that each effect can later be matched to
    // its dot by position.
    for (int i = 0; i < 6; ++i) {
        auto* go = vt::Instantiate(*vt::TemplateLibrary::Main().Get("Target_Red"),
                                   {-6.0f + 2.0f * static_cast<float>(i), 5, 0}, vt::Quaternion::identity());
        dots.push_back(go->GetComponent<Target>());
        // The palette has to be in place before the step below, because that is when each dot
        // chooses from it.
        dots.back()->m_Colors = palette;
    }
    engine.Step(kFrame);  // their first frame picks the colours
    std::vector<int> chosen;
    for (Target* dot : dots) chosen.push_back(dot->colorIndex());
    engine.Advance(0.5f, kFrame);
    for (size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        vt::Random::Range(0, 8);  // the random source moves on between bursts
        // Taken before the burst and used to find the effect, which appears at the dot's position.
        // Effects of earlier dots are at least 2 units away and can't be mistaken for it.
        const vt::Vector3 at = dots[i]->transform().position();
        dots[i]->BurstTarget();
        BurstParticles* shown = nullptr;
        for (BurstParticles* fx : vt::FindObjectsOfType<BurstParticles>())
            if ((fx->transform().position() - at).Magnitude() < 1e-4f) shown = fx;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->m_ParticleSystem->startColor, palette[static_cast<size_t>(chosen[i])]);
        EXPECT_EQ(dots[i]->colorIndex(), chosen[i]);
    }
}

// Follows the two pieces of one target from the throw until they are removed.
TEST_F(Outcome, BurstPiecesFlyApartFallAndLeaveOnceOffScreen) {
    PlayLevel(0);
    Target* dot = LevelTargets().at(0);
    dot->BurstTarget();
    ASSERT_EQ(dot->m_RigidBodies.size(), 2u);
    // The first piece flies left and the second right. The references turn false when the pieces
    // are removed, which the last part waits for.
    vt::Ref<vt::Rigidbody2D> left(dot->m_RigidBodies[0]), right(dot->m_RigidBodies[1]);
    const vt::Vector3 start = dot->transform().position();

    // Apart sideways and ever lower as game time runs.
    float lastY = start.y;
    // After each quarter second, both pieces must be more than another whole unit out, so past 1,
    // 2 and 3 units. That asks for an average sideways speed above 4.
    for (int i = 0; i < 3; ++i) {
        engine.Advance(0.25f, kFrame);
        ASSERT_TRUE(left && right);
        EXPECT_LT(left->transform().position().x, start.x - 1.0f * static_cast<float>(i + 1));
        EXPECT_GT(right->transform().position().x, start.x + 1.0f * static_cast<float>(i + 1));
        const float y = left->transform().position().y;
        EXPECT_LT(y, lastY - 0.2f) << "falls, not sliding at one height";
        // Both pieces fall alike, so the throw is even on its two sides.
        EXPECT_NEAR(right->transform().position().y, y, 1e-3f);
        lastY = y;
    }

    // Never removed while a part of it still shows; gone once it has left the view.
    const vt::Rect view = vt::Camera::main()->WorldBounds();
    auto clearlyShown = [&](const vt::Rigidbody2D& piece) {
        const vt::Rect r = piece.GetComponent<vt::SpriteRenderer>()->WorldBounds();
        // A piece within 0.3 of the edge is not counted as clearly shown, so its removal right at
        // the border is accepted.
        const float m = 0.3f;
        return r.x + r.width > view.x + m && r.x < view.x + view.width - m && r.y + r.height > view.y + m &&
               r.y < view.y + view.height - m;
    };
    for (int i = 0; i < 240 && (left || right); ++i) {
        // Visibility is judged before the step, since afterwards the piece may no longer exist to
        // be measured.
        const bool leftShown = left && clearlyShown(*left), rightShown = right && clearlyShown(*right);
        engine.Step(kFrame);
        EXPECT_FALSE(leftShown && !left) << "removed while on screen";
        EXPECT_FALSE(rightShown && !right) << "removed while on screen";
    }
    EXPECT_FALSE(left) << "off screen and gone";
    EXPECT_FALSE(right) << "off screen and gone";
}

// Builds its own small tree of level, carrier and dot, so that it is known which parent moves and
// which is the root.
TEST_F(Outcome, TargetsTellArrowsFromOtherThingsAndDetachFromMovingParents) {
    PlayLevel(1);
    auto* level = engine.scene().CreateGameObject("Level");
    auto* carrier = level->CreateChild("Carrier");
    auto* path = carrier->AddComponent<ObjectFollowPath>();
    auto* far = engine.scene().CreateGameObject("Far");
    far->transform().SetPosition({0, 10, 0});
    path->m_PathPoints = {far};
    // Ten units at speed 1 take 10 s, so the carrier is still on its way when the dot bursts.
    path->m_MoveSpeed = 1.0f;
    auto* dotObject = carrier->CreateChild("Dot");
    auto* trigger = dotObject->AddComponent<vt::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    auto* dot = dotObject->AddComponent<Target>();
    // The target is added bare and not from a template, so its collider has to be connected by
    // hand.
    dot->m_Collider = trigger;
    engine.Advance(0.5f, kFrame);

    struct Entry {
        const char* name;
        bool bursts;
    };
    // The visitors differ only in name. "ArrowDivert(Clone)" contains "Arrow" and still must not
    // burst the dot. The real arrow comes last because a burst can't be undone for another
    // visitor.
    for (Entry e :
         {Entry{"Pebble", false}, Entry{"ArrowDivert(Clone)", false}, Entry{"Arrow(Clone)", true}}) {
        SCOPED_TRACE(e.name);
        auto* visitor = engine.scene().CreateGameObject(e.name);
        visitor->AddComponent<vt::CircleCollider2D>()->SetRadius(0.1f);
        dot->OnTriggerEnter2D(visitor->GetComponent<vt::Collider2D>());
        EXPECT_EQ(dot->IsBursted(), e.bursts);
    }
    EXPECT_EQ(dot->transform().parent(), &level->transform()) << "out of its moving carrier, onto the root";
}

// Uses a pebble throughout, so it also shows that these two kinds of target react to things that
// are not arrows.
TEST_F(Outcome, DamageTargetsNeedTheirHitsAndPropsNeverCount) {
    PlayLevel(4);  // holds an armoured target and a props star
    auto* armored = vt::FindObjectOfType<DamageTarget>();
    auto* props = vt::FindObjectOfType<PropsTarget>();
    ASSERT_TRUE(armored && props);
    const int counted = game().mTargetsToDestroy;
    auto* pebble = engine.scene().CreateGameObject("Pebble")->AddComponent<vt::CircleCollider2D>();
    // Each hit takes 0.5 from a health of 1, so the first leaves 0.5 and the second brings it to
    // zero, which bursts the target.
    armored->OnTriggerEnter2D(pebble);
    EXPECT_FALSE(armored->IsBursted()) << "0.5 damage of 1 health";
    armored->OnTriggerEnter2D(pebble);
    EXPECT_TRUE(armored->IsBursted());
    props->OnTriggerEnter2D(pebble);
    EXPECT_TRUE(props->IsBursted()) << "any collider bursts a props target";
    // Two targets have burst by now but only the armoured one is counted.
    EXPECT_EQ(game().mNumDestroyedTargets, 1) << "props do not count";
    EXPECT_EQ(counted, 4) << "three dots and the armoured one";
}

// What the player sees of an armoured target: every hit it survives jolts it and the first knocks its
// ring off; once it has burst nothing of it (ring included) is left where it stood, and soon nothing at all.
TEST_F(Outcome, ArmouredTargetsShowEveryHitAndLeaveNoRingBehind) {
    struct Case {
        const char* name;
        float damage, health;
        int hitsToBurst;  // 0: burst by a power-up without a hit
    };
    // The number of hits is health divided by damage: 1.5 / 0.5 gives 3.
    for (Case c : {Case{"two hits", 0.5f, 1.0f, 2}, Case{"three hits", 0.5f, 1.5f, 3},
                   Case{"one hit", 1.0f, 1.0f, 1}, Case{"power-up", 0.5f, 1.0f, 0}}) {
        SCOPED_TRACE(c.name);
        PlayLevel(4);
        auto* armored = vt::FindObjectOfType<DamageTarget>();
        ASSERT_NE(armored, nullptr);
        armored->m_Damage = c.damage;
        armored->m_Health = c.health;
        ASSERT_EQ(armored->m_Armor.size(), 1u);
        vt::Ref<vt::Rigidbody2D> ring(armored->m_Armor[0]);
        // Also false once the ring is destroyed, so the checks below accept a ring that has moved
        // away as well as one that is gone.
        auto ringCovers = [&](vt::Vector3 at) {
            return ring && ring->GetComponent<vt::SpriteRenderer>()->WorldBounds().Contains({at.x, at.y});
        };
        const vt::Vector3 spot = armored->transform().position();
        const vt::Vector3 rest = armored->transform().localScale();
        ASSERT_TRUE(ringCovers(spot)) << "the ring is drawn over the target";

        // An arrow flying right, far enough away never to reach the target by itself.
        auto* arrow = engine.scene().CreateGameObject("Arrow(Clone)");
        // The longest case runs for about 5.4 s, in which the arrow covers some 65 of these 100
        // units.
        arrow->transform().SetPosition({spot.x - 100.0f, spot.y, 0});
        arrow->AddComponent<vt::Rigidbody2D>()->SetGravityScale(0.0f);
        arrow->GetComponent<vt::Rigidbody2D>()->SetVelocity({12, 0});
        auto* shaft = arrow->AddComponent<vt::CircleCollider2D>();
        engine.Step(kFrame);
        // Delivers every hit but the last, so the cases with one hit or none skip it.
        for (int hit = 1; hit < c.hitsToBurst; ++hit) {
            armored->OnTriggerEnter2D(shaft);
            ASSERT_FALSE(armored->IsBursted()) << "hit " << hit;
            // Checked without a step in between, so the handler itself must enlarge the target at
            // once.
            EXPECT_GT(armored->transform().localScale().x, rest.x * 1.1f) << "hit " << hit << " jolts it";
            engine.Advance(0.5f, kFrame);
            EXPECT_NEAR(armored->transform().localScale().x, rest.x, 1e-3f) << "and it settles";
            EXPECT_FALSE(ringCovers(spot)) << "the ring is knocked off";
            // The ring may already have been removed, and then there is no position to compare.
            if (ring) {
                EXPECT_GT(ring->transform().position().x, spot.x) << "the way the arrow flew";
            }
        }
        if (c.hitsToBurst > 0)
            armored->OnTriggerEnter2D(shaft);
        else
            armored->BurstTarget();
        ASSERT_TRUE(armored->IsBursted());
        engine.Advance(0.4f, kFrame);
        EXPECT_FALSE(ringCovers(spot)) << "no ring left floating where the target was";
        engine.Advance(4.0f, kFrame);
        EXPECT_FALSE(ring) << "the ring fell out of view and is gone";
        // The list is read through the target itself, which therefore has to outlive its pieces.
        for (const auto& piece : armored->m_RigidBodies) EXPECT_FALSE(piece);
        // The arrow was created directly in the scene, so it is removed by hand before the next
        // case makes another.
        vt::Destroy(arrow);
    }
}
