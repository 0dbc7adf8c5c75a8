/*
 * Lays out a JSON document as text by fixed line rules. Write decides for each value whether
 * Inline puts it on one line or it is opened over several, in which case Write calls itself for
 * each element with the deeper indent and the columns already used.
 */
#include "platform/content/canonical_json.h"

#include <algorithm>

namespace vt {
namespace {
using Json = nlohmann::ordered_json;
constexpr size_t kColumns = 110;

bool IsScalar(const Json& v) { return !v.is_object() && !v.is_array(); }

bool IsScalarArray(const Json& v) { return v.is_array() && std::all_of(v.begin(), v.end(), IsScalar); }

bool IsNumberArray(const Json& v) {
    return v.is_array() && !v.empty() &&
           std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); });
}

// Holds nothing that would need lines of its own.
bool IsFlat(const Json& v) {
    if (IsScalar(v)) return true;
    // Plain arrays may sit inside a flat object but not inside a flat array: {"a": [1, 2]} is
    // flat, [[1, 2]] is not.
    if (v.is_array()) return IsScalarArray(v);
    return std::all_of(v.begin(), v.end(), [](const Json& e) { return IsScalar(e) || IsScalarArray(e); });
}

std::string Inline(const Json& v) {
    if (IsScalar(v)) return v.dump();
    std::string out = v.is_array() ? "[" : "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        // The key is dumped as a JSON string so that the library adds its quotes and escapes.
        if (v.is_object()) out += Json(it.key()).dump() + ": ";
        out += Inline(*it);
    }
    return out + (v.is_array() ? "]" : "}");
}

// prefix: the columns already used on the value's first line.
void Write(const Json& v, size_t indent, size_t prefix, std::string& out) {
    // These stay on one line at any length; the column limit is not consulted.
    if (IsScalar(v) || v.empty() || IsNumberArray(v)) {
        out += Inline(v);
        return;
    }
    if (IsFlat(v)) {
        // With prefix 10, a line of 99 characters still fits and one of 100 is opened up.
        std::string line = Inline(v);
        if (prefix + line.size() + 1 <= kColumns) {  // + 1 for a following comma
            out += line;
            return;
        }
    }
    const std::string pad(indent + 2, ' ');
    out += v.is_array() ? "[\n" : "{\n";
    size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
        out += pad;
        std::string key = v.is_object() ? Json(it.key()).dump() + ": " : "";
        out += key;
        Write(*it, indent + 2, pad.size() + key.size(), out);
        out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (v.is_array() ? "]" : "}");
}
}  // namespace

std::string CanonicalJson(const nlohmann::ordered_json& doc) {
    std::string out;
    Write(doc, 0, 0, out);
    return out + "\n";
}

}  // namespace vt
