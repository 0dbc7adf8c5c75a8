// A group of targets marching towards one screen edge: if it gets there with targets left, the level is
// lost. It stops once all its targets have burst, and can first explain itself in the question dialog,
// holding still until the player has read it.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class Target;

enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

class ScreenCrossingTargets : public vt::Behaviour<ScreenCrossingTargets> {
public:
    // Raised once when a group reaches its edge with targets left; the game controller fails the level.
    static inline vt::Event<> OnReachedEdge;

    vt::Ref<vt::GameObject> m_TargetsParent;  // where the group is measured from; unset, the group itself
    MoveDirection m_MoveDirection = MoveDirection::Up;
    float m_MoveSpeed = 10.0f;  // world units per second
    bool m_ShowTutorialDb = false;
    std::string m_TutorialDesc = "Shoot the dots before they go out of screen";

    template <class F>
    void Fields(F& f) {
        f.Object("m_TargetsParent", m_TargetsParent);
        f.Enum("m_MoveDirection", m_MoveDirection,
               {{"Up", MoveDirection::Up},
                {"Down", MoveDirection::Down},
                {"Left", MoveDirection::Left},
                {"Right", MoveDirection::Right}});
        f.Field("m_MoveSpeed", m_MoveSpeed);
        f.Field("m_ShowTutorialDb", m_ShowTutorialDb);
        f.Field("m_TutorialDesc", m_TutorialDesc);
    }

    vt::Vector3 mDestinationPoint;
    int mDestroyedTargets = 0;
    std::vector<vt::Ref<Target>> mTargets;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A target of the group burst; the last one stops the group.
    void OnTargetDestroy();
    // The dialog was acknowledged: the group sets off.
    void OnOK();

private:
    vt::Vector3 EdgePoint() const;
};

}  // namespace vantrel
