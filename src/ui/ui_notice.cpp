/*
 * Shows a line by switching the label's drawing, while the object itself stays as it is.
 */
#include "ui/ui_notice.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace vantrel {

void UINotice::Awake() {
    m_Text = GetComponent<vt::Text>();
    if (m_Text) m_Text->SetEnabled(false);
}

void UINotice::Show(const std::string& line) {
    if (!m_Text) return;
    m_Text->text = line;
    m_Text->SetEnabled(true);
}

// An enabled label under an inactive parent does not count as shown.
bool UINotice::IsShown() const { return m_Text && m_Text->enabled() && gameObject()->activeInHierarchy(); }

const std::string& UINotice::line() const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string none;
    return m_Text ? m_Text->text : none;
}

void UINotice::OnDisable() {
    if (m_Text) m_Text->SetEnabled(false);
}

}  // namespace vantrel
