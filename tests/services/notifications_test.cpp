// Notifications: the permission asked once with the game's dialog, push messages logged, and the daily
// reminder scheduled whenever the player leaves, posted through the desktop's service when it is due.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/palette.h"
#include "core/level_timer.h"
#include "game_wiring.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/local_notifications.h"
#include "platform/services/permissions.h"
#include "platform/services/push_messaging.h"
#include "scenes.h"
#include "services/notify.h"
#include "services/push_notification_manager.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

// Installs the permission dialog but leaves opening the game to each test, because the question
// comes up during the start. The tests answer through the dialog's buttons, then look at the
// stored answer, the level clock or the log. Restart loads the gameplay scene again to see whether
// a kept answer holds the question back.
class NotificationPermission : public test::GameplayFixture {
protected:
    void SetUp() override { InstallPermissionDialog(); }
    // The text is compared as well as the visibility, so the same dialog showing another question
    // does not count.
    bool Asking() {
        UIConfirmDB* d = dialog();
        return d && d->_Visible && d->description() == kNotificationQuestion;
    }
    void Restart() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
        engine.StepFrames(3, kFrame);
    }
};

TEST_F(NotificationPermission, IsAskedOnceWithTheGamesDialogAndTheAnswerIsKept) {
    const std::string key = vt::Permissions::PrefsKey(PushNotificationManager::kPostNotifications);
    OpenGame();
    ASSERT_TRUE(Asking()) << "the first start asks";
    Tap("BtnNo");
    EXPECT_FALSE(Asking());
    // The default of -1 tells "no answer stored" apart from 0, the stored refusal.
    EXPECT_EQ(vt::Prefs::GetInt(key, -1), 0);
    EXPECT_FALSE(vt::Permissions::HasUserAuthorizedPermission(PushNotificationManager::kPostNotifications));

    prefs.Reopen();
    Restart();
    EXPECT_FALSE(Asking()) << "a refusal is an answer: it is not asked again";
    EXPECT_TRUE(mainMenu()._Visible);
}

TEST_F(NotificationPermission, YesGrantsIt) {
    OpenGame();
    ASSERT_TRUE(Asking());
    Tap("BtnYes");
    EXPECT_TRUE(vt::Permissions::HasUserAuthorizedPermission(PushNotificationManager::kPostNotifications));
    Restart();
    EXPECT_FALSE(Asking());
}

// Asked over a level against the clock, the question stops the clock until it is answered.
TEST_F(NotificationPermission, AskedDuringALevelItHoldsTheClock) {
    OpenGame();
    // The question of the first start is answered first, so that the one raised later is the only
    // one open over the level.
    Tap("BtnNo");
    PlayLevelNamed("Level_12");
    auto* timer = vt::FindObjectOfType<LevelTimer>();
    ASSERT_NE(timer, nullptr);
    // Another permission name is needed, since the refusal just given would keep the first from
    // being asked again. The dialog shows the same text, so Asking() recognises it.
    vt::Permissions::RequestUserPermission("test.another_permission");
    ASSERT_TRUE(Asking());
    const float left = timer->mCurrentTime;
    engine.Advance(2.0f, kFrame);
    EXPECT_FLOAT_EQ(timer->mCurrentTime, left) << "the clock waits for the answer";
    Tap("BtnNo");
    engine.Advance(1.0f, kFrame);
    // One second of frames must take off more than 0.9 s; the margin absorbs frame rounding. From
    // 60 s left, for example, the clock must be below 59.1.
    EXPECT_LT(timer->mCurrentTime, left - 0.9f) << "and runs on after it";
    EXPECT_EQ(game()._GameState, GameState::Running);
}

TEST_F(NotificationPermission, PushMessagesAndTokensAreLoggedTheTokenWithoutItsValue) {
    OpenGame();
    vt::LogCapture log;
    vt::PushMessaging::DeliverToken("secret-token-123");
    vt::PushMessaging::Deliver({"news@vantrel", {{"level", "7"}}});
    engine.Step(kFrame);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Info, "Received a new message from: news@vantrel"));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Info, "Received a registration token"));
    // No level is named, so the value is searched for without being tied to one kind of message.
    EXPECT_FALSE(log.Contains("secret-token-123"));
}

// The reminder, on a clock the test sets.
class DailyReminder : public ::testing::Test {
protected:
    vt::Engine engine;
    test::TempPrefs prefs;
    // Starts at 20:15 on 14 March 2026. Tests move it with +=, so a day passes without waiting.
    vt::LocalNotifications::TimePoint now =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + hours(20) + minutes(15);
    Notify* notify = nullptr;

    void SetUp() override {
        // The lambda reads the member at each call, so later changes to now are seen at once.
        vt::LocalNotifications::SetClock([this] { return now; });
        notify = engine.scene().CreateGameObject("Notify")->AddComponent<Notify>();
        // The texts are in place before the component sees its first frame.
        notify->m_Content = {"Come back!", "Targets await.", "One more level?"};
        engine.Step(1.0f / 60);
    }
    // Returns a reference to the service's own list, so entries taken from it should be read
    // before the next pause or frame changes that list.
    const std::vector<vt::LocalNotification>& Pending() { return vt::LocalNotifications::Pending(); }
};

TEST_F(DailyReminder, LeavingSchedulesOneForTheSameTimeTomorrowAndComingBackCancelsIt) {
    vt::Application::NotifyPause(true);
    ASSERT_EQ(Pending().size(), 1u);
    const vt::LocalNotification& reminder = Pending()[0];
    EXPECT_EQ(reminder.FireTime, now + hours(24));
    EXPECT_EQ(reminder.Title, "Vantrel");
    // Which of the three texts is used is left open; it only has to be one of them.
    EXPECT_NE(std::find(notify->m_Content.begin(), notify->m_Content.end(), reminder.Text),
              notify->m_Content.end());
    EXPECT_EQ(reminder.SmallIconColor, palette::kReminderIcon);
    // The reminder is also on disk, beside the preferences, as soon as it is scheduled.
    EXPECT_TRUE(std::filesystem::exists(prefs.dir() / vt::LocalNotifications::kFileName));

    now += minutes(45);  // 21:00
    vt::Application::NotifyPause(false);
    EXPECT_TRUE(Pending().empty());

    now += hours(1);  // 22:00
    vt::Application::NotifyPause(true);
    vt::Application::NotifyPause(true);  // told twice: still one
    ASSERT_EQ(Pending().size(), 1u);
    // Counted from the last time the player left: 22:00 tomorrow, not the 20:15 of the cancelled
    // reminder.
    EXPECT_EQ(Pending()[0].FireTime, now + hours(24));
}

TEST_F(DailyReminder, ItIsPostedOnceWhenDueAndItsTextComesFromTheContent) {
    std::vector<vt::LocalNotification> posted;
    // Takes the place of the desktop's service, so each post lands in the vector.
    vt::LocalNotifications::SetPoster([&](const vt::LocalNotification& n) { posted.push_back(n); });
    // With a single text the choice is fixed and can be compared exactly.
    notify->m_Content = {"Only this one"};
    vt::Application::NotifyPause(true);
    now += hours(23);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(posted.empty());
    // 23 + 1 hours reach the fire time exactly, so a reminder is due at that moment and not only
    // after it.
    now += hours(1);
    // The second frame would post the reminder again if it stayed in the list after the first.
    engine.StepFrames(2, 1.0f / 60);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Text, "Only this one");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(DailyReminder, WithNoTextsNoneIsScheduled) {
    notify->m_Content.clear();
    vt::LogCapture log;
    vt::Application::NotifyPause(true);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "no texts"));
}

// The desktop's service is notify-send when it is on PATH: a stand-in records its arguments.
class DesktopNotification : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time out of each other's directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantrel-notify-" + std::to_string(getpid()));
    // Member initialisers run before SetUp, so this is the PATH as it was before the change. An
    // unset variable is kept as an empty string, since a std::string cannot be built from null.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        std::filesystem::create_directories(dir);
        // The directory replaces the whole PATH, so a notify-send installed on the machine is not
        // found and each test decides whether there is one.
        setenv("PATH", dir.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    void InstallStandIn() {
        const std::filesystem::path script = dir / "notify-send";
        // Writes one argument per line. The redirection follows the whole loop, so all arguments
        // go into one file, and its full path is written into the script. The temporary stream
        // closes at the end of the statement, leaving the script complete before it is run.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                     (dir / "args").string() + "\"\n";
        // Without the execute bit the script could not be started as a program.
        chmod(script.c_str(), 0755);
    }
    std::vector<std::string> Args() {
        std::ifstream in(dir / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(DesktopNotification, TitleAndTextArePassedAsArgumentsNeverThroughAShell) {
    InstallStandIn();
    vt::LocalNotification n;
    n.Title = "Vantrel";
    // A shell would run the parts in $( ) and backquotes and create a file named pwned; passed
    // directly, the text arrives character for character.
    n.Text = "$(touch pwned); --help `id`";
    n.SmallIcon = Notify::kSmallIcon;
    // /bin/sh is still needed by the stand-in itself, so PATH only loses the rest.
    ASSERT_TRUE(vt::LocalNotifications::PostToDesktop(n));
    const std::vector<std::string> args = Args();
    // Guards the indexing below, which counts from the end because options may come before the
    // "--".
    ASSERT_GE(args.size(), 3u);
    EXPECT_EQ(args[args.size() - 2], "Vantrel");
    EXPECT_EQ(args.back(), n.Text);
    EXPECT_EQ(args[args.size() - 3], "--") << "the text can never be read as an option";
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopNotification, WithoutADesktopServiceTheReminderIsLogged) {
    vt::LocalNotification n;
    n.Title = "Vantrel";
    n.Text = "Come back!";
    vt::LogCapture log;
    EXPECT_FALSE(vt::LocalNotifications::PostToDesktop(n));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Info, "notify-send is not installed"));
    EXPECT_TRUE(log.Contains("Come back!"));
}

}  // namespace
