// The game-over screen: why the level was lost, with restart, quit and (from the second failure) skip.
#pragma once

#include "ui/ui_base.h"

namespace vantrel {

class UIGameOver : public vt::Behaviour<UIGameOver, UIBase> {
public:
    bool mShowSkipLevel = false;
    void ShowSkipLevel(bool show) { mShowSkipLevel = show; }
};

}  // namespace vantrel
