// The small screens of the gameplay scene that no other screen opens: the older on/off settings dialog,
// the tap-to-start screen and the share dialog. Each starts hidden.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UIGameStart;
class UIOptions;
class UISocialShareDb;

struct SmallDialogs {
    UIOptions* options = nullptr;
    UIGameStart* gameStart = nullptr;
    UISocialShareDb* socialShare = nullptr;
};

SmallDialogs BuildSmallDialogs(vt::Transform& canvas);

}  // namespace vantrel
