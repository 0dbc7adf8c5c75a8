// The JSON layer: field-by-field struct serialization on nlohmann-json, compact text out, checked parsing in.
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vt {

// Objects keep their members in insertion order, so structs come out in declared member order.
using OrderedJson = nlohmann::ordered_json;

namespace json_detail {

template <typename J>
concept JsonValue = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Thrown while reading a value; carries the path to the offending value so callers get a readable message.
class ReadError : public std::exception {
public:
    explicit ReadError(std::string message) : mMessage(std::move(message)) { Rebuild(); }
    const char* what() const noexcept override { return mWhat.c_str(); }
    const std::string& Path() const { return mPath; }
    // step is ".member" or "[index]"; steps are added from the innermost value outwards.
    void Prepend(std::string_view step) {
        mPath.insert(0, step);
        Rebuild();
    }

private:
    void Rebuild();
    std::string mMessage;
    std::string mPath;
    std::string mWhat;
};

// nlohmann's exception text without its "[json.exception.type_error.302] " tag.
std::string WithoutExceptionTag(const char* what);
[[noreturn]] void ThrowWrongType(std::string_view expected, std::string_view got);
[[noreturn]] void ThrowOutOfRange(std::string_view typeName, std::string_view valueText);

// The double that prints as the shortest text that reads back as exactly this float (0.4f -> 0.4, not
// 0.4000000059604645). Non-finite floats have no JSON form and become null.
double FloatForJson(float value);
// True when v rounds to a finite float (the printed form of FLT_MAX is a little above FLT_MAX itself).
bool FitsFloat(double v);

template <JsonValue J, typename T>
void Write(J& j, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        j = FloatForJson(value);
    } else if constexpr (IsVector<T>::value) {
        j = J::array();
        for (const auto& element : value) {
            J item;
            Write(item, element);
            j.push_back(std::move(item));
        }
    } else {
        j = value;
    }
}

template <JsonValue J, typename T>
void Read(const J& j, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) ThrowWrongType("boolean", j.type_name());
        value = j.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // nlohmann would quietly truncate 2.5 or accept true here; a stored integer must be an integer.
        if (!j.is_number_integer()) ThrowWrongType("integer", j.type_name());
        if (j.is_number_unsigned()) {
            const auto v = j.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                ThrowOutOfRange("integer", j.dump());
            value = static_cast<T>(v);
        } else {
            const auto v = j.template get<std::int64_t>();
            if (!std::in_range<T>(v)) ThrowOutOfRange("integer", j.dump());
            value = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) ThrowWrongType("number", j.type_name());
        const auto v = j.template get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (!FitsFloat(v)) ThrowOutOfRange("float", j.dump());
        }
        value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) ThrowWrongType("string", j.type_name());
        value = j.template get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) ThrowWrongType("array", j.type_name());
        T out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            try {
                Read(j[i], element);
            } catch (ReadError& e) {
                e.Prepend("[" + std::to_string(i) + "]");
                throw;
            }
            out.push_back(std::move(element));
        }
        value = std::move(out);
    } else {
        // Structs declared with VT_JSON_FIELDS land in their from_json; anything else uses nlohmann's own.
        try {
            j.get_to(value);
        } catch (const nlohmann::json::exception& e) {
            throw ReadError(WithoutExceptionTag(e.what()));
        }
    }
}

template <JsonValue J, typename T>
void WriteMember(J& j, const char* name, const T& field) {
    Write(j[name], field);
}

// A missing member leaves the field at whatever the struct was constructed with.
template <JsonValue J, typename T>
void ReadMember(const J& j, const char* name, T& field) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    try {
        Read(*it, field);
    } catch (ReadError& e) {
        e.Prepend(std::string(".") + name);
        throw;
    }
}

template <JsonValue J>
void ExpectObject(const J& j) {
    if (!j.is_object()) ThrowWrongType("object", j.type_name());
}

}  // namespace json_detail

namespace Json {

// The document ToJson prints, for callers that want to add to it or embed it.
template <typename T>
OrderedJson ToValue(const T& value) {
    OrderedJson j;
    json_detail::Write(j, value);
    return j;
}

// Compact text: no whitespace, struct members in declared order. Invalid UTF-8 in strings is replaced
// with U+FFFD rather than failing.
template <typename T>
std::string ToJson(const T& value) {
    return ToValue(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Reads an already-parsed document into T. On failure returns nullopt and sets error to a message that
// names where in the document the problem is, e.g. "at [1]._Score: expected integer, got string".
template <typename T>
std::optional<T> FromValue(const OrderedJson& document, std::string& error) {
    try {
        T value{};
        json_detail::Read(document, value);
        error.clear();
        return value;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

// What a parse accepts. Every loader parses through these limits, so no file (a damaged store, a hand-made
// level, a bundle) can exhaust the stack or the memory of the game.
struct ParseLimits {
    std::size_t maxBytes = 16u << 20;
    // Arrays and objects inside one another; the content needs about a dozen.
    int maxDepth = 100;
};

// Parses text into an OrderedJson document; on failure (bad JSON, or past the limits) returns nullopt and
// sets error.
std::optional<OrderedJson> Parse(std::string_view text, std::string& error, const ParseLimits& limits = {});

// Reads each element of an array on its own, for stored lists where one damaged element must not cost the
// others: returns the elements that read, and describes each one that does not in faults (e.g.
// "at [2]._Score: expected integer, got string"). Nullopt, with error set, when the value is no array.
template <typename T>
std::optional<std::vector<T>> FromArrayEach(const OrderedJson& array, std::string& error,
                                            std::vector<std::string>& faults) {
    faults.clear();
    if (!array.is_array()) {
        error = std::string("expected array, got ") + array.type_name();
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            T value{};
            json_detail::Read(array[i], value);
            out.push_back(std::move(value));
        } catch (json_detail::ReadError& e) {
            e.Prepend("[" + std::to_string(i) + "]");
            faults.push_back(e.what());
        } catch (const std::exception& e) {
            faults.push_back("at [" + std::to_string(i) + "]: " + e.what());
        }
    }
    error.clear();
    return out;
}

// Parses text into T; on failure (bad JSON or the wrong shape) returns nullopt and sets error.
template <typename T>
std::optional<T> FromJson(std::string_view text, std::string& error) {
    std::optional<OrderedJson> document = Parse(text, error);
    if (!document) return std::nullopt;
    return FromValue<T>(*document, error);
}

template <typename T>
std::optional<T> FromJson(std::string_view text) {
    std::string ignored;
    return FromJson<T>(text, ignored);
}

}  // namespace Json

}  // namespace vt

#define VT_JSON_DETAIL_WRITE_FIELD(field) ::vt::json_detail::WriteMember(j, #field, value.field);
#define VT_JSON_DETAIL_READ_FIELD(field) ::vt::json_detail::ReadMember(j, #field, value.field);

// Makes a plain struct serializable as a JSON object keyed by its public field names, in the order listed
// here (list them in declared order). Use it at namespace scope, in the struct's own namespace, so
// argument-dependent lookup finds the generated to_json/from_json. On read, missing members keep the
// struct's defaults, unknown members are ignored, and a member of the wrong type is an error.
#define VT_JSON_FIELDS(Type, ...)                                                          \
    template <::vt::json_detail::JsonValue VtJson>                                         \
    inline void to_json(VtJson& j, const Type& value) {                                    \
        j = VtJson::object();                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VT_JSON_DETAIL_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                      \
    template <::vt::json_detail::JsonValue VtJson>                                         \
    inline void from_json(const VtJson& j, Type& value) {                                  \
        ::vt::json_detail::ExpectObject(j);                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VT_JSON_DETAIL_READ_FIELD, __VA_ARGS__))  \
    }
