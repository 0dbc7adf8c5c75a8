// The JSON layer: parsing with its limits, reading stored structs and lists, printing back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace {
// Holds an integer, a flag, a fraction, a text and a nested list, so one input can exercise the
// conversion of each.
struct Record {
    int _Number = 0;
    bool _Flag = false;
    float _Share = 0;
    std::string _Name;
    std::vector<int> _Counts;
};
VT_JSON_FIELDS(Record, _Number, _Flag, _Share, _Name, _Counts)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<vt::OrderedJson> doc = vt::Json::Parse(text, error);
    // The conversions below dereference the document, so text that does not parse ends the run
    // here as a normal result.
    if (!doc) return 0;
    (void)vt::Json::FromValue<Record>(*doc, error);
    (void)vt::Json::FromValue<std::vector<Record>>(*doc, error);
    std::vector<std::string> faults;
    // Only a list that came back is printed; faults gathers messages separately from error.
    if (auto each = vt::Json::FromArrayEach<Record>(*doc, error, faults)) (void)vt::Json::ToJson(*each);
    (void)doc->dump(-1, ' ', false, vt::OrderedJson::error_handler_t::replace);
    return 0;
}
