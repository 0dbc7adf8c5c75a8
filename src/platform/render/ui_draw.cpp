/*
 * Holds the process-wide list of UI draw callbacks, kept sorted as layers are added so that
 * DrawAll can simply walk it, and the pointer to the current text metrics.
 */
#include "platform/render/ui_draw.h"

#include <algorithm>
#include <vector>

#include "platform/internal/reset_parts.h"

namespace vt {
namespace {
struct Layer {
    int order;
    int handle;
    UIDrawLayers::DrawFn fn;
};
std::vector<Layer>& Layers() {
    static std::vector<Layer> layers;
    return layers;
}
int gNextHandle = 0;
TextMetrics* gMetrics = nullptr;
}  // namespace

int UIDrawLayers::Add(int order, DrawFn fn) {
    auto& layers = Layers();
    int handle = ++gNextHandle;
    // Finds the place after all layers of equal order, so equals draw in the order they were
    // added: adding 10 to 5, 10, 20 puts it between the old 10 and 20.
    auto at = std::upper_bound(layers.begin(), layers.end(), order,
                               [](int o, const Layer& l) { return o < l.order; });
    layers.insert(at, Layer{order, handle, std::move(fn)});
    return handle;
}

void UIDrawLayers::Remove(int handle) {
    std::erase_if(Layers(), [handle](const Layer& l) { return l.handle == handle; });
}

void UIDrawLayers::DrawAll(UIDrawContext& ctx) {
    for (const Layer& l : Layers()) l.fn(ctx);
}

// Handles keep counting, so removing an old handle never removes a new layer.
void detail::ResetUIDrawLayers() { Layers().clear(); }

void UIDrawLayers::SetTextMetrics(TextMetrics* metrics) { gMetrics = metrics; }
TextMetrics* UIDrawLayers::textMetrics() { return gMetrics; }

}  // namespace vt
