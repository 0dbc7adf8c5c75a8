// A UI drawing context that only counts its calls, so a benchmark's figure is the canvas pass and not a
// renderer.
#pragma once

#include "platform/render/ui_draw.h"

namespace bench {

struct CountingContext final : vt::UIDrawContext {
    long long calls = 0;
    void DrawImage(const vt::ImageDraw&) override { ++calls; }
    void DrawText(std::string_view, const vt::Rect&, const vt::TextStyle&) override { ++calls; }
    void PushClip(const vt::Rect&) override { ++calls; }
    void PopClip() override { ++calls; }
};

}  // namespace bench
