/*
 * Registers the group with its object's RectTransform while enabled, so that lookups from below
 * can find it. Changing interactability refreshes the controls underneath.
 */
#include "platform/ui/canvas_group.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace vt {

void CanvasGroup::SetInteractable(bool on) {
    if (mInteractable == on) return;
    mInteractable = on;
    if (isActiveAndEnabled()) RefreshControls();
}

// Walks from the object itself upwards, and the nearest deciding group wins. A locked group
// refuses even if it ignores its parents; an unlocked one that ignores them ends the walk, so a
// locked group above it has no effect.
bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        const RectTransform* rt = RectTransform::Of(o);
        if (const CanvasGroup* g = rt ? rt->canvasGroup() : nullptr) {
            if (!g->mInteractable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::Awake() { RectTransform::Ensure(*gameObject()); }

void CanvasGroup::OnEnable() {
    RectTransform::Ensure(*gameObject()).mParts->group = this;
    if (!mInteractable) RefreshControls();
}

void CanvasGroup::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->mParts->group == this)
        rt->mParts->group = nullptr;
    if (!mInteractable && !gameObject()->IsDestroyQueued()) RefreshControls();
}

void CanvasGroup::RefreshControls() {
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->RefreshState();
}

}  // namespace vt
