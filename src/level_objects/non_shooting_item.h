// A forbidden object (a bird): hitting it with an arrow loses the level.
#pragma once

#include "platform/component.h"

namespace vantrel {

class NonShootingItem : public vt::Behaviour<NonShootingItem> {};

}  // namespace vantrel
