// The switch that lets the event system raycast a canvas.
#pragma once

#include "platform/component.h"

namespace vt {

// Lets the event system raycast a canvas; while it is disabled (or missing) the canvas gets no pointer
// events.
class CanvasRaycaster final : public Behaviour<CanvasRaycaster> {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vt
