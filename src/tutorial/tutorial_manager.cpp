/*
 * Plays tutorial steps by applying lists of scene changes: starting a step applies its start
 * lists, while completing or stopping it applies completion lists. The methods share
 * mTutorialStep, which points into m_TutorialSteps, so that vector must not be resized while a
 * step is current. Only completion enables scripts again and writes the preference that
 * IsTutorialCompleted reads.
 */
#include "tutorial/tutorial_manager.h"

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace vantrel {

const TutorialStep* TutorialManager::StepAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_TutorialSteps.size())) return nullptr;
    return &m_TutorialSteps[static_cast<size_t>(index)];
}

std::string TutorialManager::StepName(int index) const {
    const TutorialStep* step = StepAt(index);
    return step ? step->_TutorialName : std::string();
}

void TutorialManager::StartTutorial(int index) {
    // The earlier step is wound back before the new one is applied, so where both steps name the
    // same object, the new step's setting is the one that lasts.
    StopTutorial();
    mTutorialStep = StepAt(index);
    if (!mTutorialStep) return;
    const TutorialStep& step = *mTutorialStep;
    // Activation comes before deactivation, so an object listed in both ends up inactive. The
    // completion lists run in the same order.
    ActivateStartObjects(step);
    DisableStartScripts(step);
    DeActivateStartObjects(step);
    ConfigStartUI(step);
}

void TutorialManager::CompleteTutorial(int index) {
    mTutorialStep = StepAt(index);
    if (mTutorialStep) {
        const TutorialStep& step = *mTutorialStep;
        ActivateCompleteObjects(step);
        EnableScriptsOnComplete(step);
        DeActivateCompleteObjects(step);
        ConfigCompletionUI(step);
        vt::Prefs::SetInt(step._TutorialName, 1);
    }
    mTutorialStep = nullptr;
}

void TutorialManager::StopTutorial() {
    if (!mTutorialStep) return;
    const TutorialStep& step = *mTutorialStep;
    ActivateCompleteObjects(step);
    DeActivateCompleteObjects(step);
    ConfigCompletionUI(step);
}

bool TutorialManager::IsPlayingTutorial(int index) const {
    // The first test is needed because StepAt gives null for an index outside the list, and with
    // no step playing the two nulls would compare equal.
    return mTutorialStep && mTutorialStep == StepAt(index);
}

bool TutorialManager::IsTutorialCompleted(const std::string& name) {
    // The default of -1 stands for a missing key. Completion stores 1, but a stored 0 would count
    // as completed too.
    return vt::Prefs::GetInt(name, -1) != -1;
}

namespace {
void SetAllActive(const std::vector<vt::Ref<vt::GameObject>>& objects, bool active) {
    // Empty references are skipped, so one gap in a list does not stop the rest from switching.
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
void SetAllEnabled(const std::vector<vt::Ref<vt::Component>>& components, bool enabled) {
    for (const auto& component : components)
        if (component) component->SetEnabled(enabled);
}
}  // namespace

void TutorialManager::ActivateStartObjects(const TutorialStep& step) {
    SetAllActive(step._OnStartActivate, true);
}
void TutorialManager::DisableStartScripts(const TutorialStep& step) {
    SetAllEnabled(step._OnStartDisableScripts, false);
}
void TutorialManager::DeActivateStartObjects(const TutorialStep& step) {
    SetAllActive(step._OnStartDeActivate, false);
}
void TutorialManager::ConfigStartUI(const TutorialStep& step) { ApplyUIConfig(step._OnStartUIConfig); }
void TutorialManager::ActivateCompleteObjects(const TutorialStep& step) {
    SetAllActive(step._OnCompleteActivate, true);
}
void TutorialManager::EnableScriptsOnComplete(const TutorialStep& step) {
    SetAllEnabled(step._OnCompleteEnableScript, true);
}
void TutorialManager::DeActivateCompleteObjects(const TutorialStep& step) {
    SetAllActive(step._OnCompleteDeActivate, false);
}
void TutorialManager::ConfigCompletionUI(const TutorialStep& step) {
    ApplyUIConfig(step._OnCompleteUIConfig);
}

// An entry whose element is absent or inactive is passed over; the others still apply.
void TutorialManager::ApplyUIConfig(const std::vector<TutorialUIConfig>& configs) {
    for (const TutorialUIConfig& config : configs) {
        vt::GameObject* object = vt::FindGameObject(config._UIPath);
        UIBase* element = object ? object->GetComponent<UIBase>() : nullptr;
        if (!element) continue;
        element->SetVisibility(config._Visible);
        element->pState(config._State);
    }
}

}  // namespace vantrel
