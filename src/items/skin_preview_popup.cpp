#include "items/skin_preview_popup.h"

#include "bow/arrow.h"
#include "bow/bow_arrow_controller.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/line_renderer.h"
#include "platform/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "ui/ui_item.h"

namespace vantrel {
namespace {
constexpr float kArrowWait = 1.0f;
constexpr float kPullSeconds = 1.0f;
constexpr float kAfterShot = 1.0f;
}  // namespace

void SkinPreviewPopup::Show(const vt::GameObject& skinTemplate) {
    if (m_Bow) OnClickBack();
    if (!m_BowTransformPoint || !m_ArrowTransformPoint) {
        vt::Log::Error("The skin preview has no stage to put the bow on");
        return;
    }
    const vt::Transform& stand = m_BowTransformPoint->transform();
    vt::GameObject* bow = vt::Instantiate(skinTemplate, stand.position(), stand.rotation());
    if (!bow) return;
    bow->transform().SetLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
    m_Bow = bow;
    m_BowString = bow->GetComponentInChildren<vt::LineRenderer>();
    // The preview bow only plays its loop: without its controller it takes no aim from the pointer.
    if (auto* controller = bow->GetComponent<BowArrowController>()) {
        m_ArrowTemplate = controller->m_ArrowTemplate;
        vt::Destroy(controller);
    }
    if (!m_ArrowTemplate) vt::Log::Warning("The bow '" + skinTemplate.name + "' has no arrow to preview");

    gameObject()->SetActive(true);
    HideCoveredUI(true);
    if (m_PreviewCamera) m_PreviewCamera->SetActive(true);
    if (m_MainCamera) m_MainCamera->SetActive(false);
    SetNewArrow();
}

void SkinPreviewPopup::SetNewArrow() {
    if (!m_ArrowTemplate || !m_ArrowTransformPoint || !m_Bow) return;
    const vt::Transform& spawn = m_ArrowTransformPoint->transform();
    vt::GameObject* arrow = vt::Instantiate(*m_ArrowTemplate, spawn.position(), spawn.rotation());
    if (!arrow) return;
    // As much larger as the bow, from the arrow's own size in play.
    arrow->transform().SetLocalScale(m_ArrowTemplate->transform().localScale() * kPreviewScale);
    m_Arrow = arrow;
    StartCoroutine(ArrowRoutine());
}

vt::Routine SkinPreviewPopup::ArrowRoutine() {
    co_await vt::WaitForSeconds(kArrowWait);
    StartArrowPull();
}

void SkinPreviewPopup::StartArrowPull() {
    vt::GameObject* arrow = m_Arrow.get();
    if (!arrow) return;
    vt::Ref<SkinPreviewPopup> self(this);
    const vt::Vector3 from = arrow->transform().position();
    // The tween belongs to the arrow: an arrow destroyed mid-pull ends it, and no shot follows.
    vt::Tween::Move(arrow, from - arrow->transform().right(), kPullSeconds).OnComplete([self] {
        if (self) self->OnArrowPullComplete();
    });
    vt::Tween::Value(this, kStringRest, kStringDrawn, kPullSeconds, [self](float value) {
        if (self) self->OnStringPull(value);
    });
}

void SkinPreviewPopup::OnStringPull(float value) {
    vt::LineRenderer* string = m_BowString.get();
    if (!string || string->positionCount() < 2) return;
    vt::Vector3 middle = string->GetPosition(1);
    middle.x = value;
    string->SetPosition(1, middle);
}

void SkinPreviewPopup::OnArrowPullComplete() {
    // The string's tween ends in this frame too: stopped first, it cannot draw the string back after the
    // shot.
    vt::Tween::Cancel(this);
    if (vt::GameObject* arrow = m_Arrow.get())
        if (Arrow* flight = arrow->GetComponent<Arrow>())
            flight->ShootArrow(arrow->transform().right(), m_ArrowShootSpeed);
    OnStringPull(kStringRest);
    Invoke("SetNewArrow", kAfterShot, [this] { SetNewArrow(); });
}

void SkinPreviewPopup::OnClickBack() {
    gameObject()->SetActive(false);
    HideCoveredUI(false);
    if (m_MainCamera) m_MainCamera->SetActive(true);
    if (m_PreviewCamera) m_PreviewCamera->SetActive(false);
    if (m_Bow) vt::Destroy(m_Bow.get());
    if (m_Arrow) vt::Destroy(m_Arrow.get());
    CancelInvoke("SetNewArrow");
    // The string's pull ends with the bow it drew.
    vt::Tween::Cancel(this);
    m_Bow = nullptr;
    m_Arrow = nullptr;
    m_BowString = nullptr;
    m_ArrowTemplate = nullptr;
}

void SkinPreviewPopup::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    if (item->gameObject()->name == "BtnBack") OnClickBack();
}

bool SkinPreviewPopup::OnBackKey() {
    OnClickBack();
    return true;
}

void SkinPreviewPopup::HideCoveredUI(bool hide) {
    if (!hide) {
        for (const Covered& covered : mCovered)
            if (covered.group) covered.group->alpha = covered.alpha;
        mCovered.clear();
        return;
    }
    const vt::Transform* parent = transform().parent();
    if (!parent || !mCovered.empty()) return;
    // The stage shows through where the popup draws nothing, so the screens beneath it are faded out.
    for (int i = 0; i < parent->childCount(); ++i) {
        vt::GameObject* sibling = parent->GetChild(i)->gameObject();
        if (sibling == gameObject() || !sibling->activeSelf()) continue;
        auto* group = sibling->GetComponent<vt::CanvasGroup>();
        if (!group) group = sibling->AddComponent<vt::CanvasGroup>();
        mCovered.push_back({group, group->alpha});
        group->alpha = 0.0f;
    }
}

}  // namespace vantrel
