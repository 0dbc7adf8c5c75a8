// Rewrites content files (JSON) in their one canonical form, keeping the order of members:
//   - two spaces of indentation, one member or element a line;
//   - an array of plain numbers always on one line: "position": [-1, 2.6];
//   - an object or array holding no objects or arrays (other than arrays of plain values) on one line when it
//     fits in 110 columns: {"component": "Visual"}, ["#F0524A", "#FF8A3D"];
//   - numbers and strings spelt as the JSON library writes them; a newline at the end.
//
//   format_content [--check] FILE_OR_DIR...     (directories: every *.json below them)
// With --check nothing is written; files not in canonical form are listed and the exit status is 1.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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
        if (v.is_object()) out += Json(it.key()).dump() + ": ";
        out += Inline(*it);
    }
    return out + (v.is_array() ? "]" : "}");
}

// prefix: the columns already used on the value's first line.
void Write(const Json& v, size_t indent, size_t prefix, std::string& out) {
    if (IsScalar(v) || v.empty() || IsNumberArray(v)) {
        out += Inline(v);
        return;
    }
    if (IsFlat(v)) {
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

std::string Canonical(const Json& doc) {
    std::string out;
    Write(doc, 0, 0, out);
    return out + "\n";
}
}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(arg))
                if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: format_content [--check] FILE_OR_DIR...\n";
        return 2;
    }
    std::sort(files.begin(), files.end());
    int status = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json doc;
        try {
            doc = Json::parse(text.str());
        } catch (const Json::exception& e) {
            std::cerr << file.string() << ": not valid JSON: " << e.what() << "\n";
            status = 1;
            continue;
        }
        std::string canonical = Canonical(doc);
        if (canonical == text.str()) continue;
        if (check) {
            std::cerr << file.string() << ": not in canonical form (run tools/format-content.sh)\n";
            status = 1;
        } else {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << canonical;
            std::cout << "formatted " << file.string() << "\n";
        }
    }
    return status;
}
