// An alternative spot for the bow: when shown, tapping it moves the bow (with its loaded arrow) there.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace vt {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace vt

namespace vantrel {

class BowPositionUpdater : public vt::Behaviour<BowPositionUpdater> {
public:
    // Raised after the bow has moved to this spot.
    vt::Event<> OnBowAreaSelected;

    void Show();
    // Reveals this spot unless the bow already stands on it.
    void Init();
    void Hide();

    void Start() override;
    void OnMouseDown() override;

    bool isShown() const;

private:
    vt::Routine CollectSpots();
    vt::GameObject* Bow();

    vt::Ref<vt::GameObject> mBow;
    vt::Ref<vt::Collider2D> mCollider2d;
    vt::Ref<vt::SpriteRenderer> mSpriteRenderer;
    std::vector<vt::Ref<BowPositionUpdater>> mBowPositionUpdaters;
};

}  // namespace vantrel
