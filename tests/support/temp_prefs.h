// Test helper: a fresh preference store in a temporary directory, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs.h"

namespace test {

class TempPrefs {
public:
    TempPrefs() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        mDir = std::filesystem::temp_directory_path() /
               ("vantrel-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        vt::Prefs::Open(mDir);
    }
    ~TempPrefs() {
        vt::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    const std::filesystem::path& dir() const { return mDir; }
    // Reads the store back from disk, as a restart of the game would.
    void Reopen() const { vt::Prefs::Open(mDir); }

private:
    std::filesystem::path mDir;
};

}  // namespace test
