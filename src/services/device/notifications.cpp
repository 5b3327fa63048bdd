/*
 * Holds notifications by id until their time comes, then shows them inside the game. Send queues
 * one, and each Update takes at most one that is due out of the queue and hands it to Show if
 * permission and channel allow. A tap on the strip records the notification as the last one
 * tapped.
 */
#include "services/device/notifications.hpp"

#include "base/clock.hpp"
#include "engine/ui/button.hpp"
#include "services/sheets/sheet.hpp"
#include "services/sheets/sheet_parts.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr char PermissionKey[] = "device.notificationsAllowed";
constexpr float SecondsShown = 5;

}  // namespace

// A device that was never asked has no stored answer and counts as not permitted.
bool Notifications::IsPermitted() const {
    return KeyValueStore::Get().ValueOr(PermissionKey, 0) == 1;
}

Task<bool> Notifications::RequestPermission() {
    const sheets::Answer answer = co_await sheets::Ask({.picture = "noto/bell",
        .title = "Notifications",
        .message = "Allow Dunmarrow to send you notifications?",
        .accept = "Allow",
        .decline = "Don't allow",
        .beforeResume = [](bool allowed) { KeyValueStore::Get().Set(PermissionKey, allowed ? 1 : 0); }});
    co_return answer.accepted;
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    channels_[channel.id] = channel;
}

void Notifications::DeleteChannel(const std::string& id) {
    channels_.erase(id);
}

int Notifications::Send(Notification notification) {
    // Only id 0 draws a number; a given id is kept and overwrites the waiting entry that has it.
    if (notification.id == 0) notification.id = nextId_++;
    waiting_[notification.id] = notification;
    return notification.id;
}

void Notifications::Update() {
    if (waiting_.empty()) return;
    const DateTime now = Clock::Get().UtcNow();
    // The map is ordered by id, so of several that are due the lowest id goes first, not the
    // earliest time; the others wait for later updates.
    const auto due = std::ranges::find_if(waiting_, [now](const auto& entry) { return entry.second.fireTime <= now; });
    if (due == waiting_.end()) return;
    // Taken out before the checks below: one that falls due without permission or a usable channel
    // is dropped, not kept for later.
    const Notification notification = waiting_.extract(due).mapped();
    const auto channel = channels_.find(notification.channelId);
    if (IsPermitted() && channel != channels_.end() &&
        channel->second.importance != NotificationChannel::Importance::None)
        Show(notification);
}

void Notifications::Show(const Notification& notification) {
    using namespace sheets;
    Node& strip = Layer().Add(Cover("Notification", {.radius = 44, .fill = Paper, .shadow = 12})
            .Size(1000, 200)
            .Pin(Place::Top, {0, -40})
            .Children(Icon("noto/bell", 120).Pin(Place::Left, {40, 0}),
                Heading(notification.title, 48).Stretch({190, 20, 40, 116}),
                Label(notification.text, 38, FadedInk).Stretch({190, 84, 40, 20})));
    // The handler captures its own copy, because the caller's notification is gone once Update
    // returns.
    strip.Add<Button>().onClick.Add(*this, [this, &strip, notification] {
        lastTapped_ = notification;
        strip.Destroy();
    });
    strip.Destroy(SecondsShown);
}

}  // namespace dm
