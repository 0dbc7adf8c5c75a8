#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Builds an OrderedJson document from parser events. nlohmann's own builder finds each new member by a
// linear search of the object so far, which makes an object of n members cost n * n; this one indexes
// the members of a large object by name while it is open, so parsing stays linear. A repeated member
// keeps its first place and takes the last value, as nlohmann's does.
class OrderedBuilder {
public:
    using Object = OrderedJson::object_t;
    using Members = Object::Container;

    explicit OrderedBuilder(OrderedJson& root) : mRoot(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(OrderedJson::number_integer_t v) { return Put(v); }
    bool number_unsigned(OrderedJson::number_unsigned_t v) { return Put(v); }
    bool number_float(OrderedJson::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(OrderedJson::binary_t& v) { return Put(OrderedJson::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(OrderedJson::object()); }
    bool start_array(std::size_t) { return Open(OrderedJson::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        OpenValue& top = mOpen.back();
        Members& members = top.value->get_ref<Object&>();
        std::size_t at = members.size();
        if (top.index.empty() && members.size() < kIndexFrom) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].first == name) at = i;
        } else {
            if (top.index.empty())
                for (std::size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
            at = top.index.try_emplace(name, members.size()).first->second;
        }
        if (at == members.size()) members.emplace_back(std::move(name), nullptr);
        mSlot = &members[at].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        mError = json_detail::WithoutExceptionTag(e.what());
        return false;
    }
    const std::string& error() const { return mError; }

private:
    // Objects this small are searched member by member; an index pays off only past this.
    static constexpr std::size_t kIndexFrom = 16;
    struct OpenValue {
        OrderedJson* value;
        std::unordered_map<std::string, std::size_t> index;  // object members by name, once large
    };

    // Places a value where the document is at: the root, the next element, or the member just named.
    // The pointer stays good while the value is open, as its container only grows after it is closed.
    template <typename V>
    OrderedJson* Place(V&& v) {
        if (mOpen.empty()) {
            mRoot = OrderedJson(std::forward<V>(v));
            return &mRoot;
        }
        OrderedJson& top = *mOpen.back().value;
        if (top.is_array()) {
            auto& elements = top.get_ref<OrderedJson::array_t&>();
            elements.emplace_back(std::forward<V>(v));
            return &elements.back();
        }
        *mSlot = OrderedJson(std::forward<V>(v));
        return mSlot;
    }
    template <typename V>
    bool Put(V&& v) {
        Place(std::forward<V>(v));
        return true;
    }
    bool Open(OrderedJson empty) {
        mOpen.push_back({Place(std::move(empty)), {}});
        return true;
    }
    bool Close() {
        mOpen.pop_back();
        return true;
    }

    OrderedJson& mRoot;
    std::vector<OpenValue> mOpen;
    OrderedJson* mSlot = nullptr;
    std::string mError;
};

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
    OrderedJson document;
    OrderedBuilder builder(document);
    if (!OrderedJson::sax_parse(text, &builder)) {
        error = builder.error();
        return std::nullopt;
    }
    error.clear();
    return document;
}

}  // namespace Json

}  // namespace vt
