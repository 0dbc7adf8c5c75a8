#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "platform/log.h"

namespace fs = std::filesystem;
using vt::Prefs;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Names in dir that start with prefix.
std::set<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::set<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) found.insert(entry.path());
    }
    return found;
}

// Every captured line, for failure messages.
std::string AllLines(const vt::LogCapture& capture) {
    std::string all;
    for (const vt::LogLine& line : capture.Lines()) all += line.text + "\n";
    return all;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("vantrel-prefs-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        mFile = mDir / "prefs.json";
        vt::Log::SetEchoToStderr(false);
        Prefs::Open(mDir);
    }
    void TearDown() override {
        Prefs::Close();
        vt::Log::SetEchoToStderr(true);
        fs::remove_all(mDir);
    }
    fs::path mDir;
    fs::path mFile;
};

TEST_F(PrefsTest, TypedValuesDefaultsAndTypeMismatch) {
    EXPECT_EQ(Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Prefs::GetInt("Missing", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("Missing", "d"), "d");
    EXPECT_FALSE(Prefs::HasKey("Missing"));

    Prefs::SetInt("Stage", 3);
    Prefs::SetFloat("Music", 0.4f);
    Prefs::SetString("Name", "Ana");
    EXPECT_EQ(Prefs::GetInt("Stage"), 3);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.4f);
    EXPECT_EQ(Prefs::GetString("Name"), "Ana");

    // Another type's getter sees the default, not a conversion.
    EXPECT_EQ(Prefs::GetFloat("Stage", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("Stage", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("Music", -1), -1);
    EXPECT_EQ(Prefs::GetInt("Name", -1), -1);

    // Setting another type replaces the key.
    Prefs::SetString("Stage", "three");
    EXPECT_EQ(Prefs::GetInt("Stage", -1), -1);
    EXPECT_EQ(Prefs::GetString("Stage"), "three");

    EXPECT_EQ(ReadBytes(mFile),
              R"({"Music":{"float":0.4},"Name":{"string":"Ana"},"Stage":{"string":"three"}})");
}

TEST_F(PrefsTest, ValuesSurviveReopenBitForBit) {
    const float floats[] = {0.4f,
                            0.1f + 0.2f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            0x1.5c87fap-84f,  // its shortest text reads back as the next float up
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // Keys are built as "<i>f": GCC 12 at -O3 gives a false -Wrestrict on "f" + std::to_string(i).
    auto key = [](std::size_t i) { return std::to_string(i) + "f"; };
    for (std::size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat(key(i), floats[i]);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    using namespace std::string_literals;
    const std::string tricky = "quote \" slash \\ newline \n tab \t nul \0 end \xc3\xa9"s;
    Prefs::SetString("text", tricky);
    Prefs::SetString("", "empty key");
    Prefs::SetInt("key \" with \\ quote", 7);

    vt::LogCapture capture;
    Prefs::Open(mDir);
    EXPECT_TRUE(capture.Lines().empty());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = Prefs::GetFloat(key(i), 12345.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetString("text"), tricky);
    EXPECT_EQ(Prefs::GetString(""), "empty key");
    EXPECT_EQ(Prefs::GetInt("key \" with \\ quote"), 7);
}

TEST_F(PrefsTest, DeletionsPersistAndMemoryOnlyModeTouchesNoFile) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    Prefs::Open(mDir);
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    Prefs::Open(mDir);
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(ReadBytes(mFile), "{}");

    Prefs::Close();
    EXPECT_TRUE(Prefs::FilePath().empty());
    Prefs::SetInt("m", 5);
    EXPECT_EQ(Prefs::GetInt("m"), 5);
    EXPECT_EQ(ReadBytes(mFile), "{}");
    Prefs::Open(mDir);  // values set before Open are dropped
    EXPECT_FALSE(Prefs::HasKey("m"));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideLoggedAndStoreStartsEmpty) {
    struct Case {
        std::string bytes;
        const char* fault;  // part of the logged reason
    };
    const Case cases[] = {
        {std::string("\x00\xff\x13garbage", 10), "not valid JSON"},
        {R"({"a":{"int":3},"b":{"str)", "not valid JSON"},
        {"", "not valid JSON"},
        {R"([{"a":{"int":3}}])", "top level is array"},
        // Nesting that would exhaust the parser's stack is refused before it is parsed.
        {R"({"a":{"int":3},"b":)" + std::string(100000, '['), "nest more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        WriteBytes(mFile, c.bytes);
        const auto before = FilesStartingWith(mDir, "prefs.json.damaged-");
        vt::LogCapture capture;
        Prefs::Open(mDir);

        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, mFile.string()));
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, c.fault)) << AllLines(capture);
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_FALSE(fs::exists(mFile));

        auto after = FilesStartingWith(mDir, "prefs.json.damaged-");
        for (const fs::path& p : before) after.erase(p);
        ASSERT_EQ(after.size(), 1u) << "each damaged file gets a name of its own";
        EXPECT_EQ(ReadBytes(*after.begin()), c.bytes);
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, after.begin()->string()));
    }

    // Something other than a regular file goes the same way, found without waiting on it: a directory,
    // and a FIFO that nobody writes (opening it for reading would block for good).
    fs::create_directory(mFile);
    {
        vt::LogCapture capture;
        Prefs::Open(mDir);
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, "not a regular file")) << AllLines(capture);
        EXPECT_FALSE(fs::exists(mFile));
    }
    ASSERT_EQ(::mkfifo(mFile.c_str(), 0644), 0);
    {
        vt::LogCapture capture;
        Prefs::Open(mDir);
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, "not a regular file")) << AllLines(capture);
        EXPECT_FALSE(fs::exists(fs::symlink_status(mFile)));
    }

    // The store works normally afterwards and the moved-aside files are left alone.
    Prefs::SetInt("a", 9);
    Prefs::Open(mDir);
    EXPECT_EQ(Prefs::GetInt("a"), 9);
    EXPECT_EQ(FilesStartingWith(mDir, "prefs.json.damaged-").size(), std::size(cases) + 2);
}

TEST_F(PrefsTest, BadEntryFallsBackToItsDefaultAndEveryGoodEntrySurvives) {
    struct Case {
        std::string entry;  // the value stored under "a"
        const char* fault;  // part of the logged reason
    };
    const Case cases[] = {
        {"3", "\"a\" is not an object holding exactly one of"},
        {R"({"int":1,"float":2})", "\"a\" is not an object holding exactly one of"},
        {R"({"bool":true})", "\"a\": unknown type \"bool\""},
        {R"({"int":"3"})", "\"a\": \"int\" holds string \"3\""},
        {R"({"int":2.5})", "\"a\": \"int\" holds number"},
        {R"({"int":2147483648})", "\"a\": int 2147483648 is out of range"},
        {R"({"float":"loud"})", "\"a\": \"float\" holds string \"loud\""},
        {R"({"float":1e39})", "\"a\": float 1e+39 is out of range"},
        {R"({"string":null})", "\"a\": \"string\" holds null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string bytes = R"({"Coins":{"int":120},"a":)" + c.entry + R"(,"z":{"string":"skin"}})";
        WriteBytes(mFile, bytes);
        const auto before = FilesStartingWith(mDir, "prefs.json.damaged-");
        vt::LogCapture capture;
        Prefs::Open(mDir);

        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, mFile.string()));
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, c.fault)) << AllLines(capture);
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::GetInt("a", 7), 7);
        EXPECT_EQ(Prefs::GetInt("Coins"), 120);
        EXPECT_EQ(Prefs::GetString("z"), "skin");

        // The damaged copy holds the file as it was; the store itself is rewritten without the bad entry.
        auto after = FilesStartingWith(mDir, "prefs.json.damaged-");
        for (const fs::path& p : before) after.erase(p);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(ReadBytes(*after.begin()), bytes);
        EXPECT_EQ(ReadBytes(mFile), R"({"Coins":{"int":120},"z":{"string":"skin"}})");

        vt::LogCapture again;
        Prefs::Open(mDir);
        EXPECT_TRUE(again.Lines().empty()) << AllLines(again);
        EXPECT_EQ(Prefs::GetInt("Coins"), 120);
    }
}

TEST_F(PrefsTest, FailedSaveKeepsTheValueLogsOnceAndRecovers) {
    Prefs::SetInt("a", 1);
    fs::remove_all(mDir);

    vt::LogCapture capture;
    Prefs::SetInt("a", 2);
    Prefs::SetString("b", "x");
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(Prefs::GetString("b"), "x");
    ASSERT_EQ(capture.Lines().size(), 1u) << "one error per run of failures";
    EXPECT_EQ(capture.Lines()[0].level, vt::LogLevel::Error);
    EXPECT_NE(capture.Lines()[0].text.find(mFile.string()), std::string::npos) << capture.Lines()[0].text;

    // Once the directory is back, the next change saves everything held in memory.
    fs::create_directories(mDir);
    Prefs::SetInt("c", 3);
    Prefs::Open(mDir);
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(Prefs::GetString("b"), "x");
    EXPECT_EQ(Prefs::GetInt("c"), 3);
    EXPECT_TRUE(FilesStartingWith(mDir, "prefs.json.tmp").empty());
}

// Blob carries its counter in its text, its length and its letters. It is a few KiB: big enough that a
// save is several writes' worth, small enough that the save's disk calls, not building the text, take
// most of each cycle, so the kill usually lands while a temporary file is open.
std::string MakeBlob(int i) {
    return "blob-" + std::to_string(i) + ":" + std::string(4000 + i % 101, static_cast<char>('a' + i % 26));
}

TEST_F(PrefsTest, WriterKilledMidSaveLeavesAConsistentFile) {
    using namespace std::chrono;
    int tempFilesLeft = 0;
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        fs::remove(mFile);
        Prefs::Open(mDir);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each change is one complete save: Blob(i) is written, then Counter = i.
            for (int i = 1; i < 1000000; ++i) {
                Prefs::SetString("Blob", MakeBlob(i));
                Prefs::SetInt("Counter", i);
            }
            _exit(0);
        }

        const auto deadline = steady_clock::now() + seconds(10);
        while (!fs::exists(mFile) && steady_clock::now() < deadline)
            std::this_thread::sleep_for(microseconds(200));
        std::this_thread::sleep_for(microseconds(500 + 250 * (round % 8)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
        tempFilesLeft += FilesStartingWith(mDir, "prefs.json.tmp").empty() ? 0 : 1;

        vt::LogCapture capture;
        Prefs::Open(mDir);
        EXPECT_TRUE(capture.Lines().empty()) << AllLines(capture);
        EXPECT_TRUE(FilesStartingWith(mDir, "prefs.json.damaged").empty());
        EXPECT_TRUE(FilesStartingWith(mDir, "prefs.json.tmp").empty())
            << "a dead writer's temporary file stays";

        // The file holds one of the states the writer passed through: Blob(n) with Counter n-1 or n.
        const int counter = Prefs::GetInt("Counter", 0);
        const std::string blob = Prefs::GetString("Blob");
        EXPECT_TRUE(blob == MakeBlob(counter) || blob == MakeBlob(counter + 1))
            << "Counter " << counter << ", Blob starts " << blob.substr(0, 20) << ", size " << blob.size();
    }
    RecordProperty("rounds_killed_with_a_save_in_flight", tempFilesLeft);
}

}  // namespace
