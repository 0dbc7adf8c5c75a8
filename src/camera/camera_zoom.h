// A level's opening zoom: from a wide view to the playing size, then the pinch (touch) or the wheel.
#pragma once

#include "camera/finger_pinch_gesture.h"
#include "platform/component.h"
#include "platform/object.h"

namespace vantrel {

class CameraZoom : public vt::Behaviour<CameraZoom> {
public:
    float m_StartSize = 14.5f;
    float m_EndSize = 7.5f;
    float m_ZoomInSize = 7.5f;    // most zoomed in the player may go
    float m_ZoomOutSize = 14.5f;  // most zoomed out
    vt::Ref<FingerPinchGesture> m_FingerPinchGesture;

    static constexpr float kZoomSeconds = 1.5f;
    static constexpr float kWheelStep = 0.5f;  // camera size per wheel notch

    template <class F>
    void Fields(F& f) {
        f.Field("m_StartSize", m_StartSize);
        f.Field("m_EndSize", m_EndSize);
        f.Field("m_ZoomInSize", m_ZoomInSize);
        f.Field("m_ZoomOutSize", m_ZoomOutSize);
        f.Component("m_FingerPinchGesture", m_FingerPinchGesture);
    }

    void Start() override;
    void Update() override;

    bool zoomDone() const { return mDone; }

private:
    bool mDone = false;
};

// Registers the camera folder's components for content.
void RegisterCameraComponents();

}  // namespace vantrel
