// The back key (Escape on the desktop): each press goes to the topmost shown screen below this object
// that takes it (its No, Close or Back), and the screens beneath it never see it.
#pragma once

#include "platform/component.h"

namespace vantrel {

class UIBackKey : public vt::Behaviour<UIBackKey> {
public:
    void Update() override;
    // Hands one press to the screens, topmost first; returns whether one took it.
    bool OnBackKey();
};

}  // namespace vantrel
