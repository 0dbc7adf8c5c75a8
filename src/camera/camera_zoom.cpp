#include "camera/camera_zoom.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_event_system.h"

namespace vantrel {

void CameraZoom::Start() {
    if (m_FingerPinchGesture) {
        m_FingerPinchGesture->SetEnabled(false);
        m_FingerPinchGesture->SetZoomRange(m_ZoomInSize, m_ZoomOutSize);
    }
    vt::Tween::Value(this, m_StartSize, m_EndSize, kZoomSeconds, [](float size) {
        if (vt::Camera* camera = vt::Camera::main()) camera->orthographicSize = size;
    }).OnComplete([this] {
        mDone = true;
        if (!m_FingerPinchGesture) return;
        if (vt::Application::isMobilePlatform())
            m_FingerPinchGesture->SetEnabled(true);
        else
            m_FingerPinchGesture->ReleaseGamePlayUI();  // no pinch, so no hint to wait for
    });
}

void CameraZoom::Update() {
    // On the desktop the wheel stands in for the pinch, within the same range, once the opening is over.
    if (!mDone || vt::Application::isMobilePlatform()) return;
    const float wheel = vt::Input::mouseScrollDelta();
    if (wheel == 0.0f) return;
    // A wheel turned over a screen (a scrolling list, a card over the level) is that screen's.
    if (vt::UIEventSystem::IsPointerOverUI()) return;
    vt::Camera* camera = vt::Camera::main();
    if (!camera) return;
    camera->orthographicSize =
        std::clamp(camera->orthographicSize - wheel * kWheelStep, m_ZoomInSize, m_ZoomOutSize);
}

void RegisterCameraComponents() {
    vt::ComponentRegistry::Register<CameraZoom>("CameraZoom");
    vt::ComponentRegistry::Register<FingerPinchGesture>("FingerPinchGesture");
}

}  // namespace vantrel
