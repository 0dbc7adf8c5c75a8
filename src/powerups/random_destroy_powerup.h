// A pick-up that bursts targets for the player: the first arrow through it bursts one random standing
// target of the scene, or, when it has a predefined set, every standing target of that set.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class Collider2D;
class GameObject;
}  // namespace vt

namespace vantrel {

class Target;

class RandomDestroyPowerup : public vt::Behaviour<RandomDestroyPowerup> {
public:
    std::vector<vt::Ref<Target>> m_PredefinedBurstObjcets;
    vt::Ref<vt::GameObject> m_TutorialObject;
    vt::Ref<vt::GameObject> m_DestroyParticles;
    // Working list: the candidates not burst yet, refilled when it goes off.
    std::vector<vt::Ref<Target>> m_NonBurstedTargetList;

    template <class F>
    void Fields(F& f) {
        f.ComponentList("m_PredefinedBurstObjcets", m_PredefinedBurstObjcets);
        f.Object("m_TutorialObject", m_TutorialObject);
        f.Template("m_DestroyParticles", m_DestroyParticles);
    }

    // Refills the working list with the standing ones of customTargets, or of every target in the scene
    // when customTargets is empty.
    void UpdateBurstTargetList(const std::vector<vt::Ref<Target>>& customTargets);
    void BurstTarget();
    void DisplayParticales();
    bool IsPreDefinedTargetsAvailable() const { return !m_PredefinedBurstObjcets.empty(); }

    void OnTriggerEnter2D(vt::Collider2D* other) override;

private:
    bool mUsed = false;
};

}  // namespace vantrel
