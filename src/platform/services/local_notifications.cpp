/*
 * Keeps reminders in one in-memory list and shows them once their time has come. Schedule and
 * CancelAll change the list and have WritePending write it out as JSON; nothing here reads that
 * file back, so the list in memory is what counts. PostDue compares fire times with Now, takes the
 * due ones off the list and hands each to the poster if one is set, else to PostToDesktop. The
 * shared state has no lock, so calls belong on one thread.
 */
#include "platform/services/local_notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/prefs.h"

// POSIX leaves it to the program to declare environ; it hands this process's environment on to
// notify-send.
extern char** environ;

namespace vt {
namespace {

struct State {
    std::vector<LocalNotification> pending;
    int nextId = 0;
    std::function<LocalNotifications::TimePoint()> clock;
    std::function<void(const LocalNotification&)> poster;
};
State& S() {
    static State s;
    return s;
}

// Rewrites the whole list each time. Without a preference file there is no data directory, and
// nothing is written.
void WritePending() {
    const std::filesystem::path prefs = Prefs::FilePath();
    if (prefs.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& n : S().pending) {
        // Fractions of a second are dropped: a fire time of 1000.9 s is written as 1000.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(n.FireTime.time_since_epoch()).count();
        list.push_back({{"id", n.Id}, {"title", n.Title}, {"text", n.Text}, {"fireTimeUnix", seconds}});
    }
    const std::filesystem::path path = prefs.parent_path() / LocalNotifications::kFileName;
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << list.dump(2) << "\n";
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
}

// An empty entry is skipped: "/usr/bin::/bin" gives two directories to try, and the first with an
// executable match wins.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all = path;
    size_t start = 0;
    // The bound includes size() because after a trailing colon start equals it; substr then yields
    // an empty piece and the loop ends.
    while (start <= all.size()) {
        const size_t end = all.find(':', start);
        const std::string dir = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace

int LocalNotifications::Schedule(LocalNotification notification) {
    // Overwrites whatever Id the caller set. The first id is 1, so 0 still marks a notification
    // that was not scheduled.
    notification.Id = ++S().nextId;
    S().pending.push_back(std::move(notification));
    WritePending();
    return S().pending.back().Id;
}

void LocalNotifications::CancelAll() {
    const bool had = !S().pending.empty();
    S().pending.clear();
    if (had) WritePending();
}

const std::vector<LocalNotification>& LocalNotifications::Pending() { return S().pending; }

void LocalNotifications::SetClock(std::function<TimePoint()> clock) { S().clock = std::move(clock); }
LocalNotifications::TimePoint LocalNotifications::Now() {
    return S().clock ? S().clock() : std::chrono::system_clock::now();
}

void LocalNotifications::SetPoster(std::function<void(const LocalNotification&)> poster) {
    S().poster = std::move(poster);
}

void LocalNotifications::PostDue() {
    if (S().pending.empty()) return;
    const TimePoint now = Now();
    // Due items leave the list before the first is shown, so a poster may call Schedule or
    // CancelAll without upsetting a running loop. With now at 100 and fire times 90, 100 and 130,
    // the first two are shown and the third stays.
    std::vector<LocalNotification> due;
    for (auto it = S().pending.begin(); it != S().pending.end();) {
        if (it->FireTime <= now) {
            due.push_back(std::move(*it));
            it = S().pending.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    WritePending();
    for (const LocalNotification& n : due) {
        if (S().poster)
            S().poster(n);
        else
            PostToDesktop(n);
    }
}

bool LocalNotifications::PostToDesktop(const LocalNotification& n) {
    const std::string program = FindOnPath("notify-send");
    if (program.empty()) {
        Log::Info("No desktop notification service (notify-send is not installed); reminder: " + n.Title +
                  ": " + n.Text);
        return false;
    }
    // No shell: title and text are single arguments, never read as options or commands.
    std::vector<std::string> args = {program, "--app-name=" + n.Title};
    if (!n.SmallIcon.empty()) args.push_back("--icon=" + n.SmallIcon);
    args.insert(args.end(), {"--", n.Title, n.Text});
    // argv points into the strings of args, so args must not change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than -1, so anything but 0 is a failure.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Error("Could not start " + program + "; reminder: " + n.Title + ": " + n.Text);
        return false;
    }
    int status = 0;
    // Waiting collects the child, which would otherwise stay behind as a zombie, and gives the
    // exit status.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning("notify-send could not show the reminder: " + n.Title + ": " + n.Text);
        return false;
    }
    return true;
}

namespace detail {
// The id counter runs on, so later ids differ from those given before the reset.
void ResetLocalNotifications() {
    S().pending.clear();
    S().clock = nullptr;
    S().poster = nullptr;
}
}  // namespace detail

}  // namespace vt
