// The settings screen's "Left-handed" row: a caption and a switch bound to the stored setting.
#pragma once

namespace vt {
class Toggle;
class Transform;
}  // namespace vt

namespace vantrel {

// Builds the row on the settings card at height y; the switch shows the stored setting each time the
// screen opens and stores every change at once (it takes effect at the next level built).
vt::Toggle* LeftHandedRow(vt::Transform& card, float y);

}  // namespace vantrel
