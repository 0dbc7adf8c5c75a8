// The engine: owns the running scene and the engine modules (input, physics, tweens, rendering, audio)
// and runs one frame at a time, either stepped by a test or driven by real time in the application.
//
// One frame (Engine::Step(seconds)), in this order:
//   1. the clock advances (scaled by the time scale; at most Time::kMaximumDeltaTime of real time)
//   2. modules: BeginFrame            (input takes this frame's events)
//   3. Start for components enabled since the last frame
//   4. fixed steps of 0.02 s while the accumulator holds one: FixedUpdate, then modules: FixedStep
//      (physics steps and delivers contacts), then modules: AfterFixedSteps (physics shows interpolated
//      bodies between their last two poses, by how far the clock is towards the next step)
//   5. Update
//   6. routines whose wait is over (seconds, next frame), then delayed calls that are due
//   7. modules: AfterUpdate           (tweens)
//   8. LateUpdate
//   9. modules: Render
//  10. routines waiting for the end of the frame
//  11. destruction of the objects and components destroyed during the frame
//  12. a requested scene load, then modules: EndFrame
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/time.h"

namespace vt {

class Engine;

// A piece of the engine with hooks in the frame; modules are called in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float fixedDelta) { (void)fixedDelta; }
    // After this frame's fixed steps, with fixedAccumulator() holding the time towards the next one.
    virtual void AfterFixedSteps() {}
    virtual void AfterUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // The scene is about to be torn down (scene load or engine shutdown).
    virtual void OnSceneUnloading(Scene& scene) { (void)scene; }
};

class Engine {
public:
    // Creating an engine puts the process state back to a fresh start (vt::ResetProcessState: the clock,
    // the input, the preferences, the screen, the content registries, ...; open the window and the
    // preferences after it), makes it the current engine and its scene the active one, and adds the input
    // module (first, so every later module sees this frame's input).
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& scene() { return *mScene; }

    // Runs one frame of realSeconds (see the order above).
    void Step(float realSeconds);
    // Runs frames of a fixed length; tests use it to advance game time exactly.
    void StepFrames(int frames, float realSeconds = 1.0f / 60.0f);
    // Runs frames until at least the given amount of scaled game time has passed.
    void Advance(float seconds, float frameSeconds = 1.0f / 60.0f);

    template <class M, class... A>
    M& AddModule(A&&... args) {
        auto m = std::make_unique<M>(std::forward<A>(args)...);
        M& ref = *m;
        mModules.push_back(std::move(m));
        return ref;
    }
    template <class M>
    M* GetModule() const {
        for (const auto& m : mModules)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }

    // Scene loading: takes effect at the end of the current frame.
    void RequestSceneLoad(const std::string& name) { mPendingScene = name; }
    // Tears the current scene down and builds the named one at once; false if no assembler has that name.
    // Called during a frame (from a component), it waits for the end of that frame instead, as
    // SceneManager::LoadScene does, since the frame still holds the scene being replaced.
    bool LoadSceneNow(const std::string& name);

    // Game time since the last fixed step, less than one step.
    float fixedAccumulator() const { return mAccumulator; }

private:
    std::unique_ptr<Scene> mScene;
    std::vector<std::unique_ptr<EngineModule>> mModules;
    float mAccumulator = 0.0f;
    std::string mPendingScene;
    bool mInFrame = false;
};

// Named scene assemblers (registered by the application) and loading by name.
class SceneManager {
public:
    using Assembler = std::function<void(Scene&)>;
    static void Register(const std::string& name, Assembler assembler);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();  // every registered scene
    static const Assembler* Get(const std::string& name);
    // Loads at the end of the current frame; an unknown name is logged and ignored.
    static void LoadScene(const std::string& name);
    static std::string ActiveSceneName();
};

enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

// What the game asks of the application around it.
class Application {
public:
    static std::string version();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);  // a build or a test may act as another platform
    static bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }

    // Asks the application to end after this frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // Opens an address in the system browser. Only http and https addresses are opened; anything else is
    // refused and logged. Returns whether the address was handed on.
    static bool OpenURL(const std::string& url);
    // The default opener starts xdg-open without a shell; back ends and tests may replace it.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Pause and resume from the platform (focus loss, the phone's home button): tells every active
    // component (OnApplicationPause) and the listeners of OnPause.
    static void NotifyPause(bool paused);
    static bool isPaused();
    static Event<bool>& OnPause();
};

}  // namespace vt
