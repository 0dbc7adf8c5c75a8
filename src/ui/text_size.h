// The player's text-size setting: every label drawn at 100 %, 125 % or 150 %, kept in the preference
// store and applied at once.
#pragma once

#include <string>

#include "ui/ui_button.h"

namespace vt {
class Text;
}

namespace vantrel {

namespace text_size {
inline constexpr const char* kKey = "TextScale";
inline constexpr int kSizes[] = {100, 125, 150};

// The stored size in percent; anything other than one of the sizes reads as 100.
int Stored();
// Applies the stored size to every label.
void ApplyStored();
// Stores and applies the size after the current one (150 goes back to 100); returns it.
int Next();
// The caption of the settings button for a size: "Text size: 125 %".
std::string Caption(int percent);
}  // namespace text_size

// The settings button that steps through the sizes; its caption names the size in use.
class UITextSizeButton : public vt::Behaviour<UITextSizeButton, UIButton> {
public:
    vt::Ref<vt::Text> m_Caption;

    void OnEnable() override;
    void OnPointerClick(const vt::PointerEventData* eventData) override;

private:
    void ShowSize(int percent);
};

}  // namespace vantrel
