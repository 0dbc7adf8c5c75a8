// The preference store opening a prefs.json of any bytes: it reads, sets aside what is damaged, saves back,
// and a second open of what it saved reads without complaint.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("vantrel-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    std::ofstream(dir / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    vt::Log::SetEchoToStderr(false);  // damage is logged; here it is expected
    vt::Prefs::Open(dir);
    (void)vt::Prefs::GetInt("LevelNumber");
    (void)vt::Prefs::GetFloat("GameSound", 1.0f);
    (void)vt::Prefs::GetString("ItemsLockData");
    vt::Prefs::SetInt("Fuzz", 1);
    const int before = vt::Prefs::GetInt("Fuzz");
    vt::Prefs::Open(dir);
    // What the store saved is always read back whole.
    if (vt::Prefs::GetInt("Fuzz") != before) std::abort();
    vt::Prefs::Close();
    return 0;
}
