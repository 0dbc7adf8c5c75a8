#include "command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "screen_preview.h"

namespace {
struct RunResult {
    int status;
    std::string output;
};

RunResult RunVantrel(const std::string& args) {
    std::string cmd = std::string(VANTREL_BINARY) + " " + args + " 2>&1";
    RunResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(CommandLine, ParsesFlagsAndRejectsBadOnes) {
    std::string err;
    auto cl = vantrel::ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/x", "--seed",
                                         "7", "--size", "1600x720", "--show", "GameOver:Bird"},
                                        err);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 12);
    EXPECT_EQ(cl->dataDir, "/tmp/x");
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->windowWidth, 1600);
    EXPECT_EQ(cl->windowHeight, 720);
    EXPECT_EQ(cl->show, "GameOver:Bird");

    struct Bad {
        std::vector<std::string> args;
        const char* mentions;
    };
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
    };
    for (const Bad& b : bad) {
        err.clear();
        EXPECT_FALSE(vantrel::ParseCommandLine(b.args, err));
        EXPECT_NE(err.find(b.mentions), std::string::npos) << err;
    }
}

TEST(CommandLine, HeadlessRunExitsCleanlyAndHelpListsFlags) {
    for (const char* scene : {"", "--scene Sample"}) {
        RunResult run = RunVantrel(std::string("--headless --frames 5 ") + scene);
        EXPECT_EQ(run.status, 0) << scene << "\n" << run.output;
    }
    RunResult help = RunVantrel("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--screenshot"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    EXPECT_EQ(RunVantrel("--nope").status, 2);
}

