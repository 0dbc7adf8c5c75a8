// A pick-up that freezes the level: the first arrow through it stops the path movers, rotators and
// listed animations for the rest of the level. Only a rebuilt level moves again.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class Animator;
class Collider2D;
class GameObject;
}  // namespace vt

namespace vantrel {

class ObjectFollowPath;
class TargetRotation;

class FreezePowerUp : public vt::Behaviour<FreezePowerUp> {
public:
    vt::Ref<vt::GameObject> m_TutorialObject;
    vt::Ref<vt::GameObject> m_DestroyParticles;
    // Empty: every path mover of the scene, and with them the hoppers, swings, drifters and floaters.
    std::vector<vt::Ref<ObjectFollowPath>> m_ObjectFollowPathList;
    // Empty: every rotator of the scene, and with them the rockers.
    std::vector<vt::Ref<TargetRotation>> m_TargetRotationList;
    // Only these; there is no scene-wide fallback.
    std::vector<vt::Ref<vt::Animator>> m_AnimatorToDisable;

    template <class F>
    void Fields(F& f) {
        f.Object("m_TutorialObject", m_TutorialObject);
        f.Template("m_DestroyParticles", m_DestroyParticles);
        f.ComponentList("m_ObjectFollowPathList", m_ObjectFollowPathList);
        f.ComponentList("m_TargetRotationList", m_TargetRotationList);
        f.ComponentList("m_AnimatorToDisable", m_AnimatorToDisable);
    }

    virtual void StopMovingObjects();
    virtual void StopRotatingObjects();
    virtual void StopAnimators();

    void OnTriggerEnter2D(vt::Collider2D* other) override;

private:
    bool mUsed = false;  // two arrows entering in one step set it off once
};

}  // namespace vantrel
