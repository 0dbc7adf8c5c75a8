// Rewrites content files (JSON) in their one canonical form (platform/content/canonical_json.h), the form
// the game itself writes levels in.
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

#include "platform/content/canonical_json.h"

namespace {
using Json = nlohmann::ordered_json;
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
        std::string canonical = vt::CanonicalJson(doc);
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
