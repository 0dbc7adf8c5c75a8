#include "ui/screens/ui_options_v2.h"

#include "platform/game_object.h"

namespace vantrel {

// The sliders, the home path and the store path come with the settings screen itself.
void UIOptionsV2::SetVisibility(bool isVisible) { UIScreen::SetVisibility(isVisible); }

void UIOptionsV2::OnUIScreenVisibilityChange() {
    UIScreen::OnUIScreenVisibilityChange();
    if (m_Panel) m_Panel->SetActive(_Visible);
}

void UIOptionsV2::OnClickBack() {
    SetVisibility(false);
    if (OnBackCallback) OnBackCallback();
}

void UIOptionsV2::OnClickStore() {}
void UIOptionsV2::OnClickHome() {}
void UIOptionsV2::OnMusicSliderChange() {}
void UIOptionsV2::OnSfxSliderChange() {}
void UIOptionsV2::OnSkinSelectionComplete() {}

void UIOptionsV2::ShowHomeButton(bool show) {
    if (m_HomeButton) m_HomeButton->SetActive(show);
}

void UIOptionsV2::ShowBackButton(bool show) {
    if (m_BackButton) m_BackButton->SetActive(show);
}

}  // namespace vantrel
