// Remote configuration and the forced update: the versions compared by their numbers, and the whole start-up
// chain of the gameplay scene against a server on the loopback address that is down, slow, wrong or right.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/http.h"
#include "platform/services/remote_config_service.h"
#include "scenes.h"
#include "services/force_update_check.h"
#include "services/remote_config_manager.h"
#include "support/gameplay_fixture.h"
#include "support/loopback_server.h"

using namespace vantrel;

namespace {

// Runs a table of version pairs through CompareVersions, which yields -1, 0 or 1 for an older,
// equal or newer first version, and nullopt when either text is not a plain dotted number. The
// tests after it follow that result into the update decision and then through the start of the
// gameplay scene, where a document from the server or the cache supplies the required version and
// the popup shows the outcome.
TEST(VersionComparison, ComparesTheNumbersOfEachPart) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    };
    // "1.10" against "1.9" gives 1 because 10 > 9, although as text it would sort lower. Absent
    // parts count as zero, so "1.2" equals "1.2.0", and outer spaces and leading zeros are
    // ignored. Empty parts, letters, signs and a part as large as 99999999999, beyond a 32-bit
    // integer, make the pair incomparable.
    const std::vector<Case> cases = {
        {"1.2", "1.3", -1},
        {"1.3", "1.2", 1},
        {"1.10", "1.9", 1},
        {"1.9", "1.10", -1},
        {"2.0", "10.0", -1},
        {"1.2", "1.2", 0},
        {"1.2", "1.2.0", 0},
        {"1.2.0.0", "1.2", 0},
        {"1.2.1", "1.2", 1},
        {" 1.4 ", "1.4", 0},
        {"0.1.0", "1", -1},
        {"007", "7", 0},
        {"", "1.0", std::nullopt},
        {"abc", "1.0", std::nullopt},
        {"1.0", "1.2-beta", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"1.", "1", std::nullopt},
        {"v1.2", "1.2", std::nullopt},
        {"-1", "1", std::nullopt},
        {"1.99999999999", "1", std::nullopt},
    };
    // The pair is printed on failure, since all cases share this one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(ForceUpdateCheck::CompareVersions(c.a, c.b), c.order)
            << '"' << c.a << "\" vs \"" << c.b << '"';
}

TEST(VersionComparison, AnUpdateIsRequiredOnlyForAnOlderRunningVersionAndIsLogged) {
    vt::Engine engine;
    ForceUpdateCheck& check = *engine.scene().CreateGameObject("Check")->AddComponent<ForceUpdateCheck>();
    vt::LogCapture log;
    // The running version comes first, the required one second.
    EXPECT_TRUE(check.IsUpdateRequired("1.2", "1.3"));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Info, "Current Version:1.2 RequiredVersion:1.3"));
    EXPECT_FALSE(check.IsUpdateRequired("1.10", "1.9")) << "a newer build is never sent back to an older one";
    EXPECT_FALSE(check.IsUpdateRequired("1.2.0", "1.2"));
    // Empties the capture, so the warning found below comes from the comparison with "soon".
    log.Clear();
    // A required version that cannot be read does not force an update.
    EXPECT_FALSE(check.IsUpdateRequired("1.2", "soon"));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "cannot be compared"));
}

// The gameplay scene opened as the policy gate hands over to it, with the remote configuration at an
// address of the test's server.
class RemoteConfigStart : public test::GameplayFixture {
protected:
    test::LoopbackServer server;
    // Addresses the game asks to open, recorded here instead of going to a browser.
    std::vector<std::string> opened;

    // The game is not opened here: each test first sets up the server's answers and its listeners,
    // then calls OpenAt.
    void SetUp() override {
        vt::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The quit request is kept by the application, not the fixture, so it is cleared before
    // another test can see it.
    void TearDown() override { vt::Application::ClearQuitRequest(); }

    static std::string Document(const std::string& version) {
        return R"({"APP_VERSION_KEY": ")" + version + R"(", "WELCOME_KEY": "hello"})";
    }
    // Has to compare higher than the running version, so that accepting a document with it would
    // show the popup.
    static std::string Newer() { return "999.0"; }

    // Opens the game and lets the fetch finish: the worker is waited for, then a frame runs its outcome.
    void OpenAt(const std::string& url) {
        // Set before the scene loads, because the start of the scene is what begins the fetch.
        vt::RemoteConfigService::SetAddress(url);
        // The first call opens the game and later ones reload the scene, so one test can go
        // through several addresses.
        if (mOpened) {
            ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));  // the next start of the scene
            engine.StepFrames(3, kFrame);
        } else {
            OpenGame();
            mOpened = true;
        }
        vt::Http::WaitForAll();
        engine.StepFrames(2, kFrame);
    }
    bool PopupShown() { return ShownItem("ForceUpdatePopup") != nullptr; }
    // The game still plays: Play on the main menu builds the first level.
    void ExpectThePlayerCanPlay() {
        ASSERT_TRUE(mainMenu()._Visible);
        Tap("BtnPlay");
        engine.StepFrames(3, kFrame);
        EXPECT_EQ(game()._GameState, GameState::Running);
    }
    std::filesystem::path Cache() const { return prefs.dir() / vt::RemoteConfigService::kCacheFileName; }

private:
    bool mOpened = false;
};

TEST_F(RemoteConfigStart, ANewerRequiredVersionShowsThePopupWhoseOkOpensTheStoreAndQuits) {
    server.Serve("/config.json", Document(Newer()));
    int initialized = 0;
    // Added before the start, or the event would already have passed.
    RemoteConfigManager::OnRemoteConfigInitialized.Add([&] { ++initialized; });
    vt::LogCapture log;
    OpenAt(server.Url("/config.json"));
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(
        log.Contains("Current Version:" + vt::Application::version() + " RequiredVersion:" + Newer()));
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(std::filesystem::exists(Cache())) << "the good document is kept for the next start";

    Tap("BtnForceUpdateOk");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], vt::FindObjectOfType<ForceUpdateCheck>()->storeURL);
    // rfind with position 0 can match only at the beginning, which makes this a test of the
    // prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_TRUE(vt::Application::quitRequested());
}

TEST_F(RemoteConfigStart, TheSameVersionShowsNoPopup) {
    server.Serve("/config.json", Document(vt::Application::version()));
    vt::LogCapture log;
    OpenAt(server.Url("/config.json"));
    EXPECT_FALSE(PopupShown());
    // The missing popup alone could also mean that the document was ignored; the missing warning
    // shows that it was accepted.
    EXPECT_FALSE(log.Contains(vt::LogLevel::Warning, "Remote configuration"));
    ExpectThePlayerCanPlay();
}

// Every fault leaves the local values (the running version): no popup, a warning naming the fault, and a
// game that plays.
TEST_F(RemoteConfigStart, AFaultyServerIsLoggedAndIgnored) {
    // Valid and asking for a newer version, so its size is the only fault: 70 * 1024 = 71680 bytes
    // of padding against a limit of 65536.
    std::string huge =
        R"({"APP_VERSION_KEY": ")" + Newer() + R"(", "PAD": ")" + std::string(70 * 1024, 'x') + "\"}";
    // Several of the faulty answers still carry the newer version, so using one of them by mistake
    // would show the popup.
    server.Serve("/slow", Document(Newer()), 0.5);
    server.Serve("/garbage", "<html>not a configuration</html>");
    server.Serve("/huge", huge);
    server.Serve("/number", R"({"APP_VERSION_KEY": 999})");
    server.Serve("/list", R"(["APP_VERSION_KEY", "999.0"])");
    server.Serve("/error", Document(Newer()), 0, 500);
    struct Case {
        std::string path;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"/slow", "no answer within"},   {"/garbage", "not JSON"},
        {"/huge", "larger than 64 KiB"}, {"/number", "\"APP_VERSION_KEY\" is number, not text"},
        {"/list", "not a JSON object"},  {"/error", "status 500"},
        {"/missing", "status 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        vt::LogCapture log;
        // The slow server answers after half a second: a short timeout is enough to see it given up.
        vt::RemoteConfigService::SetTimeout(c.path == "/slow" ? 0.25f : 3.0f);
        OpenAt(server.Url(c.path));
        EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, c.fault));
        EXPECT_FALSE(PopupShown());
        // A rejected document must not be stored, since a later start without a server would apply
        // it.
        EXPECT_FALSE(std::filesystem::exists(Cache()));
        ExpectThePlayerCanPlay();
        // The check above leaves a level running; the next turn begins from the main menu.
        game().GoToMainMenu();
        vt::RemoteConfigService::SetAddress("");
    }
}

TEST_F(RemoteConfigStart, WithTheServerDownTheDefaultsApply) {
    // Taken while the server still runs, so that after Stop it is a well-formed address where
    // nothing answers.
    const std::string url = server.Url("/config.json");
    server.Stop();
    vt::LogCapture log;
    OpenAt(url);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "Remote configuration from " + url + " ignored"));
    EXPECT_FALSE(PopupShown()) << "no network on the first start: the defaults apply";
    ExpectThePlayerCanPlay();
}

TEST_F(RemoteConfigStart, WithTheServerDownTheLastGoodDocumentStillApplies) {
    // An earlier start brought a newer required version; offline, it still holds.
    { std::ofstream(Cache()) << Document(Newer()); }
    const std::string url = server.Url("/config.json");
    server.Stop();
    OpenAt(url);
    // The server is down, so the newer version can only have come from the cache file written
    // above.
    EXPECT_TRUE(PopupShown());
}

TEST_F(RemoteConfigStart, WithNoAddressTheLocalValuesApplyAtOnce) {
    int initialized = 0;
    RemoteConfigManager::OnRemoteConfigInitialized.Add([&] { ++initialized; });
    OpenAt("");
    // The event is raised even though nothing is fetched, so its listeners still run.
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(PopupShown());
    // The local required version is the running one; the two compare equal and no popup follows.
    EXPECT_EQ(vt::FindObjectOfType<RemoteConfigManager>()->GetAppVersion(), vt::Application::version());
    EXPECT_EQ(vt::RemoteConfigService::GetString("WELCOME_KEY"), RemoteConfigManager::kDefaultWelcome);
}

TEST_F(RemoteConfigStart, UnavailableDependenciesAreLoggedAndNothingElseHappens) {
    // A newer version is on offer, so the missing popup shows that the document was not applied.
    server.Serve("/config.json", Document(Newer()));
    vt::RemoteConfigService::SetDependencyStatus(vt::DependencyStatus::UnavailableMissing);
    int initialized = 0;
    RemoteConfigManager::OnRemoteConfigInitialized.Add([&] { ++initialized; });
    vt::LogCapture log;
    OpenAt(server.Url("/config.json"));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "UnavailableMissing"));
    // Unlike a start with no address, which announces its local values once, this one raises no
    // event at all.
    EXPECT_EQ(initialized, 0);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(vt::FindObjectOfType<RemoteConfigManager>()->app);
}

}  // namespace
