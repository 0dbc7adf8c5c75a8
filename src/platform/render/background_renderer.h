// A backdrop: a quad with a replaceable material, either filling the camera's whole view (always behind
// everything else) or covering a rectangle of the world at the object's depth.
#pragma once

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace vt {

class BackgroundRenderer : public Behaviour<BackgroundRenderer, Renderer> {
public:
    BackgroundRenderer() { sortingOrder = -1000; }

    // True: fills the view; false: covers worldRect, offset by the object's position.
    bool fillView = true;
    Rect worldRect{-5, -5, 10, 10};

    const Material& material() const { return mMaterial; }
    void SetMaterial(Material m) { mMaterial = std::move(m); }

    bool Prepare(const RenderView& view, RenderSlot& slot) override;
    void Emit(const RenderView& view, DrawStream& stream) override;

private:
    Material mMaterial;
};

}  // namespace vt
