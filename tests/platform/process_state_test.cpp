/*
 * Checks that process-wide state does not carry over from one engine to the next. The first test
 * changes settings, registries, input, physics and more through static calls while one engine
 * lives, builds a second engine beside it, and reads defaults back through the same calls. The
 * later tests call the reset directly and use registered hooks to show that constructing an engine
 * runs it too. Order matters: anything meant to be left over has to be set after the old engine is
 * constructed, because construction clears it.
 */
#include "platform/process_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "support/temp_prefs.h"

namespace {

struct Marker : vt::Behaviour<Marker> {};

vt::BoxCollider* BoxAt(vt::Scene& scene, float x) {
    vt::GameObject* go = scene.CreateGameObject("Box");
    go->transform().SetPosition({x, 0, 0});
    return go->AddComponent<vt::BoxCollider>();
}
// The ray starts at z = -10 and runs along +z through (x, 0, 0), where BoxAt centres its object.
// The call names no engine, so the answer depends on which physics state is current for the
// process.
bool RayHitsBoxAt(float x) { return vt::Physics::Raycast(vt::Ray{{x, 0, -10}, {0, 0, 1}}); }

}  // namespace

// Everything a run leaves behind in process-wide state, while its engine is still alive: a new engine
// starts from none of it, and the old engine's objects going away afterwards leave the new one's alone.
TEST(ProcessState, ANewEngineStartsFromAFreshProcessState) {
    auto old = std::make_unique<vt::Engine>();
    test::TempPrefs prefs;
    vt::Scene& oldScene = old->scene();

    vt::Prefs::SetInt("LevelNumber", 7);
    vt::Screen::SetSize(300, 200);
    vt::Screen::SetDpiScale(2.0f);
    vt::Application::SetPlatform(vt::RuntimePlatform::Android);
    vt::Application::Quit();
    vt::Application::NotifyPause(true);
    // The pause above comes before the listener is added, so the count is still 0 when the new
    // engine is built.
    int pauses = 0;
    vt::Application::OnPause().Add([&](bool) { ++pauses; });
    vt::SceneManager::Register("Leftover", [](vt::Scene&) {});
    vt::ComponentRegistry::Register<Marker>("Marker");
    std::string error;
    ASSERT_TRUE(vt::TemplateLibrary::Main().LoadText(R"({"name": "Leftover"})", "leftover.json", error))
        << error;
    vt::Sprites::Add("Leftover", vt::Sprites::Get("Circle"));
    vt::Sprites::SetScale(2.0f);
    vt::Time::SetTimeScale(0.5f);
    // Moves the frame count off zero, so that the later check for 0 proves a reset.
    old->StepFrames(3);
    vt::Input::InjectPointerDown({10, 10});
    // An injected press shows up in the button state once a frame has run, so this step leaves
    // button 0 held.
    old->Step(1.0f / 60.0f);
    vt::AudioListener::SetVolume(0.25f);
    oldScene.CreateGameObject("Art")->AddComponent<vt::SpriteRenderer>();
    vt::CreateCanvas(oldScene, "Old canvas");
    BoxAt(oldScene, 0.0f);
    BoxAt(oldScene, 3.0f);
    ASSERT_TRUE(RayHitsBoxAt(0.0f));

    vt::Engine fresh;
    EXPECT_FALSE(vt::Prefs::HasKey("LevelNumber"));
    EXPECT_TRUE(vt::Prefs::FilePath().empty()) << "closed: memory only";
    EXPECT_EQ(vt::Screen::width(), 1280);
    EXPECT_EQ(vt::Screen::height(), 720);
    EXPECT_FLOAT_EQ(vt::Screen::dpiScale(), 1.0f);
    EXPECT_EQ(vt::Application::platform(), vt::RuntimePlatform::Desktop);
    EXPECT_FALSE(vt::Application::quitRequested());
    EXPECT_FALSE(vt::Application::isPaused());
    vt::Application::NotifyPause(false);
    EXPECT_EQ(pauses, 0) << "the listener was dropped";
    EXPECT_FALSE(vt::SceneManager::Has("Leftover"));
    EXPECT_FALSE(vt::ComponentRegistry::Has("Marker"));
    EXPECT_FALSE(vt::TemplateLibrary::Main().Has("Leftover"));
    EXPECT_FALSE(vt::Sprites::Has("Leftover"));
    EXPECT_TRUE(vt::Sprites::Has("Circle")) << "the starter set comes back on use";
    EXPECT_FLOAT_EQ(vt::Sprites::scale(), 1.0f);
    EXPECT_FLOAT_EQ(vt::Time::timeScale(), 1.0f);
    EXPECT_EQ(vt::Time::frameCount(), 0u);
    EXPECT_FALSE(vt::Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(vt::Renderer::All().empty());
    EXPECT_TRUE(vt::Canvas::ActiveCanvases().empty());
    // The same ray hit before the new engine existed, and the old box is still alive here.
    EXPECT_FALSE(RayHitsBoxAt(0.0f));

    // The new engine's own objects stay listed while the old engine's go.
    auto* art = fresh.scene().CreateGameObject("Art")->AddComponent<vt::SpriteRenderer>();
    vt::Canvas* canvas = vt::CreateCanvas(fresh.scene(), "Canvas");
    BoxAt(fresh.scene(), 6.0f);
    // Runs after the new objects exist, so the old ones unregister from lists that already hold
    // new entries. The exact comparisons below catch both a lost new entry and a returning old
    // one. oldScene must not be used from here on.
    old.reset();
    EXPECT_EQ(vt::Renderer::All(), (std::vector<vt::Renderer*>{art}));
    EXPECT_EQ(vt::Canvas::ActiveCanvases(), (std::vector<vt::Canvas*>{canvas}));
    EXPECT_TRUE(RayHitsBoxAt(6.0f));
}

TEST(ProcessState, TheInputTheRandomSourceAndTheWarningsStartAsInAFreshProcess) {
    {
        vt::Engine engine;
        vt::Input::InjectPointerDown({10, 10});
        engine.Step(1.0f / 60.0f);
        ASSERT_TRUE(vt::Input::GetMouseButton(0));
    }
    // The engine above has left its scope, so this reset runs with none alive.
    vt::ResetProcessState();
    EXPECT_FALSE(vt::Input::GetMouseButton(0)) << "without an engine too";

    // This is the first draw after a reset. Reseeding with 99 moves the source elsewhere, so an
    // equal first draw after the next reset shows that the starting seed came back.
    const float first = vt::Random::value();
    vt::Random::InitState(99);
    vt::ResetProcessState();
    EXPECT_EQ(vt::Random::value(), first);

    // The second run matters: a warning already given in run 0 must be given again once a new
    // engine is constructed.
    for (int run = 0; run < 2; ++run) {
        vt::Engine engine;
        vt::LogCapture log;
        engine.scene().CreateGameObject("Ball")->AddComponent<vt::Rigidbody2D>();
        EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "need a PhysicsModule")) << "run " << run;
    }
}

namespace {
// Hooks are plain functions that stay registered after their test ends, so their record needs to
// outlive it as well.
std::vector<std::string> gHookCalls;
void FirstHook() { gHookCalls.push_back("first"); }
void SecondHook() { gHookCalls.push_back("second"); }
}  // namespace

TEST(ProcessState, HooksRunOnceEachInTheOrderAddedAndStayForLaterResets) {
    gHookCalls.clear();
    vt::AddResetHook(&FirstHook);
    vt::AddResetHook(&SecondHook);
    // Adding the same function again neither makes it run twice nor moves it behind the second
    // hook.
    vt::AddResetHook(&FirstHook);
    vt::ResetProcessState();
    EXPECT_EQ(gHookCalls, (std::vector<std::string>{"first", "second"}));
    vt::Engine engine;
    // Two entries come from the explicit reset and two from the engine's constructor.
    EXPECT_EQ(gHookCalls, (std::vector<std::string>{"first", "second", "first", "second"}));
}
