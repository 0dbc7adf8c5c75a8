// The coins and power-up store as the power-up inventory sees it: a screen that can switch to its
// power-up tab. The store itself is built with the other screens, which sit above the power-ups.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UIStoreBase : public vt::Behaviour<UIStoreBase, UIScreen> {
public:
    virtual void ShowPowerUpStore() {}
};

}  // namespace vantrel
