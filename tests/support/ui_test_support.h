// Test helpers for the user-interface controls: an engine with the event system over a 1280 x 720 screen,
// pointer gestures driven frame by frame, a drawing context that records what it is told, and a
// component that records the pointer events it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render/ui_draw.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"

namespace uitest {

inline constexpr float kFrame = 1.0f / 60.0f;

// Everything a canvas asked to draw, in order.
struct RecordingContext final : vt::UIDrawContext {
    struct Call {
        enum Kind { Image, Text, PushClip, PopClip } kind;
        vt::ImageDraw image;
        std::string text;
        vt::Rect rect;  // the text's or the clip's rect
        vt::TextStyle style;
    };
    std::vector<Call> calls;

    void DrawImage(const vt::ImageDraw& image) override {
        calls.push_back({Call::Image, image, {}, image.rect, {}});
    }
    void DrawText(std::string_view utf8, const vt::Rect& rect, const vt::TextStyle& style) override {
        calls.push_back({Call::Text, {}, std::string(utf8), rect, style});
    }
    void PushClip(const vt::Rect& rect) override { calls.push_back({Call::PushClip, {}, {}, rect, {}}); }
    void PopClip() override { calls.push_back({Call::PopClip, {}, {}, {}, {}}); }

    std::vector<Call> Images() const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == Call::Image) out.push_back(c);
        return out;
    }
};

// Records the pointer events that reach its object, as "Kind" strings.
class PointerLog : public vt::Behaviour<PointerLog>,
                   public vt::IPointerEnterHandler,
                   public vt::IPointerExitHandler,
                   public vt::IPointerDownHandler,
                   public vt::IPointerUpHandler,
                   public vt::IPointerClickHandler,
                   public vt::IBeginDragHandler,
                   public vt::IDragHandler,
                   public vt::IEndDragHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void OnPointerEnter(const vt::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const vt::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(const vt::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const vt::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const vt::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const vt::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const vt::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const vt::PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const std::string& kind) {
        if (journal) journal->push_back(label.empty() ? kind : label + "." + kind);
    }
};

// An engine with the event system, a 1280 x 720 screen (canvas scale 1: canvas units are pixels, and the
// canvas's centre is at (640, 360)) and one canvas.
class UITest : public ::testing::Test {
protected:
    UITest() {
        vt::Screen::SetSize(1280, 720);
        events = &engine.AddModule<vt::UIEventSystem>();
        canvas = vt::CreateCanvas(engine.scene(), "Canvas");
    }
    ~UITest() override { vt::Screen::SetSize(1280, 720); }

    vt::Transform& root() { return canvas->transform(); }
    // A screen point from canvas-centred coordinates (what anchoredPosition means under the canvas).
    static vt::Vector2 At(float x, float y) { return {640.0f + x, 360.0f + y}; }

    void Step(int frames = 1) { engine.StepFrames(frames, kFrame); }
    void Down(vt::Vector2 p) {
        vt::Input::InjectPointerDown(p);
        Step();
    }
    void Move(vt::Vector2 p) {
        vt::Input::InjectPointerMove(p);
        Step();
    }
    void Up(vt::Vector2 p) {
        vt::Input::InjectPointerUp(p);
        Step();
    }
    void Tap(vt::Vector2 p) {
        Down(p);
        Up(p);
    }
    // Down at from, then equal steps to to, one frame each, then up there.
    void Drag(vt::Vector2 from, vt::Vector2 to, int steps = 5, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        if (release) Up(to);
    }

    PointerLog* Log(vt::GameObject* go, std::string label) {
        auto* log = go->AddComponent<PointerLog>();
        log->journal = &journal;
        log->label = std::move(label);
        return log;
    }

    vt::Engine engine;
    vt::UIEventSystem* events = nullptr;
    vt::Canvas* canvas = nullptr;
    std::vector<std::string> journal;
};

}  // namespace uitest
