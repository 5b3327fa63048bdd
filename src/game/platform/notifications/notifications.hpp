/*
 * Declares the texts, channels and manager behind the game's scheduled notifications. A catalogue
 * is handed to the manager's constructor and stays with it; its entries become requests to the
 * device when the game assigns a time to an id. The enums hold the two sides together: channels
 * and icons go to the device by name, notifications by number as well as name.
 */
#pragma once

#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "base/json.hpp"
#include "engine/scene/component.hpp"
#include "services/device/notifications.hpp"

namespace dm {

// The device knows these by their names.
DM_ENUM(LocalNotificationID, DailyRewardCollect = 1, DailyRewardNextDay, HaveInfiniteLife, AreaCanBeFinished,
    On5LifeRestored, FreeLuckySpin, SpringSeasonStarted, BombFeverStarted, CarRaceStarted, SpecialOffer, Offer);
// Registering, sending and deleting all use NameOf on these, which is why a channel's requests
// reach it.
DM_ENUM(NotificationChannelId, Default, Reminders, NotActive, Offers);
DM_ENUM(IconID, icon_0, icon_1);

// Describes one notification. The lookup stops at the first entry with a matching
// localNotificationId, so a second one with the same id would not be used.
struct LocalNotificationData {
    NotificationChannelId channelID{};
    LocalNotificationID localNotificationId{};
    /// Terms.
    std::string notificationTitle, notificationText;
    IconID smallIcon = IconID::icon_0, largeIcon = IconID::icon_1;
    // The fields are listed by hand, so one added to the struct has to be added here too to be
    // part of the record.
    DM_RECORD(channelID, localNotificationId, notificationTitle, notificationText, smallIcon, largeIcon);
};

// The name and description are terms as well: CreateNotificationChannel translates both.
struct NotificationChannelData {
    NotificationChannelId channelID{};
    std::string channelName;
    NotificationChannel::Importance channelImportance{};
    std::string channelDescription;
    DM_RECORD(channelID, channelName, channelImportance, channelDescription);
};

/// The game's one road to the device's notifications. Each start cancels whatever the last run left scheduled.
class Qor_LocalNotificationManager : public Component {
public:
    struct Catalogue {
        std::vector<NotificationChannelData> allNotificationChannelData;
        std::vector<LocalNotificationData> localNotificationDatas;
        DM_RECORD(allNotificationChannelData, localNotificationDatas);
    };

    // Set in Awake, so it cannot be used before then. The static methods do not need it; those
    // that read the catalogue do.
    static inline Ref<Qor_LocalNotificationManager> Instance;

    explicit Qor_LocalNotificationManager(Catalogue catalogue) : catalogue_(std::move(catalogue)) {}

    static bool IsUSerHaveNotificationOn();

    // These two do nothing while the player has notifications switched off. Times are in UTC.

    void AssignNotification(LocalNotificationID id, DateTime fireAtTime, bool removeOld) const;
    static void AssignNotActiveNotification(
        std::string title, std::string text, NotificationChannelId channelId, DateTime FireTime);

    /// Replaces an earlier one of the same id.
    static void RegisterNotification(const LocalNotificationData& data, DateTime FireTime);
    // The cast matches the one in RegisterNotification. DailyRewardNextDay, for example, follows
    // the value 1 and is sent and cancelled as 2.
    static void DeleteNotification(LocalNotificationID id) { Notifications::Get().Cancel(static_cast<int>(id)); }
    static void ClearAllRegisteredNotifications() { Notifications::Get().CancelAll(); }
    void CreateNotificationChannel() const;
    // The next Start registers the channel again if the catalogue still lists it.
    static void ClearNotificationChannel(NotificationChannelId id) { Notifications::Get().DeleteChannel(NameOf(id)); }
    static void CheckForNotificationTapData();

    void Awake() override { Instance = this; }
    void Start() override;

private:
    Catalogue catalogue_;
};

}  // namespace dm
