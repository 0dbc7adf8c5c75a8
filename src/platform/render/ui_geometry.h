// Turns the UI controls' drawing calls (images with fills, nine-slices and rotation; text; clips) into
// triangles of the frame's draw stream, after the world.
#pragma once

#include <vector>

#include "platform/render/draw_stream.h"
#include "platform/render/ui_draw.h"

namespace vt {

class TextSystem;

class StreamUIContext final : public UIDrawContext {
public:
    // screenHeight turns the UI's bottom-left pixels into the stream's top-left ones; text may be
    // nullptr (or without a font), and then text draws nothing.
    StreamUIContext(DrawStream& stream, int screenHeight, TextSystem* text);

    void DrawImage(const ImageDraw& image) override;
    void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    // Drops any clip left open by a control, so the next frame starts clean.
    void Finish();
    int commandCount() const { return mCommands; }

private:
    struct Piece {
        Rect screen;  // bottom-left pixels
        Rect uv;      // 0..1, v down
    };
    void EmitPieces(const std::vector<Piece>& pieces, const Texture* texture, Color tint, float rotation,
                    Vector2 pivot);
    void EmitRadial(const ImageDraw& image, const Rect& rect, const Rect& uv, Vector2 pivot);
    void ApplyClip();

    DrawStream& mStream;
    float mHeight;
    TextSystem* mText;
    std::vector<Rect> mClips;  // intersected, bottom-left pixels
    std::vector<Piece> mPieces;
    int mCommands = 0;
};

}  // namespace vt
