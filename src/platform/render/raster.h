// The CPU painter that the sprite factory draws the game's art with: anti-aliased shapes from signed
// distances (circles, rings, arcs, rounded rectangles, polygons, capsules and their unions and cuts),
// filled with solid colours or linear and radial gradients, outlined, and given soft shadows and glows.
//
// Shapes are described in design units; a bitmap paints them at its scale (pixels per design unit), so
// the same art is sharp at every screen size. Coverage is the part of each pixel inside the edge,
// estimated from the distance to it, which gives a smooth one-pixel edge at any scale.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"

namespace vt {

// A region given by its signed distance (negative inside, in design units) and the box that holds it.
struct Shape {
    std::function<float(Vector2)> distance;
    Rect bounds;

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    static Shape Ring(Vector2 centre, float radius, float thickness);
    // A band along a circle from startDegrees, sweeping counter-clockwise (y up), with round ends.
    static Shape Arc(Vector2 centre, float radius, float thickness, float startDegrees, float sweepDegrees);
    static Shape RoundedRect(const Rect& rect, float cornerRadius);
    static Shape Polygon(std::vector<Vector2> points);
    static Shape Capsule(Vector2 a, Vector2 b, float radius);
    static Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points,
                      float rotationDegrees = 90);

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    // Grows (positive) or shrinks the shape by a distance; growing also rounds its corners.
    Shape Grow(float amount) const;
    Shape Offset(Vector2 by) const;
};

// What a shape is filled with.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from = Color::white();
    Color to = Color::white();
    Vector2 p0, p1;    // linear: from at p0, to at p1
    float radius = 1;  // radial: from at p0, to at radius from it

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
    static Paint Linear(Vector2 p0, Color from, Vector2 p1, Color to) {
        return {Kind::Linear, from, to, p0, p1, 1};
    }
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {}, radius};
    }
    Color At(Vector2 p) const;
};

// A premultiplied RGBA canvas in design units (y down, like the texture it becomes).
class Bitmap {
public:
    Bitmap(float designWidth, float designHeight, float scale);
    // The pixel count a bitmap of this design length has at this scale (rounded up, at least 1).
    static int PixelsFor(float designLength, float scale);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    float scale() const { return mScale; }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // A line of the given width centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // A blurred copy of the shape (drop shadow, glow): blur is the soft edge's half-width, design units.
    void Shadow(const Shape& shape, Vector2 offset, float blur, Color color);

    // Straight-alpha pixel at (x, y) for tests.
    Color PixelAt(int x, int y) const;
    TexturePtr ToTexture(const std::string& name) const;
    // Writes into an existing texture (resized as needed), bumping its version.
    void CopyTo(Texture& texture) const;

private:
    template <class CoverageFn>
    void Paint(const Rect& bounds, const CoverageFn& coverage, const vt::Paint& paint, float opacity);

    int mWidth, mHeight;
    float mScale;
    std::vector<Color> mPixels;  // premultiplied
};

}  // namespace vt
