/*
 * Turns UI images, text and clips given in bottom-left pixels into textured quads and triangle
 * fans on the draw stream, whose y runs down from the top. An image is fitted to its rect first,
 * then goes out either as a radial fan or as a list of pieces that share one rotation. Text is
 * laid out by the text system and drawn as one quad per line. Clips form a stack of already
 * intersected rects, so only the top one is handed to the stream.
 */
#include "platform/render/ui_geometry.h"

#include <cmath>

#include "platform/render/renderer.h"
#include "platform/text/text_system.h"

namespace vt {
namespace {
// Rects that do not overlap give a zero width or height, never a negative one; CutPiece and the
// clip stack both rely on this.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The sprite's region as texture coordinates (v down).
Rect SpriteUV(const Sprite& s) {
    const float tw = static_cast<float>(s.texture->width), th = static_cast<float>(s.texture->height);
    return {s.region.x / tw, s.region.y / th, s.region.width / tw, s.region.height / th};
}

// Cuts a piece to the part of it that lies in keep (screen space), moving its texture coordinates along.
bool CutPiece(Rect& screen, Rect& uv, const Rect& keep) {
    // When nothing is left, screen and uv stay as they were and the caller drops the piece.
    Rect cut = Intersect(screen, keep);
    if (cut.width <= 0 || cut.height <= 0) return false;
    float u0 = uv.x + (cut.x - screen.x) / screen.width * uv.width;
    float u1 = uv.x + (cut.x + cut.width - screen.x) / screen.width * uv.width;
    // Screen y grows up, texture v grows down: the top of the piece is v = uv.y.
    float top = screen.y + screen.height;
    // Keeping the bottom 40 of a piece 100 high with v from 0 to 1 gives v0 = (100 - 40) / 100 =
    // 0.6 and v1 = 1, the lower part of the picture.
    float v0 = uv.y + (top - (cut.y + cut.height)) / screen.height * uv.height;
    float v1 = uv.y + (top - cut.y) / screen.height * uv.height;
    screen = cut;
    uv = {u0, v0, u1 - u0, v1 - v0};
    return true;
}
}  // namespace

StreamUIContext::StreamUIContext(DrawStream& stream, int screenHeight, TextSystem* text)
    : mStream(stream), mHeight(static_cast<float>(screenHeight)), mText(text) {}

void StreamUIContext::DrawImage(const ImageDraw& image) {
    // Counted before the early returns, so commandCount() includes images that draw nothing.
    ++mCommands;
    const Sprite* sprite = image.sprite && image.sprite->texture ? image.sprite : nullptr;
    // Turning away empty rects here also keeps the later divisions by the rect's width and height
    // from dividing by zero.
    if (image.tint.a <= 0.0f || image.rect.width <= 0 || image.rect.height <= 0) return;
    Rect rect = image.rect;
    Rect uv{0, 0, 1, 1};
    if (sprite) uv = SpriteUV(*sprite);
    if (sprite && image.preserveAspect && sprite->region.height > 0) {
        float aspect = sprite->region.width / sprite->region.height;
        // Shrinks the longer side and centres the result: a square region in a 200 by 100 rect has
        // aspect 1, so the width becomes 100 and x moves right by 50.
        if (rect.width / rect.height > aspect) {
            float w = rect.height * aspect;
            rect.x += (rect.width - w) * 0.5f;
            rect.width = w;
        } else {
            float h = rect.width / aspect;
            rect.y += (rect.height - h) * 0.5f;
            rect.height = h;
        }
    }
    // Taken after the aspect fit but before any fill cut, so a half-filled bar still turns about
    // the centre of the full image.
    const Vector2 pivot = rect.center();
    const float amount = Mathf::Clamp01(image.fillAmount);
    if (image.fill != FillMethod::None && amount <= 0.0f) return;
    // A partial radial fill ignores nine-slice borders; a full one falls through and is drawn as
    // ordinary pieces.
    if (image.fill == FillMethod::Radial360 && amount < 1.0f) {
        EmitRadial(image, rect, uv, pivot);
        return;
    }

    mPieces.clear();
    const bool sliced =
        image.sliced && sprite &&
        (sprite->border[0] > 0 || sprite->border[1] > 0 || sprite->border[2] > 0 || sprite->border[3] > 0);
    if (sliced) {
        // Borders keep their pixel size (scaled down when the rect is too small to hold them).
        const Sprite& s = *sprite;
        const float tw = static_cast<float>(s.texture->width), th = static_cast<float>(s.texture->height);
        float l = s.border[0], b = s.border[1], r = s.border[2], t = s.border[3];
        // Sprites made at a higher pixel scale than the screen show their borders at the design size.
        float k = s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f;
        // One factor serves both axes, so corners keep their proportions. With left and right
        // borders of 30 pixels in a rect 40 wide, fit is 40 / 60 and each side shrinks to about
        // 20. The 1e-3 floor covers an axis without borders.
        float fit = std::min(
            {1.0f, rect.width / std::max(1e-3f, (l + r) * k), rect.height / std::max(1e-3f, (b + t) * k)});
        // With 200 pixels per unit k is 0.5, so a border of 20 texels takes 10 screen pixels,
        // while the texture coordinates below still use the full 20.
        float sl = l * k * fit, sb = b * k * fit, sr = r * k * fit, st = t * k * fit;
        float xs[4] = {rect.x, rect.x + sl, rect.x + rect.width - sr, rect.x + rect.width};
        float ys[4] = {rect.y, rect.y + sb, rect.y + rect.height - st, rect.y + rect.height};
        float us[4] = {s.region.x / tw, (s.region.x + l) / tw, (s.region.x + s.region.width - r) / tw,
                       (s.region.x + s.region.width) / tw};
        // v runs down: bottom of the region is the largest v.
        float vs[4] = {(s.region.y + s.region.height) / th, (s.region.y + s.region.height - b) / th,
                       (s.region.y + t) / th, s.region.y / th};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                Rect sr2{xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]};
                if (sr2.width <= 0 || sr2.height <= 0) continue;
                // ys rises while vs falls, so the piece's top edge has the smaller v, vs[yi + 1],
                // and the uv height comes out positive.
                mPieces.push_back({sr2, Rect{us[xi], vs[yi + 1], us[xi + 1] - us[xi], vs[yi] - vs[yi + 1]}});
            }
    } else {
        mPieces.push_back({rect, uv});
    }

    if ((image.fill == FillMethod::Horizontal || image.fill == FillMethod::Vertical) && amount < 1.0f) {
        // The fill cuts the finished pieces instead of resizing the rect, so a sliced bar's
        // borders stay in place and are uncovered as the amount grows.
        Rect keep = rect;
        if (image.fill == FillMethod::Horizontal) {
            keep.width = rect.width * amount;
            if (image.fillFromEnd) keep.x = rect.x + rect.width - keep.width;
        } else {
            keep.height = rect.height * amount;
            if (image.fillFromEnd) keep.y = rect.y + rect.height - keep.height;
        }
        std::vector<Piece> kept;
        for (Piece p : mPieces)
            if (CutPiece(p.screen, p.uv, keep)) kept.push_back(p);
        mPieces.swap(kept);
    }
    EmitPieces(mPieces, sprite ? sprite->texture.get() : nullptr, image.tint, image.rotationDegrees, pivot);
}

void StreamUIContext::EmitPieces(const std::vector<Piece>& pieces, const Texture* texture, Color tint,
                                 float rotation, Vector2 pivot) {
    if (pieces.empty()) return;
    // Counter-clockwise on screen, as world rotations are.
    const float c = std::cos(rotation * Mathf::Deg2Rad), s = std::sin(rotation * Mathf::Deg2Rad);
    auto toStream = [&](float x, float y) {
        float dx = x - pivot.x, dy = y - pivot.y;
        float rx = pivot.x + dx * c - dy * s, ry = pivot.y + dx * s + dy * c;
        // The flip to top-left pixels comes after the rotation; flipping first would turn the
        // image the other way.
        return Vector2{rx, mHeight - ry};
    };
    mStream.Begin(texture);
    for (const Piece& p : pieces) {
        const Rect& r = p.screen;
        const Rect& t = p.uv;
        mStream.AddQuad(MakeVertex(toStream(r.x, r.y + r.height), tint, t.x, t.y),
                        MakeVertex(toStream(r.x + r.width, r.y + r.height), tint, t.x + t.width, t.y),
                        MakeVertex(toStream(r.x + r.width, r.y), tint, t.x + t.width, t.y + t.height),
                        MakeVertex(toStream(r.x, r.y), tint, t.x, t.y + t.height));
    }
}

void StreamUIContext::EmitRadial(const ImageDraw& image, const Rect& rect, const Rect& uv, Vector2 pivot) {
    // A fan from the centre, starting at the top and running clockwise (counter-clockwise from the end),
    // through every rect corner the sweep passes so the outline stays the rect's.
    const float amount = Mathf::Clamp01(image.fillAmount);
    const float sweep = amount * 2.0f * Mathf::PI;
    const float dir = image.fillFromEnd ? 1.0f : -1.0f;  // screen angles grow counter-clockwise
    const float start = Mathf::PI * 0.5f;
    const Vector2 c = rect.center();
    const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
    // Follows a ray from the centre to whichever side it meets first. In a 100 by 50 rect at 45
    // degrees, the vertical side is about 70.7 away and the horizontal one 35.4, so the point lies
    // on the top edge, 25 right of and 25 above the centre. The 1e30 stands in for a side the ray
    // runs parallel to.
    auto boundary = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        float t = std::min(tx, ty);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                             std::atan2(-hh, hw)};
    std::vector<float> steps{0.0f};
    // Adding 4 pi keeps the fmod argument positive, as fmod keeps its sign. In a square, the
    // top-right corner is 45 degrees along a clockwise sweep and 315 along a counter-clockwise
    // one.
    for (float ca : cornerAngles) {
        // Offset of the corner along the sweep direction, in [0, 2 pi).
        float off = std::fmod((ca - start) * dir + 4.0f * Mathf::PI, 2.0f * Mathf::PI);
        if (off > 0.0f && off < sweep) steps.push_back(off);
    }
    steps.push_back(sweep);
    // The corners were collected in angle order, not sweep order, and the fan needs its outline
    // points in sequence. A clockwise quarter of a square gives 0, 45 and 90 degrees.
    std::sort(steps.begin(), steps.end());

    const Texture* texture = image.sprite && image.sprite->texture ? image.sprite->texture.get() : nullptr;
    const float cr = std::cos(image.rotationDegrees * Mathf::Deg2Rad),
                sr = std::sin(image.rotationDegrees * Mathf::Deg2Rad);
    auto vertexAt = [&](Vector2 p) {
        float u = uv.x + (p.x - rect.x) / rect.width * uv.width;
        float v = uv.y + (rect.y + rect.height - p.y) / rect.height * uv.height;
        float dx = p.x - pivot.x, dy = p.y - pivot.y;
        Vector2 q{pivot.x + dx * cr - dy * sr, pivot.y + dx * sr + dy * cr};
        return MakeVertex({q.x, mHeight - q.y}, image.tint, u, v);
    };
    uint32_t base = mStream.Begin(texture);
    mStream.AddVertex(vertexAt(c));
    for (float off : steps) mStream.AddVertex(vertexAt(boundary(start + dir * off)));
    // The centre is vertex base and the outline follows it, so n steps make n - 1 triangles: three
    // steps give (0, 1, 2) and (0, 2, 3) relative to base.
    for (uint32_t i = 1; i + 1 < steps.size() + 1; ++i) mStream.AddTriangle(base, base + i, base + i + 1);
}

void StreamUIContext::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) {
    ++mCommands;
    if (!mText || !mText->available() || utf8.empty() || style.color.a <= 0.0f) return;
    // A wrap width of 0 asks for no wrapping.
    const TextLayout& layout = mText->Layout(utf8, style, style.wrap ? rect.width : 0.0f);
    const Vector2 size = layout.size;
    // The block sits in the rect by the anchor; each line is aligned inside the block's width.
    int col = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    // The division by 3 and its remainder rely on the order of TextAnchor: MiddleRight is 5, so
    // column 2 and row 1. For a middle row, a block 40 high in a rect from 0 to 100 has its top at
    // 70.
    float top = row == 0   ? rect.y + rect.height
                : row == 1 ? rect.y + (rect.height + size.y) * 0.5f
                           : rect.y + size.y;
    for (const TextLine& line : layout.lines) {
        float y = top - line.y;  // top of this line, bottom-left pixels
        if (!line.text.empty()) {
            const TexturePtr& tex = mText->LineTexture(line.text, style);
            if (tex) {
                float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
                // Alignment uses the layout's line width, while the quad takes the texture's own
                // size so that the glyphs are not stretched.
                float x = col == 0   ? rect.x
                          : col == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                     : rect.x + rect.width - line.width;
                // Whole pixels keep glyphs crisp.
                x = std::round(x);
                // From here y is in the stream's top-left pixels, so the quad grows downward by h
                // and v = 0 belongs to its upper edge.
                float yt = std::round(mHeight - y);
                mStream.Begin(tex.get());
                mStream.AddQuad(MakeVertex({x, yt}, style.color, 0, 0),
                                MakeVertex({x + w, yt}, style.color, 1, 0),
                                MakeVertex({x + w, yt + h}, style.color, 1, 1),
                                MakeVertex({x, yt + h}, style.color, 0, 1));
            }
        }
    }
}

void StreamUIContext::PushClip(const Rect& rect) {
    // Storing the intersection means a pop restores the parent's clip without working it out
    // again.
    mClips.push_back(mClips.empty() ? rect : Intersect(mClips.back(), rect));
    ApplyClip();
}

void StreamUIContext::PopClip() {
    if (!mClips.empty()) mClips.pop_back();
    ApplyClip();
}

void StreamUIContext::Finish() {
    mClips.clear();
    mStream.SetClip(nullptr);
}

void StreamUIContext::ApplyClip() {
    if (mClips.empty()) {
        mStream.SetClip(nullptr);
        return;
    }
    const Rect& r = mClips.back();
    // Rounds outward so that partly covered edge pixels stay visible: x = 10.4 with width 5
    // becomes 10 to 16.
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int yTop = static_cast<int>(std::floor(mHeight - (r.y + r.height))),
        yBottom = static_cast<int>(std::ceil(mHeight - r.y));
    // An empty intersection still sets a clip of zero size; passing nullptr instead would turn
    // clipping off.
    ClipRect clip{x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
    mStream.SetClip(&clip);
}

}  // namespace vt
