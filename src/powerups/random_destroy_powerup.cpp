/*
 * An arrow entering the trigger sets off one run: the working list is refilled, targets are burst
 * from it, the effect is spawned and the pick-up is destroyed. The list has to be refilled just
 * before bursting, because BurstTarget empties it.
 */
#include "powerups/random_destroy_powerup.h"

#include "level_objects/sequence_target.h"
#include "level_objects/target.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "powerups/pickup_trigger.h"

namespace vantrel {

void RandomDestroyPowerup::UpdateBurstTargetList(const std::vector<vt::Ref<Target>>& customTargets) {
    m_NonBurstedTargetList.clear();
    std::vector<vt::Ref<Target>> candidates = customTargets;
    // The whole scene is used only when the given list has no entries. A predefined set whose
    // targets are all burst already leaves the working list empty, and nothing bursts.
    if (candidates.empty())
        for (Target* target : vt::FindObjectsOfType<Target>()) candidates.emplace_back(target);
    for (const auto& target : candidates)
        if (target && !target->IsBursted() && !target->gameObject()->IsDestroyQueued())
            m_NonBurstedTargetList.push_back(target);
}

void RandomDestroyPowerup::BurstTarget() {
    if (m_NonBurstedTargetList.empty()) return;
    if (IsPreDefinedTargetsAvailable()) {
        // Bursting one may take others with it (a sequence): each is checked again as its turn comes.
        for (const auto& target : m_NonBurstedTargetList)
            if (target) BurstByPowerUp(*target);
    } else {
        // pick indexes the list directly, so the upper bound must be exclusive: three targets give
        // 0, 1 or 2.
        const int pick = vt::Random::Range(0, static_cast<int>(m_NonBurstedTargetList.size()));
        if (Target* target = m_NonBurstedTargetList[static_cast<size_t>(pick)].get()) BurstByPowerUp(*target);
    }
    m_NonBurstedTargetList.clear();
}

void RandomDestroyPowerup::DisplayParticales() { SpawnParticlesAt(m_DestroyParticles, *gameObject()); }

void RandomDestroyPowerup::OnTriggerEnter2D(vt::Collider2D* other) {
    if (mUsed || !IsArrowCollider(other)) return;
    // Set before anything bursts, so a second arrow entering while the object still exists has no
    // effect.
    mUsed = true;
    HideTutorialHint(m_TutorialObject);
    UpdateBurstTargetList(m_PredefinedBurstObjcets);
    BurstTarget();
    DisplayParticales();
    vt::Destroy(gameObject());
}

}  // namespace vantrel
