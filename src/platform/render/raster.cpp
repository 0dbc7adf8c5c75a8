/*
 * Draws antialiased vector shapes into a bitmap on the CPU. A Shape pairs a signed distance
 * function, negative inside and positive outside, with a box that limits which pixels are visited;
 * the combining methods build new shapes by wrapping the functions of others. Fill, Stroke and
 * Shadow each turn distance into coverage and pass it to Paint, which blends the colour into the
 * bitmap. Shapes and paints use design units, and mScale converts these to pixels. Bitmap colours
 * are premultiplied by alpha until PixelAt or CopyTo divides it out again.
 */
#include "platform/render/raster.h"

#include <cmath>

namespace vt {
namespace {
float Len(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Rect BoxUnion(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
Rect BoxIntersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not overlap give zero size instead of a negative one: spans 0..2 and 5..7 give
    // x = 5 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
Rect Inflate(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Angles are drawn as on screen: counter-clockwise with y up, while the bitmap's y runs down.
Vector2 OnCircle(Vector2 c, float radius, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    // Subtracting the sine makes 90 degrees the top of the circle, at c.y - radius.
    return {c.x + std::cos(a) * radius, c.y - std::sin(a) * radius};
}

float SmoothStep(float e0, float e1, float x) {
    // Needs e0 below e1, since equal edges would divide by zero; Shadow guarantees this with its
    // minimum blur.
    float t = Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
}  // namespace

Shape Shape::Circle(Vector2 c, float r) {
    return {[c, r](Vector2 p) { return Len(p - c) - r; }, {c.x - r, c.y - r, 2 * r, 2 * r}};
}

Shape Shape::Ellipse(Vector2 c, Vector2 radii) {
    // A close approximation of the true distance, exact on the axes and good enough for an edge.
    return {[c, radii](Vector2 p) {
                // With radii 4 and 2, a point 6 to the right of the centre has k0 = 1.5 and k1 =
                // 0.375, giving 1.5 * 0.5 / 0.375 = 2, the true distance.
                Vector2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
                float k0 = Len(q);
                Vector2 q2{q.x / radii.x, q.y / radii.y};
                float k1 = Len(q2);
                // At the centre k1 is zero, and the nearest edge is the smaller radius away.
                return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
            },
            {c.x - radii.x, c.y - radii.y, 2 * radii.x, 2 * radii.y}};
}

Shape Shape::Ring(Vector2 c, float r, float thickness) {
    float h = thickness * 0.5f;
    // Measures from the middle line of the band: radius 10 with thickness 4 covers 8 to 12.
    return {[c, r, h](Vector2 p) { return std::fabs(Len(p - c) - r) - h; },
            Inflate({c.x - r, c.y - r, 2 * r, 2 * r}, h)};
}

Shape Shape::Arc(Vector2 c, float r, float thickness, float start, float sweep) {
    float h = thickness * 0.5f;
    // A negative sweep becomes the same arc walked the other way: start 90, sweep -30 turns into
    // start 60, sweep 30.
    if (sweep < 0) {
        start += sweep;
        sweep = -sweep;
    }
    Vector2 e0 = OnCircle(c, r, start), e1 = OnCircle(c, r, start + sweep);
    return {[=](Vector2 p) {
                Vector2 d = p - c;
                float a = std::atan2(-d.y, d.x) * Mathf::Rad2Deg;
                // Measuring the angle from start lets an arc cross 0 degrees: with start 350 and
                // sweep 40, a point at 10 degrees is 20 along and so inside.
                float off = Mathf::Repeat360(a - start);
                if (off <= sweep) return std::fabs(Len(d) - r) - h;
                // Past either end the nearest end point counts, which gives the arc round caps.
                return std::min(Len(p - e0), Len(p - e1)) - h;
            },
            Inflate({c.x - r, c.y - r, 2 * r, 2 * r}, h)};
}

Shape Shape::RoundedRect(const Rect& rect, float radius) {
    Vector2 c = rect.center();
    Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    // The radius cannot exceed half the shorter side: a 10 by 4 box with radius 5 gets 2 and
    // becomes a pill.
    radius = std::min({radius, half.x, half.y});
    return {[c, half, radius](Vector2 p) {
                // qx and qy measure how far the point lies beyond the inner box that joins the
                // corner centres. With half size 10 by 5 and radius 2, a point 13 to the right has
                // qx = 5 and qy = -3, so the result is 5 - 2 = 3.
                float qx = std::fabs(p.x - c.x) - (half.x - radius),
                      qy = std::fabs(p.y - c.y) - (half.y - radius);
                float outside = Len({std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            rect};
}

Shape Shape::Polygon(std::vector<Vector2> pts) {
    Rect box{};
    if (!pts.empty()) {
        float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
        for (Vector2 v : pts) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    // Combining methods copy the distance function, so the points are shared instead of duplicated
    // with each copy.
    auto shared = std::make_shared<std::vector<Vector2>>(std::move(pts));
    return {[shared](Vector2 p) {
                const auto& v = *shared;
                const size_t n = v.size();
                // Fewer than three points enclose nothing; the huge distance keeps every pixel
                // uncovered.
                if (n < 3) return 1e9f;
                float d = Vector2::Dot(p - v[0], p - v[0]);
                float s = 1.0f;
                // j trails i by one and starts at the last point, so the closing edge is handled
                // first.
                for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    Vector2 e = v[j] - v[i], w = p - v[i];
                    // Clamping keeps the nearest point on the edge itself, not on the line beyond
                    // it. Squared distances are compared, and the root is taken once at the end.
                    Vector2 b = w - e * Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
                    d = std::min(d, Vector2::Dot(b, b));
                    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                    // The sign flips each time an edge crosses a horizontal ray from p, so an odd
                    // number of crossings means inside, for either winding and for concave
                    // outlines. Using >= at one end and < at the other stops a shared corner from
                    // counting twice.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            box};
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float r) {
    Rect box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::fabs(a.x - b.x) + 2 * r,
             std::fabs(a.y - b.y) + 2 * r};
    return {[a, b, r](Vector2 p) {
                Vector2 pa = p - a, ba = b - a;
                // The lower limit on the divisor turns a capsule whose ends coincide into a
                // circle.
                float h = Mathf::Clamp01(Vector2::Dot(pa, ba) / std::max(Vector2::Dot(ba, ba), 1e-9f));
                return Len(pa - ba * h) - r;
            },
            box};
}

Shape Shape::Star(Vector2 c, float outer, float inner, int points, float rotation) {
    std::vector<Vector2> pts;
    // Tips and notches alternate: 5 points make 10 corners 36 degrees apart, with the first tip at
    // the given rotation.
    for (int i = 0; i < points * 2; ++i)
        pts.push_back(OnCircle(c, i % 2 == 0 ? outer : inner,
                               rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    return Polygon(std::move(pts));
}

Shape Shape::Union(const Shape& o) const {
    auto a = distance, b = o.distance;
    // The nearer shape wins. The functions are captured by copy, so the result does not depend on
    // either operand staying alive.
    return {[a, b](Vector2 p) { return std::min(a(p), b(p)); }, BoxUnion(bounds, o.bounds)};
}
Shape Shape::Intersect(const Shape& o) const {
    auto a = distance, b = o.distance;
    // A point must be inside both shapes, so the larger distance decides.
    return {[a, b](Vector2 p) { return std::max(a(p), b(p)); }, BoxIntersect(bounds, o.bounds)};
}
Shape Shape::Subtract(const Shape& o) const {
    auto a = distance, b = o.distance;
    // Negating b swaps its inside and outside. Cutting can only remove area, so the first shape's
    // box still encloses the result.
    return {[a, b](Vector2 p) { return std::max(a(p), -b(p)); }, bounds};
}
Shape Shape::Grow(float amount) const {
    auto a = distance;
    // A negative amount shrinks the shape, and the old box still encloses it.
    return {[a, amount](Vector2 p) { return a(p) - amount; }, Inflate(bounds, std::max(amount, 0.0f))};
}
Shape Shape::Offset(Vector2 by) const {
    auto a = distance;
    return {[a, by](Vector2 p) { return a(p - by); },
            {bounds.x + by.x, bounds.y + by.y, bounds.width, bounds.height}};
}

Color Paint::At(Vector2 p) const {
    switch (kind) {
        case Kind::Solid:
            return from;
        case Kind::Linear: {
            Vector2 d = p1 - p0;
            // Projects p onto the line from p0 to p1: from (0, 0) to (10, 0), the point (5, 3)
            // gives 50 / 100 = 0.5. The floor avoids a zero divisor when the ends coincide.
            float t = Vector2::Dot(p - p0, d) / std::max(Vector2::Dot(d, d), 1e-9f);
            return Color::Lerp(from, to, t);
        }
        case Kind::Radial:
            return Color::Lerp(from, to, Len(p - p0) / std::max(radius, 1e-6f));
    }
    return from;
}

int Bitmap::PixelsFor(float designLength, float scale) {
    // Rounds up so the design is not cut off: 10.2 units at scale 2 need 21 pixels. Even a zero
    // length gets one pixel.
    return std::max(1, static_cast<int>(std::ceil(designLength * scale)));
}

Bitmap::Bitmap(float designWidth, float designHeight, float scale)
    : mWidth(PixelsFor(designWidth, scale)),
      mHeight(PixelsFor(designHeight, scale)),
      mScale(scale),
      mPixels(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), Color::clear()) {}

template <class CoverageFn>
void Bitmap::Paint(const Rect& bounds, const CoverageFn& coverage, const vt::Paint& paint, float opacity) {
    // Pixels whose centres may be touched: the shape's box plus a pixel for the soft edge.
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x * mScale)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(bounds.y * mScale)) - 1);
    int x1 = std::min(mWidth, static_cast<int>(std::ceil((bounds.x + bounds.width) * mScale)) + 1);
    int y1 = std::min(mHeight, static_cast<int>(std::ceil((bounds.y + bounds.height) * mScale)) + 1);
    const float inv = 1.0f / mScale;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Samples at the pixel's centre: at scale 2, pixel 0 is sampled at 0.25 units.
            Vector2 p{(static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv};
            float cov = coverage(p) * opacity;
            if (cov <= 0.0f) continue;
            Color c = paint.At(p);
            float a = Mathf::Clamp01(c.a * cov);
            Color& d = mPixels[static_cast<size_t>(y) * mWidth + x];
            float k = 1.0f - a;
            // Premultiplied "over" blending: half-opaque white on an empty pixel stores 0.5 in
            // every channel, and a second coat raises alpha to 0.5 + 0.5 * 0.5 = 0.75.
            d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
        }
}

void Bitmap::Fill(const Shape& shape, const vt::Paint& paint, float opacity) {
    const float s = mScale;
    // Scaling turns the distance into pixels. An edge through the pixel's centre gives 0.5; half a
    // pixel further in gives 1, and half a pixel out gives 0.
    Paint(
        shape.bounds, [&](Vector2 p) { return Mathf::Clamp01(0.5f - shape.distance(p) * s); }, paint,
        opacity);
}

void Bitmap::Stroke(const Shape& shape, float width, const vt::Paint& paint) {
    const float s = mScale, h = width * 0.5f;
    // The line is centred on the outline, so half its width falls outside the shape and the box
    // must grow by that much.
    Paint(
        Inflate(shape.bounds, h),
        [&](Vector2 p) { return Mathf::Clamp01(0.5f - (std::fabs(shape.distance(p)) - h) * s); }, paint,
        1.0f);
}

void Bitmap::Shadow(const Shape& shape, Vector2 offset, float blur, Color color) {
    Rect b = Inflate(
        {shape.bounds.x + offset.x, shape.bounds.y + offset.y, shape.bounds.width, shape.bounds.height},
        blur);
    // Even a shadow with no blur keeps a soft edge one pixel wide in total.
    blur = std::max(blur, 0.5f / mScale);
    // The shape is moved by sampling it at p - offset. The shadow is full at blur inside the edge,
    // half at the edge and gone at blur outside.
    Paint(
        b, [&](Vector2 p) { return 1.0f - SmoothStep(-blur, blur, shape.distance(p - offset)); },
        vt::Paint::Solid(color), 1.0f);
}

Color Bitmap::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return Color::clear();
    const Color& p = mPixels[static_cast<size_t>(y) * mWidth + x];
    // An empty pixel has no colour to recover, and dividing by its alpha would fail.
    if (p.a <= 0.0f) return Color::clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Bitmap::CopyTo(Texture& t) const {
    t.width = mWidth;
    t.height = mHeight;
    t.pixels.resize(mPixels.size());
    // Adding 0.5 rounds to the nearest value, so 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < mPixels.size(); ++i) {
        const Color& p = mPixels[i];
        float inv = p.a > 0 ? 1.0f / p.a : 0.0f;
        t.pixels[i] = byte(p.r * inv) | (byte(p.g * inv) << 8) | (byte(p.b * inv) << 16) | (byte(p.a) << 24);
    }
    // Transparent pixels next to the art take its colour (alpha stays zero), so that filtering when the
    // texture is scaled or turned does not pull a dark or white fringe into the edges.
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * mWidth + x;
            if (mPixels[i].a > 0) continue;
            float r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= mWidth || ny >= mHeight) continue;
                    // Reads the bitmap and not the texture being written, so colour spreads
                    // exactly one pixel whatever the scan order.
                    const Color& q = mPixels[static_cast<size_t>(ny) * mWidth + nx];
                    if (q.a <= 0) continue;
                    r += q.r / q.a, g += q.g / q.a, b += q.b / q.a, n += 1;
                }
            // No alpha byte is set, so the pixel stays invisible; without coloured neighbours it
            // becomes transparent white.
            t.pixels[i] = n > 0 ? byte(r / n) | (byte(g / n) << 8) | (byte(b / n) << 16) : 0x00ffffffu;
        }
    ++t.version;
}

TexturePtr Bitmap::ToTexture(const std::string& name) const {
    auto t = std::make_shared<Texture>();
    t->name = name;
    CopyTo(*t);
    // Replaces the count left by CopyTo, so a new texture starts at version 1.
    t->version = 1;
    return t;
}

}  // namespace vt
