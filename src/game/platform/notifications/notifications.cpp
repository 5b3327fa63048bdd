/*
 * Schedules and cancels local notifications through the device's service, with texts and channels
 * taken from the catalogue. AssignNotification checks the player's setting, finds the entry by its
 * id and passes it to RegisterNotification, which makes no check of its own.
 * AssignNotActiveNotification goes round the catalogue and sends the caller's texts.
 */
#include "game/platform/notifications/notifications.hpp"

#include "engine/text/translation.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/prefs.hpp"

namespace dm {

using Manager = Qor_LocalNotificationManager;

// The tap is read before the old notifications are cancelled, and the channels are registered here
// because later requests refer to them by name.
void Manager::Start() {
    CheckForNotificationTapData();
    ClearAllRegisteredNotifications();
    CreateNotificationChannel();
}

bool Manager::IsUSerHaveNotificationOn() {
    // A player who has never touched the setting counts as having it on.
    return SPrefs::GetInt(Qor_DBKeys::NotificationSetting, 1) == 1;
}

void Manager::AssignNotification(LocalNotificationID id, DateTime fireAtTime, bool removeOld) const {
    if (!IsUSerHaveNotificationOn()) return;
    // This comes before the lookup, so the old notification goes even when the id turns out to
    // have no text.
    if (removeOld) DeleteNotification(id);
    const auto& entries = catalogue_.localNotificationDatas;
    const auto entry = std::ranges::find(entries, id, &LocalNotificationData::localNotificationId);
    if (entry == entries.end()) return LogWarning("The notification {} has no text", NameOf(id));
    RegisterNotification(*entry, fireAtTime);
}

void Manager::RegisterNotification(const LocalNotificationData& data, DateTime FireTime) {
    // The number identifies the notification for DeleteNotification, while the name travels along
    // as intentData and is logged after a tap.
    Notifications::Get().Send({.channelId = NameOf(data.channelID),
        .title = Translate(data.notificationTitle),
        .text = Translate(data.notificationText),
        .fireTime = FireTime,
        .smallIcon = NameOf(data.smallIcon),
        .largeIcon = NameOf(data.largeIcon),
        .intentData = NameOf(data.localNotificationId),
        .id = static_cast<int>(data.localNotificationId)});
}

void Manager::AssignNotActiveNotification(
    std::string title, std::string text, NotificationChannelId channelId, DateTime FireTime) {
    if (!IsUSerHaveNotificationOn()) return;
    // The texts are not translated here, so callers pass them as the player should read them.
    Notifications::Get().Send({.channelId = NameOf(channelId),
        .title = std::move(title),
        .text = std::move(text),
        .fireTime = FireTime,
        .smallIcon = NameOf(IconID::icon_0),
        .largeIcon = NameOf(IconID::icon_1)});
}

void Manager::CreateNotificationChannel() const {
    for (const NotificationChannelData& channel : catalogue_.allNotificationChannelData) {
        Notifications::Get().RegisterChannel({NameOf(channel.channelID), Translate(channel.channelName),
            Translate(channel.channelDescription), channel.channelImportance});
    }
}

void Manager::CheckForNotificationTapData() {
    if (const auto& tapped = Notifications::Get().LastTapped()) {
        Qor_DebugFile::DebugNormalMsg(Format("Clicked Notification :{0} , {1} , {2} , {3}", tapped->id,
            tapped->channelId, tapped->title, tapped->intentData));
    }
}

}  // namespace dm
