/*
 * Replaces the pending reminder with a fresh one, 24 hours ahead, each time the application is
 * paused, and clears it on resume.
 */
#include "services/notify.h"

#include <chrono>

#include "art/palette.h"
#include "platform/log.h"
#include "platform/services/local_notifications.h"
#include "platform/time.h"

namespace vantrel {

void Notify::OnApplicationPause(bool paused) {
    // Runs for both pause and resume, so repeated pauses do not pile up reminders.
    vt::LocalNotifications::CancelAll();
    if (!paused) return;
    if (m_Content.empty()) {
        // Nothing to say: no reminder rather than an empty one.
        vt::Log::Warning("The reminder has no texts; none is scheduled");
        return;
    }
    vt::LocalNotification reminder;
    reminder.Title = m_Title;
    // The empty check above guarantees at least one text to draw from.
    reminder.Text = m_Content[static_cast<size_t>(vt::Random::Range(0, static_cast<int>(m_Content.size())))];
    reminder.SmallIcon = kSmallIcon;
    reminder.SmallIconColor = palette::kReminderIcon;
    reminder.FireTime = vt::LocalNotifications::Now() + std::chrono::hours(24);
    vt::LocalNotifications::Schedule(reminder);
}

}  // namespace vantrel
