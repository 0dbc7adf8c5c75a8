#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vt {
namespace json_detail {

std::string WithoutExceptionTag(const char* what) {
    // nlohmann prefixes every message with "[json.exception.<kind>.<id>] ", which tells a player nothing.
    std::string_view text = what;
    if (text.starts_with("[json.exception.")) {
        if (const auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

void ReadError::Rebuild() {
    if (mPath.empty()) {
        mWhat = mMessage;
        return;
    }
    // Paths are built as ".member[2].other"; drop the leading dot so they read "at member[2].other".
    const std::string_view path = mPath.front() == '.' ? std::string_view(mPath).substr(1) : mPath;
    mWhat = "at " + std::string(path) + ": " + mMessage;
}

void ThrowWrongType(std::string_view expected, std::string_view got) {
    throw ReadError("expected " + std::string(expected) + ", got " + std::string(got));
}

void ThrowOutOfRange(std::string_view typeName, std::string_view valueText) {
    throw ReadError(std::string(valueText) + " is out of range for " + std::string(typeName));
}

double FloatForJson(float value) {
    if (!std::isfinite(value)) return std::nan("");  // nlohmann writes non-finite numbers as null
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    const auto parsed = std::from_chars(text, printed.ptr, shortest);
    // Reading the short text as a double and narrowing it back is the path the reader takes; keep the
    // exact widening when that path would not give the same float back.
    if (parsed.ec != std::errc() || static_cast<float>(shortest) != value) {
        return static_cast<double>(value);
    }
    return shortest;
}

bool FitsFloat(double v) {
    // Doubles at or past FLT_MAX plus half its unit in the last place round to infinity.
    static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    return std::isfinite(v) && std::fabs(v) < limit;
}

}  // namespace json_detail

namespace Json {

namespace {
// Finds the first place where arrays and objects nest deeper than maxDepth, skipping strings. A linear scan
// before parsing, so the parser and the document it builds never see such nesting.
std::optional<std::size_t> TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<OrderedJson> Parse(std::string_view text, std::string& error, const ParseLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = "the text is " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(limits.maxBytes) + " allowed";
        return std::nullopt;
    }
    if (const std::optional<std::size_t> at = TooDeepAt(text, limits.maxDepth)) {
        error = "arrays and objects nest more than " + std::to_string(limits.maxDepth) + " deep (at byte " +
                std::to_string(*at) + ")";
        return std::nullopt;
    }
    try {
        OrderedJson document = OrderedJson::parse(text);
        error.clear();
        return document;
    } catch (const nlohmann::json::exception& e) {
        error = json_detail::WithoutExceptionTag(e.what());
    }
    return std::nullopt;
}

}  // namespace Json

}  // namespace vt
