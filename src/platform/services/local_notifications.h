// Local notifications: reminders the game schedules for later, shown through the desktop's notification
// service (the freedesktop interface, reached with notify-send when it is installed) once they are due.
// Where there is no such service the reminder is written to the log instead. What is pending is also kept
// in the data directory (reminders.json), so it can be looked at.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace vt {

struct LocalNotification {
    int Id = 0;  // given by Schedule
    std::string Title;
    std::string Text;
    std::string SmallIcon;  // a name from the icon theme
    Color SmallIconColor;
    std::chrono::system_clock::time_point FireTime;
};

class LocalNotifications {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr const char* kFileName = "reminders.json";

    // Returns the notification's id.
    static int Schedule(LocalNotification notification);
    static void CancelAll();
    static const std::vector<LocalNotification>& Pending();

    // The wall clock; a test sets its own.
    static void SetClock(std::function<TimePoint()> clock);
    static TimePoint Now();

    // Shows every pending notification that is due and drops it; the engine calls it once a frame.
    static void PostDue();
    // How a due notification is shown: by default PostToDesktop; a test sets its own.
    static void SetPoster(std::function<void(const LocalNotification&)> poster);
    // Shows it through notify-send, found on PATH when called and run without a shell; false (and a log
    // line naming the reminder) when there is none or it could not start.
    static bool PostToDesktop(const LocalNotification& notification);
};

}  // namespace vt
