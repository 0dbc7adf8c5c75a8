/*
 * Checks the command line from two sides. ParseCommandLine and LevelToStart are called directly
 * for values and error texts, while RunVantrel starts the built program to see its exit status and
 * printed output. The level number passes through two steps: parsing keeps the text, and
 * LevelToStart judges it once the size of the level table is known.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "screen_preview.h"

namespace {
// The exit status of a finished run, or -1 if it could not be started or did not exit normally.
struct RunResult {
    int status;
    std::string output;
};

// Runs the program through the shell and waits for it. Standard error is joined to standard
// output, so error messages can be searched in the same string.
RunResult RunVantrel(const std::string& args) {
    std::string cmd = std::string(VANTREL_BINARY) + " " + args + " 2>&1";
    RunResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    // pclose gives a wait status, not an exit code; the macros unpack it and tell a normal exit
    // from death by a signal.
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(CommandLine, ParsesFlagsAndRejectsBadOnes) {
    std::string err;
    auto cl = vantrel::ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/x", "--seed",
                                         "7", "--size", "1600x720", "--show", "GameOver:Bird", "--time-mode"},
                                        err);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 12);
    EXPECT_EQ(cl->dataDir, "/tmp/x");
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->windowWidth, 1600);
    EXPECT_EQ(cl->windowHeight, 720);
    EXPECT_EQ(cl->show, "GameOver:Bird");
    EXPECT_TRUE(cl->timeMode);
    // Parsed from no arguments, so the flag is seen to be off by default.
    EXPECT_FALSE(vantrel::ParseCommandLine({}, err)->timeMode);
    EXPECT_EQ(vantrel::ParseCommandLine({"--config-url", "http://127.0.0.1:8787/c.json"}, err)->configUrl,
              "http://127.0.0.1:8787/c.json");
    // --solve takes the level numbers that follow it, and none means every level.
    cl = vantrel::ParseCommandLine({"--solve", "3", "12", "--write", "--workers", "2"}, err);
    ASSERT_TRUE(cl) << err;
    EXPECT_TRUE(cl->solve);
    // The list of levels ends at the next flag: 3 and 12 are taken, and the 2 after --workers is
    // not.
    EXPECT_EQ(cl->solveLevels, (std::vector<int>{3, 12}));
    EXPECT_TRUE(cl->solveWrite);
    EXPECT_EQ(cl->solveWorkers, 2);
    EXPECT_TRUE(vantrel::ParseCommandLine({"--solve"}, err)->solveLevels.empty());

    struct Bad {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each row pairs refused arguments with text its error must contain: the flag that lacks a
    // value, the value that was wrong, or, for --show, a name that would have worked.
    const Bad bad[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-3"}, "-3"},
        {{"--wat"}, "--wat"},
        {{"--seed", "1x"}, "1x"},
        {{"--size", "1280"}, "1280"},
        {{"--size", "10x10"}, "10x10"},
        {{"--size", "wide"}, "wide"},
        {{"--show", "Nothing"}, "GameOver:Bird"},
        {{"--level"}, "--level"},
        {{"--config-url"}, "--config-url"},
        {{"--solve", "0"}, "'0'"},
        {{"--write"}, "--write goes with --solve"},
        {{"--solve", "--workers", "0"}, "'0'"},
    };
    for (const Bad& b : bad) {
        // Cleared for each row, so that a message left by the row before cannot satisfy the
        // search.
        err.clear();
        EXPECT_FALSE(vantrel::ParseCommandLine(b.args, err));
        EXPECT_NE(err.find(b.mentions), std::string::npos) << err;
    }
}

TEST(CommandLine, LevelNamesALevelOfTheTableCountedFromOne) {
    struct Case {
        const char* value;  // nullptr: no --level
        int level;          // the level started; -1: refused
    };
    // For a table of five levels: 1 and 5 are the limits, 0 and 6 lie just outside them, and the
    // last row is too large for an int. Without the flag the level is 0 and the call still
    // succeeds.
    const Case cases[] = {
        {nullptr, 0},
        {"1", 1},
        {"5", 5},
        {"0", -1},
        {"6", -1},
        {"-2", -1},
        {"abc", -1},
        {"2.5", -1},
        {"3x", -1},
        {"", -1},
        {"99999999999999999999", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no --level");
        std::string err;
        std::vector<std::string> args = {"--headless"};
        if (c.value) args.insert(args.end(), {"--level", c.value});
        auto cl = vantrel::ParseCommandLine(args, err);
        // Even "abc" or an empty value parses; the refusal comes only from LevelToStart below.
        ASSERT_TRUE(cl) << err;
        // A value no row expects, so a success that forgot to set the level would be noticed.
        int level = -7;
        EXPECT_EQ(vantrel::LevelToStart(*cl, 5, level, err), c.level >= 0);
        if (c.level >= 0) {
            EXPECT_EQ(level, c.level);
        } else {
            EXPECT_NE(err.find("--level"), std::string::npos) << err;
            EXPECT_NE(err.find("1 to 5"), std::string::npos) << err;
            // Safe to join as a string: the row with a null value expects success and does not get
            // here.
            EXPECT_NE(err.find(std::string("'") + c.value + "'"), std::string::npos) << err;
        }
    }
}

TEST(CommandLine, HeadlessRunExitsCleanlyAndHelpListsFlags) {
    for (const char* scene : {"", "--scene Sample"}) {
        if (!VANTREL_HAS_EXAMPLES && *scene) continue;  // built without examples
        RunResult run = RunVantrel(std::string("--headless --frames 5 ") + scene);
        EXPECT_EQ(run.status, 0) << scene << "\n" << run.output;
    }
    RunResult help = RunVantrel("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--screenshot", "--level", "--time-mode",
                             "--config-url", "--solve", "--write", "--workers"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    // An unknown flag exits with 2, as does a --solve level beyond the table; for --level beyond
    // it only a nonzero status is required.
    EXPECT_EQ(RunVantrel("--nope").status, 2);
    RunResult beyond = RunVantrel("--headless --frames 1 --level 1000");
    EXPECT_NE(beyond.status, 0);
    EXPECT_NE(beyond.output.find("--level needs a level number from 1 to"), std::string::npos)
        << beyond.output;
    RunResult solveBeyond = RunVantrel("--solve 1000");
    EXPECT_EQ(solveBeyond.status, 2);
    EXPECT_NE(solveBeyond.output.find("--solve needs level numbers from 1 to"), std::string::npos)
        << solveBeyond.output;
}
