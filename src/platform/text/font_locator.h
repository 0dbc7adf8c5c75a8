// Finding the game's font (DejaVu Sans, regular and bold) on the machine at run time.
//
// Order: the directory in VANTREL_FONT_DIR, then the system font directories, then fontconfig
// (fc-match), when present. Tests pass their own search to see what happens when nothing is found.
#pragma once

#include <string>
#include <vector>

namespace vt {

struct FontSearch {
    std::string overrideDir;              // checked first when not empty
    std::vector<std::string> systemDirs;  // then each of these
    bool useFontConfig = true;            // then ask fc-match

    // VANTREL_FONT_DIR, /usr/share/fonts/truetype/dejavu, and fontconfig.
    static FontSearch FromEnvironment();
};

struct FontFiles {
    std::string regular;              // empty when not found
    std::string bold;                 // empty when not found (the regular face is then made bold)
    std::vector<std::string> looked;  // every path and query tried, in order

    bool found() const { return !regular.empty(); }
};

FontFiles FindFonts(const FontSearch& search);

}  // namespace vt
