/*
 * Redraws a rectangle around the target on each LateUpdate through the LineRenderer on its own
 * object, and hides that line while the target is missing, inactive or queued for destruction.
 */
#include "editor/selection_highlight.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/transform.h"

namespace vantrel {

void SelectionHighlight::LateUpdate() {
    auto* line = gameObject()->GetComponent<vt::LineRenderer>();
    if (!line) return;
    vt::GameObject* target = m_Target.get();
    mShown = target && !target->IsDestroyQueued() && target->activeInHierarchy();
    line->SetEnabled(mShown);
    if (!mShown) return;
    // The box around every sprite of the object, or a unit box around its position when it draws none.
    const vt::Vector3 p = target->transform().position();
    float left = p.x - 0.5f, right = p.x + 0.5f, bottom = p.y - 0.5f, top = p.y + 0.5f;
    bool first = true;
    for (vt::SpriteRenderer* r : target->GetComponentsInChildren<vt::SpriteRenderer>()) {
        const vt::Rect b = r->WorldBounds();
        // The first sprite replaces the unit box instead of growing it, so an object smaller than
        // one unit still gets a tight frame.
        if (first) left = b.x, right = b.x + b.width, bottom = b.y, top = b.y + b.height;
        left = std::min(left, b.x), right = std::max(right, b.x + b.width);
        bottom = std::min(bottom, b.y), top = std::max(top, b.y + b.height);
        first = false;
    }
    left -= m_Margin, right += m_Margin, bottom -= m_Margin, top += m_Margin;
    // Five points for four corners: the first is repeated to close the outline.
    line->SetPositions(
        {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}, {left, bottom, 0}});
}

}  // namespace vantrel
