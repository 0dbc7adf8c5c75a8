#include "platform/text/text_layout.h"

namespace vt {
namespace {
// Length in bytes of the UTF-8 character that starts at s[i].
size_t CharLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

void WrapParagraph(std::string_view para, float maxWidth, const MeasureFn& measure,
                   std::vector<std::string>& out) {
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        while (i < para.size() && para[i] == ' ') ++i;  // spaces at a wrap point are dropped
        if (i >= para.size()) break;
        size_t j = para.find(' ', i);
        if (j == std::string_view::npos) j = para.size();
        std::string_view word = para.substr(i, j - i);
        // Keep the spaces that stand between this word and the previous one on the line.
        size_t gapStart = i;
        while (gapStart > 0 && para[gapStart - 1] == ' ') --gapStart;
        std::string candidate =
            line.empty() ? std::string(word) : line + std::string(para.substr(gapStart, j - gapStart));
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
            i = j;
            continue;
        }
        if (!line.empty()) {
            out.push_back(std::move(line));
            line.clear();
            continue;  // the word starts the next line
        }
        // A word wider than the whole line: take as many characters as fit (at least one).
        size_t k = 0;
        std::string piece;
        while (k < word.size()) {
            size_t n = CharLength(word, k);
            std::string next = piece + std::string(word.substr(k, n));
            if (!piece.empty() && measure(next) > maxWidth) break;
            piece = std::move(next);
            k += n;
        }
        if (k < word.size()) {
            out.push_back(std::move(piece));
            i += k;
        } else {
            line = std::move(piece);
            i = j;
        }
    }
    out.push_back(std::move(line));
}
}  // namespace

std::vector<std::string> WrapText(std::string_view text, float maxWidth, const MeasureFn& measure) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth > 0)
            WrapParagraph(para, maxWidth, measure, out);
        else
            out.emplace_back(para);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace vt
