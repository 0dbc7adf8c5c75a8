/*
 * Keeps one preference as the source of the text size. Stored checks it against kSizes, Next
 * writes the following size and applies it, and the button shows the result as its caption.
 */
#include "ui/text_size.h"

#include <iterator>
#include <string>

#include "platform/prefs.h"
#include "platform/ui/text.h"

namespace vantrel {
namespace text_size {

int Stored() {
    const int stored = vt::Prefs::GetInt(kKey, 100);
    for (int size : kSizes)
        if (size == stored) return size;
    return 100;
}

void ApplyStored() { vt::Text::SetScale(static_cast<float>(Stored()) / 100.0f); }

int Next() {
    const int current = Stored();
    // Starts at the first size and the loop skips the last, so 150 finds no successor and wraps;
    // 125 becomes 150.
    int next = kSizes[0];
    for (size_t i = 0; i + 1 < std::size(kSizes); ++i)
        if (kSizes[i] == current) next = kSizes[i + 1];
    vt::Prefs::SetInt(kKey, next);
    ApplyStored();
    return next;
}

std::string Caption(int percent) { return "Text size: " + std::to_string(percent) + " %"; }

}  // namespace text_size

void UITextSizeButton::OnEnable() {
    UIButton::OnEnable();
    ShowSize(text_size::Stored());
}

void UITextSizeButton::OnPointerClick(const vt::PointerEventData* eventData) {
    // Checked here too, because the base class checks only after the size would have changed.
    if (pState() != State::INTERACTIVE) return;
    ShowSize(text_size::Next());
    UIButton::OnPointerClick(eventData);
}

void UITextSizeButton::ShowSize(int percent) {
    if (m_Caption) m_Caption->text = text_size::Caption(percent);
}

}  // namespace vantrel
