// The skin preview: a copy of the skin's bow stands on a stage away from the level, seen by a camera of
// its own, and draws and shoots its arrow in a loop (1 s wait, 1 s pull, 1 s after the shot) until the
// player goes back. The popup's screen lies over the rest of the UI, which is hidden while it shows.
#pragma once

#include <vector>

#include "platform/routine.h"
#include "ui/ui_screen.h"

namespace vt {
class CanvasGroup;
class GameObject;
class LineRenderer;
}  // namespace vt

namespace vantrel {

class SkinPreviewPopup : public vt::Behaviour<SkinPreviewPopup, UIScreen> {
public:
    // Settings: where the bow stands and each arrow is spawned, and the two cameras.
    vt::Ref<vt::GameObject> m_BowTransformPoint;
    vt::Ref<vt::GameObject> m_ArrowTransformPoint;
    vt::Ref<vt::GameObject> m_PreviewCamera;
    vt::Ref<vt::GameObject> m_MainCamera;

    vt::Ref<vt::GameObject> m_Bow;
    vt::Ref<vt::GameObject> m_ArrowTemplate;
    vt::Ref<vt::GameObject> m_Arrow;
    static constexpr float m_ArrowShootSpeed = 20.0f;
    vt::Ref<vt::LineRenderer> m_BowString;

    // How much larger than in play the preview shows the bow and its arrows.
    static constexpr float kPreviewScale = 1.3f;
    // The x of the string's middle point at rest and fully drawn, in the bow's own units.
    static constexpr float kStringRest = -0.35f;
    static constexpr float kStringDrawn = -1.35f;

    // Puts a copy of this bow template on the stage (it does not aim), shows the popup over the UI, switches
    // to the preview camera and starts the loop. Showing again replaces the bow shown.
    void Show(const vt::GameObject& skinTemplate);
    // A fresh arrow at its spawn point, and the wait before it is drawn.
    void SetNewArrow();
    // Draws the arrow one unit back along its axis and the string with it, over 1 s.
    void StartArrowPull();
    void OnArrowPullComplete();
    void OnStringPull(float value);
    // Hides the popup, gives the view back to the main camera and ends the loop: no shot follows.
    void OnClickBack();

    bool isShowing() const { return m_Bow != nullptr; }

    // "BtnBack" goes back; so does the back key.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    bool OnBackKey() override;

private:
    vt::Routine ArrowRoutine();
    void HideCoveredUI(bool hide);

    // The UI drawn under the popup, faded out while it shows, with the alpha each had.
    struct Covered {
        vt::Ref<vt::CanvasGroup> group;
        float alpha = 1.0f;
    };
    std::vector<Covered> mCovered;
};

}  // namespace vantrel
