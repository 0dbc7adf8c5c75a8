// The share dialog: "BtnFbShare" opens the share page in the browser on the desktop (a phone build hands
// sharing to its own platform). The screen skips the element set-up of its first frame: its look is
// whatever the scene built, and visibility only switches its panel.
#pragma once

#include <string>

#include "ui/ui_screen.h"

namespace vantrel {

class UISocialShareDb : public vt::Behaviour<UISocialShareDb, UIScreen> {
public:
    std::string m_ShareURL = "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fvantrel.example.com";

    void Start() override {}
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
};

}  // namespace vantrel
