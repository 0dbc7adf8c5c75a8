/*
 * Breaks a polygon outline into convex ShapePieces of 3 to 8 points. IsConvexCcw, EarClip and
 * AddConvex expect counter-clockwise input, which the sign of SignedArea reveals. EarClip handles
 * concave outlines and reports failure, while Hull yields a convex counter-clockwise outline that
 * AddConvex can take. Pieces are appended to the caller's list, and what it already holds is kept.
 */
#include "platform/physics/internal/polygon_decomposition.h"

#include <algorithm>

namespace vt::detail {

// Shoelace sum, positive for counter-clockwise: the unit square (0,0), (1,0), (1,1), (0,1) adds
// 0+1+1+0 and returns 1; reversed, it returns -1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Convex (all turns the same way, straight runs allowed) for a counter-clockwise outline.
bool IsConvexCcw(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        // The small negative limit lets a straight run pass when rounding bends it slightly
        // inwards.
        if (Cross(b - a, c - b) < -1e-7f) return false;
    }
    return true;
}

void AddPolygon(const Vector2* pts, int count, std::vector<ShapePiece>& out) {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Polygon;
    piece.count = count;
    // count is not checked here; callers must keep it within the piece's point array.
    for (int i = 0; i < count; ++i) piece.points[i] = pts[i];
    out.push_back(piece);
}

namespace {
bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Expects a counter-clockwise triangle. Points on an edge count as inside.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}
}  // namespace

// Cuts a simple counter-clockwise outline into triangles by clipping ears; false if it is not simple.
bool EarClip(std::vector<Vector2> poly, std::vector<ShapePiece>& out) {
    // Triangles are gathered apart so that a failure leaves out untouched.
    std::vector<ShapePiece> tris;
    // Each pass removes one corner or returns, so this is only a generous cap: 5 points need 2
    // passes and are allowed 33.
    size_t guard = poly.size() * poly.size() + 8;
    while (poly.size() > 3 && guard-- > 0) {
        size_t n = poly.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or straight
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                // The ear's own corners lie on its edges and would otherwise count as inside.
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                if (PointInTriangle(poly[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            Vector2 t[3] = {a, b, c};
            AddPolygon(t, 3, tris);
            // Dropping the tip b makes a and c neighbours. The scan must restart, because n and
            // the indices no longer fit.
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    if (poly.size() == 3) AddPolygon(poly.data(), 3, tris);
    out.insert(out.end(), tris.begin(), tris.end());
    return true;
}

// The convex hull (counter-clockwise), for outlines that cross themselves.
std::vector<Vector2> Hull(std::vector<Vector2> p) {
    std::sort(p.begin(), p.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // The lower and upper chains together never need more than twice the points.
    std::vector<Vector2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0.0f) --k;
        h[k++] = p[i];
    }
    // t keeps the upper chain from popping the finished lower one.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 1] - h[k - 2], p[i - 1] - h[k - 2]) <= 0.0f) --k;
        h[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point again, so that repeat is cut off.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// A convex counter-clockwise outline as pieces of at most 8 points (a fan around the first point).
void AddConvex(const std::vector<Vector2>& p, std::vector<ShapePiece>& out) {
    if (p.size() < 3) return;
    if (p.size() <= 8) {
        AddPolygon(p.data(), static_cast<int>(p.size()), out);
        return;
    }
    size_t start = 1;
    while (start + 1 < p.size()) {
        // Each piece is p[0] plus up to 7 consecutive points. Ten points give 0,1..7 and then
        // 0,7,8,9; starting again at end shares the edge 0-7 and leaves no gap.
        size_t end = std::min(start + 6, p.size() - 1);
        Vector2 pts[8];
        int n = 0;
        pts[n++] = p[0];
        for (size_t i = start; i <= end; ++i) pts[n++] = p[i];
        AddPolygon(pts, n, out);
        start = end;
    }
}

}  // namespace vt::detail
