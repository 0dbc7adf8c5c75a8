/*
 * Checks the application-level services: which addresses reach the URL opener, who hears a pause,
 * when a requested scene takes over and how the random source repeats. Tests that need frames make
 * their own engine and step it by hand, so state can be compared before and after a frame ends.
 * The opener and PATH belong to the whole process, so the tests that replace them put them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine.h"
#include "platform/log.h"

namespace {
struct PauseListener : vt::Behaviour<PauseListener> {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

// The opener holds a pointer to this recorder, so the destructor has to take it out again;
// otherwise a later OpenURL would write into a dead vector.
struct UrlRecorder {
    std::vector<std::string> opened;
    UrlRecorder() {
        vt::Application::SetUrlOpener([this](const std::string& u) { opened.push_back(u); });
    }
    ~UrlRecorder() { vt::Application::SetUrlOpener(nullptr); }
};
}  // namespace

TEST(Application, OpensOnlyHttpAndHttpsAddresses) {
    UrlRecorder rec;
    vt::LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    };
    // The accepted rows show that the scheme is matched without regard to case. The refused ones
    // cover other schemes, no scheme, nothing after the slashes, a leading dash, a line break and
    // the empty string.
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=x", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"javascript://example.com/%0Aalert(1)", false},
        {"file:/etc/passwd", false},
        {"/etc/passwd", false},
        {"www.example.com/page", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"-https://example.com", false},
        {"https://example.com/\nrm -rf", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(vt::Application::OpenURL(c.url), c.opened);
    }
    // Two rows are marked true, so two addresses in the opener's list means no refused one got
    // through to it.
    EXPECT_EQ(rec.opened.size(), 2u);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "only http and https"));
}

TEST(Application, PauseReachesActiveComponentsAndListeners) {
    vt::Engine engine;
    auto* active = engine.scene().CreateGameObject("A")->AddComponent<PauseListener>();
    auto* inactiveObj = engine.scene().CreateGameObject("B");
    auto* inactive = inactiveObj->AddComponent<PauseListener>();
    inactiveObj->SetActive(false);
    std::vector<bool> heard;
    uint64_t id = vt::Application::OnPause().Add([&](bool p) { heard.push_back(p); });

    vt::Application::NotifyPause(true);
    EXPECT_TRUE(vt::Application::isPaused());
    vt::Application::NotifyPause(false);
    // The listener captures the local vector by reference, so it must be removed before the test
    // returns.
    vt::Application::OnPause().Remove(id);

    EXPECT_EQ(active->seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive->seen.empty());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(Application, ScenesLoadByNameAtTheEndOfTheFrame) {
    vt::Engine engine;
    int built = 0;
    vt::SceneManager::Register("TestScene", [&](vt::Scene& s) {
        ++built;
        s.CreateGameObject("Marker");
    });
    auto* old = engine.scene().CreateGameObject("Old");
    // The Ref turns false once its object is destroyed, while the raw pointer could no longer be
    // examined after the scene change.
    vt::Ref<vt::GameObject> oldRef(old);

    vt::SceneManager::LoadScene("TestScene");
    EXPECT_EQ(built, 0);  // not in the middle of the frame
    engine.Step(0.02f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), "TestScene");
    EXPECT_NE(vt::FindGameObject("Marker"), nullptr);

    vt::LogCapture log;
    vt::SceneManager::LoadScene("NoSuchScene");
    engine.Step(0.02f);
    // An unknown name is reported and the current scene stays active.
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "NoSuchScene"));
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), "TestScene");
}

TEST(Application, ASceneLoadAskedForFromInsideAFrameWaitsForItsEnd) {
    vt::Engine engine;
    vt::SceneManager::Register("Next", [](vt::Scene& s) { s.CreateGameObject("NextMarker"); });
    struct Loader : vt::Behaviour<Loader> {
        void Update() override {
            // The rest of this frame still runs on the old scene; freeing it here would leave it dangling.
            vt::Engine::Current()->LoadSceneNow("Next");
            transform().Translate({1, 0, 0});
        }
    };
    engine.scene().CreateGameObject("Loader")->AddComponent<Loader>();
    engine.Step(0.02f);  // Start
    engine.Step(0.02f);  // Update asks for the load
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), "Next");
    EXPECT_NE(vt::FindGameObject("NextMarker"), nullptr);
}

TEST(Application, VersionComesFromTheBuild) {
    EXPECT_FALSE(vt::Application::version().empty());
    EXPECT_NE(vt::Application::version(), "0.0.0");
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    vt::Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(vt::Random::Range(0, 5));
    // Seeding again with 42 must restart the sequence, so each draw is compared with the one
    // stored at the same position.
    vt::Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(vt::Random::Range(0, 5), a[static_cast<size_t>(i)]);
    for (int v : a) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5) << "the upper bound is exclusive";
    }
    // An empty integer range gives its lower bound, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(vt::Random::Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        float f = vt::Random::Range(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
    }
}

TEST(Application, OpeningAnAddressDoesNotWaitForTheBrowser) {
    // A stand-in xdg-open that notes the address, then stays open as a browser would.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vt-xdg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The inner block closes the script before it is run; a file still open for writing can be
        // refused by exec.
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\necho \"$1\" > '" << (dir / "opened").string() << "'\nsleep 2\ntouch '"
               << (dir / "closed").string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    EXPECT_TRUE(vt::Application::OpenURL("https://example.com/policy"));
    // The script creates this file only after sleeping 2 s, so its absence here shows OpenURL
    // returned early.
    EXPECT_FALSE(fs::exists(dir / "closed")) << "the caller waited for the browser to exit";
    ::setenv("PATH", oldPath.c_str(), 1);
    // The script runs on its own, so wait for its first file, up to 500 × 10 ms = 5 s.
    for (int i = 0; i < 500 && !fs::exists(dir / "opened"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream opened(dir / "opened");
    std::string url;
    std::getline(opened, url);
    EXPECT_EQ(url, "https://example.com/policy");
    std::error_code ec;
    fs::remove_all(dir, ec);
}
