/*
 * Covers the choice of the data directory and what happens to it on disk. The choice runs through
 * a table of cases in which a map stands in for the environment, so the variables of the real
 * process play no part. The disk tests share a fixture that gives each test its own empty
 * directory under the system temp path and removes it afterwards.
 */
#include "platform/data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/log.h"

namespace fs = std::filesystem;

TEST(DataDir, ChoosesTheFirstSourceThatApplies) {
    struct Case {
        std::string overrideDir;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    const std::map<std::string, std::string> all{
        {"VANTREL_DATA_DIR", "/v"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const Case cases[] = {
        {"/flag", all, "/flag"},
        {"", all, "/v"},
        {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/vantrel"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/vantrel"},
        // Empty counts as unset; a relative XDG_DATA_HOME is not honoured.
        {"",
         {{"VANTREL_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/vantrel"},
        {"", {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "/home/p"}}, "/home/p/.local/share/vantrel"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        // Answers as getenv would: nullptr for a missing name, while a name set to an empty string
        // gives a valid pointer to "". The table needs both forms.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(vt::ChooseDataDir(c.overrideDir, lookup), c.expected)
            << "override '" << c.overrideDir << "'";
    }
}

class DataDirOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart, and the test name keeps the tests of one
        // run apart.
        mRoot = fs::temp_directory_path() / ("vantrel-datadir-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
        vt::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        vt::Log::SetEchoToStderr(true);
        fs::remove_all(mRoot);
    }
    fs::path mRoot;
};

TEST_F(DataDirOnDisk, CreatesMissingDirectoriesAndReturnsAnAbsolutePath) {
    const fs::path wanted = mRoot / "a" / "b" / "vantrel";
    const fs::path got = vt::ResolveDataDir(wanted.string());
    EXPECT_EQ(got, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(vt::ResolveDataDir(wanted.string()), wanted);  // already there is fine

    const fs::path cwd = fs::current_path();
    fs::current_path(mRoot);
    const fs::path relative = vt::ResolveDataDir("rel");
    // The working directory belongs to the whole process and TearDown deletes mRoot, so it goes
    // back before the checks.
    fs::current_path(cwd);
    EXPECT_TRUE(relative.is_absolute()) << relative;
    EXPECT_TRUE(fs::is_directory(mRoot / "rel"));
}

TEST_F(DataDirOnDisk, UnusablePathLogsAnErrorNamingItAndReturnsEmpty) {
    const fs::path file = mRoot / "plain-file";
    std::ofstream(file) << "x";
    // The first path exists but is no directory; the second cannot be created because its parent
    // is a file.
    for (const fs::path& bad : {file, file / "under"}) {
        vt::LogCapture capture;
        EXPECT_TRUE(vt::ResolveDataDir(bad.string()).empty()) << bad;
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, bad.string())) << bad;
    }
}
