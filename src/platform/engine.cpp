/*
 * Runs the frame loop and holds the process-wide state around it: the current engine, the table of
 * scene assemblers and the application's flags. Engine::Step drives the modules and the scene
 * through one frame, and a scene change asked for meanwhile waits in mPendingScene until the frame
 * has finished with the old scene. SceneManager turns names into assemblers and forwards requests
 * to the current engine. The static Application calls share one AppState, so they work with or
 * without an engine.
 */
#include "platform/engine.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <thread>

#include "platform/input.h"
#include "platform/internal/reset_parts.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/services/local_notifications.h"
#include "platform/services/main_thread.h"

extern char** environ;

namespace vt {
namespace {
// Not an owner: the constructor sets it and the destructor clears it.
Engine* gEngine = nullptr;

// Created on first use, so a scene can be registered during static initialization whatever order
// the source files are initialized in.
std::map<std::string, SceneManager::Assembler>& Assemblers() {
    static std::map<std::string, SceneManager::Assembler> assemblers;
    return assemblers;
}

struct AppState {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    bool quit = false;
    bool paused = false;
    std::function<void(const std::string&)> opener;
    Event<bool> onPause;
};
AppState& App() {
    static AppState app;
    return app;
}

void OpenWithXdg(const std::string& url) {
    // No shell: the address is one argument, so nothing in it is ever interpreted as a command.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Log::Error("Could not start xdg-open to open " + url);
        return;
    }
    // xdg-open may wait for the browser to exit, so it is reaped off the main thread (no zombie is left,
    // and the frame never waits for it).
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is retried on EINTR; any other failure ends the
        // thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
}
}  // namespace

// ---- Engine ----

Engine::Engine() {
    // Comes first, since the reset would otherwise wipe what the following lines set up.
    ResetProcessState();
    mScene = std::make_unique<Scene>("Untitled");
    gEngine = this;
    Scene::SetActive(mScene.get());
    AddModule<InputModule>();
}

Engine::~Engine() {
    // Modules get to let go of the scene while it still exists.
    for (auto& m : mModules) m->OnSceneUnloading(*mScene);
    mScene.reset();  // components may still reach modules while they are torn down
    mModules.clear();
    // A newer engine may have become the current one, and its pointer must survive this
    // destructor.
    if (gEngine == this) gEngine = nullptr;
}

Engine* Engine::Current() { return gEngine; }

void Engine::Step(float realSeconds) {
    mInFrame = true;
    Time::BeginFrame(realSeconds);
    // This reference is used up to RunDestruction, which is why the scene may not be replaced
    // while mInFrame is set.
    Scene& scene = *mScene;
    for (auto& m : mModules) m->BeginFrame();

    scene.RunStarts();

    mAccumulator += Time::deltaTime();
    // A tiny tolerance so that 0.02 s frames give exactly one step each despite float rounding.
    constexpr float kSlack = 1e-5f;
    // Whole steps are taken and the rest is carried over: 0.05 s on an empty accumulator gives two
    // steps of 0.02 s and leaves 0.01 s for the next frame.
    while (mAccumulator + kSlack >= Time::kFixedDeltaTime) {
        mAccumulator -= Time::kFixedDeltaTime;
        Time::EnterFixedStep(true);
        scene.RunFixedUpdate();
        for (auto& m : mModules) m->FixedStep(Time::kFixedDeltaTime);
        Time::EnterFixedStep(false);
    }
    // The slack can let a step start slightly early and leave a tiny negative remainder; clamping
    // keeps fixedAccumulator() from going below zero.
    if (mAccumulator < 0.0f) mAccumulator = 0.0f;
    for (auto& m : mModules) m->AfterFixedSteps();

    scene.RunUpdate();
    MainThread::RunPending();
    LocalNotifications::PostDue();
    scene.RunRoutinesAndInvokes();
    for (auto& m : mModules) m->AfterUpdate();
    scene.RunLateUpdate();
    for (auto& m : mModules) m->Render();
    scene.RunEndOfFrameRoutines();
    scene.RunDestruction();

    // Cleared before the load, because LoadSceneNow would otherwise only queue the request again.
    mInFrame = false;
    if (!mPendingScene.empty()) {
        // The name is taken out first, so a request made by the new scene's assembler is kept for
        // the end of the next frame.
        std::string name = std::move(mPendingScene);
        mPendingScene.clear();
        LoadSceneNow(name);
    }
    for (auto& m : mModules) m->EndFrame();
}

void Engine::StepFrames(int frames, float realSeconds) {
    for (int i = 0; i < frames; ++i) Step(realSeconds);
}

void Engine::Advance(float seconds, float frameSeconds) {
    // The small margin absorbs rounding: with a target of 1 s, a clock at 0.9999995 counts as
    // there and no extra frame is run.
    const double target = Time::timeAsDouble() + seconds - 1e-6;
    // Guard against a zero time scale, which would never get there.
    for (int i = 0; i < 10'000'000 && Time::timeAsDouble() < target; ++i) {
        // Tested on each pass, since a frame may itself stop the clock. The iteration limit above
        // also ends the loop when frameSeconds is 0.
        if (Time::timeScale() <= 0.0f) break;
        Step(frameSeconds);
    }
}

bool Engine::LoadSceneNow(const std::string& name) {
    // Looked up before anything is torn down, so an unknown name leaves the current scene running.
    const SceneManager::Assembler* assembler = SceneManager::Get(name);
    if (!assembler) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    if (mInFrame) {
        RequestSceneLoad(name);
        // Here true means that the load was accepted, not that it has happened.
        return true;
    }
    for (auto& m : mModules) m->OnSceneUnloading(*mScene);
    // The old scene is destroyed before the new one is built, so the two never exist side by side.
    // The new one is made active before its assembler runs, so code called from there finds it
    // through Scene::Active().
    mScene.reset();
    mScene = std::make_unique<Scene>(name);
    Scene::SetActive(mScene.get());
    mAccumulator = 0.0f;
    (*assembler)(*mScene);
    return true;
}

void detail::ResetApplicationState() {
    Assemblers().clear();
    AppState& app = App();
    app.platform = RuntimePlatform::Desktop;
    app.quit = false;
    app.paused = false;
    app.opener = nullptr;
    app.onPause.Clear();  // listener ids keep counting, so an old id never removes a new listener
}

// ---- SceneManager ----

void SceneManager::Register(const std::string& name, Assembler assembler) {
    Assemblers()[name] = std::move(assembler);
}
bool SceneManager::Has(const std::string& name) { return Assemblers().count(name) != 0; }
std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Assemblers()) names.push_back(entry.first);
    return names;
}
const SceneManager::Assembler* SceneManager::Get(const std::string& name) {
    auto it = Assemblers().find(name);
    return it == Assemblers().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Without a current engine a known name is dropped silently.
    if (Engine* e = Engine::Current()) e->RequestSceneLoad(name);
}

std::string SceneManager::ActiveSceneName() {
    Scene* s = Scene::Active();
    return s ? s->name() : std::string();
}

// ---- Application ----

std::string Application::version() {
#ifdef VANTREL_VERSION
    return VANTREL_VERSION;
#else
    return "0.0.0";
#endif
}

RuntimePlatform Application::platform() { return App().platform; }
void Application::SetPlatform(RuntimePlatform p) { App().platform = p; }
void Application::Quit() { App().quit = true; }
bool Application::quitRequested() { return App().quit; }
void Application::ClearQuitRequest() { App().quit = false; }

bool Application::OpenURL(const std::string& url) {
    std::string scheme;
    size_t colon = url.find("://");
    if (colon != std::string::npos) {
        for (char ch : url.substr(0, colon))
            scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    bool controlChar = false;
    // The cast matters where char is signed: bytes of UTF-8 text above 0x7F would be negative and
    // count as control characters.
    for (char ch : url) controlChar |= static_cast<unsigned char>(ch) < 0x20;
    if ((scheme != "http" && scheme != "https") || controlChar || url.size() <= colon + 3) {
        Log::Error("Refused to open address '" + url + "': only http and https addresses are opened");
        return false;
    }
    if (App().opener)
        App().opener(url);
    else
        OpenWithXdg(url);
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    App().opener = std::move(opener);
}

void Application::NotifyPause(bool paused) {
    // Set before anyone is told, so components and listeners that ask isPaused() see the new
    // state. The scene hears first, then the listeners, and a repeated value is delivered again.
    App().paused = paused;
    if (Scene* s = Scene::Active()) s->NotifyApplicationPause(paused);
    App().onPause.Invoke(paused);
}

bool Application::isPaused() { return App().paused; }
Event<bool>& Application::OnPause() { return App().onPause; }

}  // namespace vt
