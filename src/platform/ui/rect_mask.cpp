/*
 * Records the mask in its object's rect transform while enabled; OnDisable clears the slot only if
 * it still holds this mask.
 */
#include "platform/ui/rect_mask.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace vt {

void RectMask::Awake() { RectTransform::Ensure(*gameObject()); }

void RectMask::OnEnable() { RectTransform::Ensure(*gameObject()).mParts->mask = this; }

void RectMask::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->mParts->mask == this)
        rt->mParts->mask = nullptr;
}

}  // namespace vt
