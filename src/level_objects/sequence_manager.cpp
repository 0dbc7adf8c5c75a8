/*
 * Targets report their hits to the manager, which compares each with the front of its list and
 * shortens the list on a match. Arrow hits come through the trigger and power-up hits through
 * BurstByPowerUp, so both are judged by the same rule.
 */
#include "level_objects/sequence_manager.h"

#include "level_objects/rule_dialog.h"
#include "level_objects/sequence_target.h"
#include "platform/game_object.h"

namespace vantrel {

void SequenceManager::Start() {
    // A listed sequence target that names no manager reports to this one: a level lists its order once,
    // and a target placed from a template cannot name the level's manager itself.
    for (const vt::Ref<vt::GameObject>& entry : m_SequenceTarget) {
        auto* target = entry ? entry->GetComponent<SequenceTarget>() : nullptr;
        // A target that already names a manager in either field keeps it.
        if (target && !target->m_SequenceManager && !target->m_SequenceManagerBase)
            target->m_SequenceManager = this;
    }
    if (!m_UiSequenceTutorial) return;
    const auto* text = m_UiSequenceTutorial->GetComponent<RuleDialogText>();
    RuleDialog dialog;
    dialog.text = text ? text->m_Description : std::string();
    dialog.onOk = [self = vt::Ref<SequenceManager>(this)] {
        if (self) self->OnYes();
    };
    dialog.owner = vt::Ref<vt::Component>(this);
    RuleDialog::OnShow.Invoke(dialog);
    // Stays false when no dialog answered, so nothing waits for an OK that cannot come.
    mTutorialOpen = dialog.shown;
}

void SequenceManager::OnYes() { mTutorialOpen = false; }

void SequenceManager::OnTargetHit(vt::GameObject* target) {
    // With A, B, C listed, hitting A leaves B in front; hitting C next raises the event and leaves
    // the list as it is. An empty list makes any hit a wrong one.
    if (!m_SequenceTarget.empty() && target && m_SequenceTarget.front().get() == target) {
        m_SequenceTarget.erase(m_SequenceTarget.begin());
        return;
    }
    OnWrongSequence.Invoke();
}

void SequenceTarget::OnTriggerEnter2D(vt::Collider2D* other) {
    Target::OnTriggerEnter2D(other);
    if (m_SequenceManager) m_SequenceManager->OnTargetHit(gameObject());
}

void SequenceTarget::OnBurstFromHammer() {
    if (m_SequenceManager) m_SequenceManager->OnTargetHit(gameObject());
}

void BurstByPowerUp(Target& target) {
    // Checked before bursting, so a target already burst is not reported a second time.
    if (target.IsBursted()) return;
    target.BurstTarget();
    if (auto* sequence = dynamic_cast<SequenceTarget*>(&target)) sequence->OnBurstFromHammer();
}

}  // namespace vantrel
