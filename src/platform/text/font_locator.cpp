/*
 * Finds the regular and bold DejaVu Sans files, first in the given directories and then, if
 * allowed, through fc-match. The regular face decides where the search ends, and bold may stay
 * empty. Each place tried is noted in looked.
 */
#include "platform/text/font_locator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vt {
namespace {
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// "/a" and "/a/" both give "/a/DejaVuSans.ttf"; an empty directory gives the bare file name.
std::string Join(const std::string& dir, const char* file) {
    if (dir.empty() || dir.back() == '/') return dir + file;
    return dir + "/" + file;
}

// fc-match prints the best file for a pattern; the pattern is fixed, never user text.
std::string FontConfigMatch(const char* pattern) {
    // The format has no newline, so the output is the path alone and needs no trimming.
    std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
}

// Checked first so that no shell is started where fc-match is not in one of these places.
bool HasFontConfig() {
    for (const char* dir : {"/usr/bin/fc-match", "/bin/fc-match", "/usr/local/bin/fc-match"})
        if (IsFile(dir)) return true;
    return false;
}
}  // namespace

FontSearch FontSearch::FromEnvironment() {
    FontSearch s;
    if (const char* env = std::getenv("VANTREL_FONT_DIR")) s.overrideDir = env;
    s.systemDirs = {"/usr/share/fonts/truetype/dejavu"};
    return s;
}

FontFiles FindFonts(const FontSearch& search) {
    FontFiles f;
    std::vector<std::string> dirs;
    // The override goes in front, so its regular face wins over a system one.
    if (!search.overrideDir.empty()) dirs.push_back(search.overrideDir);
    dirs.insert(dirs.end(), search.systemDirs.begin(), search.systemDirs.end());
    for (const std::string& dir : dirs) {
        std::string regular = Join(dir, kRegularFile), bold = Join(dir, kBoldFile);
        f.looked.push_back(regular);
        if (!IsFile(regular)) continue;
        f.regular = regular;
        f.looked.push_back(bold);
        if (IsFile(bold)) f.bold = bold;
        // Ends the search even without a bold file, so the two faces are not mixed from different
        // directories.
        return f;
    }
    if (search.useFontConfig && HasFontConfig()) {
        f.looked.push_back("fc-match 'DejaVu Sans'");
        std::string regular = FontConfigMatch("DejaVu Sans:style=Book");
        // fc-match always answers with some font; take it only if it is the one asked for.
        if (regular.find("DejaVuSans") != std::string::npos && IsFile(regular)) {
            f.regular = regular;
            std::string bold = FontConfigMatch("DejaVu Sans:style=Bold");
            if (bold.find("DejaVuSans-Bold") != std::string::npos && IsFile(bold)) f.bold = bold;
        }
    }
    return f;
}

}  // namespace vt
