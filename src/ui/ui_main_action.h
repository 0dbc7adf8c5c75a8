// Marks a screen's main action (Play, Next, OK): where keyboard focus starts when the screen opens.
#pragma once

#include "platform/component.h"

namespace vantrel {

class UIMainAction : public vt::Behaviour<UIMainAction> {};

}  // namespace vantrel
