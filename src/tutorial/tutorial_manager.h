// The tutorial step engine. A tutorial step is data: what to switch on and off in the scene when the step
// starts and when it completes (objects to activate or deactivate, components to disable or enable, UI
// elements to show, hide or make interactive). Other parts of the game start and complete steps by their
// index in the list, at the moments the player has done what a step asks; at most one step plays at a
// time. A completed step is remembered in the preference store under its name, so its tutorial never
// shows again and what it introduced stays unlocked.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "ui/ui_base.h"

namespace vantrel {

// One UI change: the element at a scene path (a name, or names separated by slashes) gets a visibility,
// then an interaction state.
struct TutorialUIConfig {
    std::string _UIPath;
    State _State = State::NON_INTERACTIVE;
    bool _Visible = false;
};

struct TutorialStep {
    std::string _TutorialName;  // the preference key written at completion
    std::vector<vt::Ref<vt::GameObject>> _OnStartActivate;
    std::vector<vt::Ref<vt::Component>> _OnStartDisableScripts;
    std::vector<vt::Ref<vt::GameObject>> _OnStartDeActivate;
    std::vector<TutorialUIConfig> _OnStartUIConfig;
    std::vector<vt::Ref<vt::GameObject>> _OnCompleteActivate;
    std::vector<vt::Ref<vt::Component>> _OnCompleteEnableScript;
    std::vector<vt::Ref<vt::GameObject>> _OnCompleteDeActivate;
    std::vector<TutorialUIConfig> _OnCompleteUIConfig;
};

class TutorialManager : public vt::Behaviour<TutorialManager> {
public:
    // The steps the game asks for by index: 0 the controls ("Controls"), 1 the long-trajectory button,
    // 2 the hammer button, 3 the hammer strike, 4 the long-trajectory shot.
    static constexpr int kControls = 0;
    static constexpr int kLongTrajectoryButton = 1;
    static constexpr int kHammerButton = 2;
    static constexpr int kHammerStrike = 3;
    static constexpr int kLongTrajectoryShot = 4;

    std::vector<TutorialStep> m_TutorialSteps;

    TutorialManager() = default;
    // A copy takes the steps; it plays none of them.
    TutorialManager(const TutorialManager& o)
        : vt::Behaviour<TutorialManager>(o), m_TutorialSteps(o.m_TutorialSteps) {}

    template <class F>
    void Fields(F& f);

    // Stops the step playing, then plays step `index` (an index outside the list plays nothing).
    void StartTutorial(int index);
    // Completes step `index`, whether or not it was playing: its completion changes, its name stored,
    // and no step playing afterwards.
    void CompleteTutorial(int index);
    // Winds the playing step's completion objects and UI back without completing it. The step stays the
    // current one, so a step cut short by the end of a level can still be completed in the next.
    void StopTutorial();
    bool IsPlayingTutorial(int index) const;
    // Completed when an int other than -1 is stored under the name.
    static bool IsTutorialCompleted(const std::string& name);
    // The name of step `index` ("" outside the list).
    std::string StepName(int index) const;

    void ActivateStartObjects(const TutorialStep& step);
    void DisableStartScripts(const TutorialStep& step);
    void DeActivateStartObjects(const TutorialStep& step);
    void ConfigStartUI(const TutorialStep& step);
    void ActivateCompleteObjects(const TutorialStep& step);
    void EnableScriptsOnComplete(const TutorialStep& step);
    void DeActivateCompleteObjects(const TutorialStep& step);
    void ConfigCompletionUI(const TutorialStep& step);

private:
    const TutorialStep* StepAt(int index) const;
    static void ApplyUIConfig(const std::vector<TutorialUIConfig>& configs);

    const TutorialStep* mTutorialStep = nullptr;  // the step playing, none at creation
};

template <class F>
void TutorialManager::Fields(F& f) {
    auto ui = [](auto& r, TutorialUIConfig& c) {
        r.Field("_UIPath", c._UIPath);
        r.Enum("_State", c._State,
               {{"NON_INTERACTIVE", State::NON_INTERACTIVE},
                {"INTERACTIVE", State::INTERACTIVE},
                {"DISABLED", State::DISABLED}});
        r.Field("_Visible", c._Visible);
    };
    f.template Records<TutorialStep>("m_TutorialSteps", m_TutorialSteps, [&](auto& r, TutorialStep& s) {
        r.Field("_TutorialName", s._TutorialName);
        r.ObjectList("_OnStartActivate", s._OnStartActivate);
        r.ComponentList("_OnStartDisableScripts", s._OnStartDisableScripts);
        r.ObjectList("_OnStartDeActivate", s._OnStartDeActivate);
        r.template Records<TutorialUIConfig>("_OnStartUIConfig", s._OnStartUIConfig, ui);
        r.ObjectList("_OnCompleteActivate", s._OnCompleteActivate);
        r.ComponentList("_OnCompleteEnableScript", s._OnCompleteEnableScript);
        r.ObjectList("_OnCompleteDeActivate", s._OnCompleteDeActivate);
        r.template Records<TutorialUIConfig>("_OnCompleteUIConfig", s._OnCompleteUIConfig, ui);
    });
}

}  // namespace vantrel
