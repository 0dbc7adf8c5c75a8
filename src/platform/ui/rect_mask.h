// Clipping of a subtree of user-interface objects to one object's rect.
#pragma once

#include "platform/component.h"

namespace vt {

// Clips everything drawn below this object to its rect, and lets the pointer reach it only inside.
class RectMask final : public Behaviour<RectMask> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vt
