#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/ambient.hpp"
#include "base/date_time.hpp"
#include "base/task.hpp"

namespace dm {

struct NotificationChannel {
    enum class Importance { None, Low, Default, High };

    std::string id, name, description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string channelId, title, text;
    /// UTC, by the device's clock.
    DateTime fireTime;
    std::string smallIcon, largeIcon, intentData;
    /// 0 lets the device choose one.
    int id = 0;
};

/// Local notifications. One that falls due while the game runs is shown as a strip at the top of the screen, if the
/// player has allowed that and its channel exists.
class Notifications : public Ambient<Notifications>, public Object {
public:
    bool IsPermitted() const;
    /// The game loses the focus until the player has answered; the answer holds by the time it has the focus back.
    Task<bool> RequestPermission();

    void RegisterChannel(NotificationChannel channel);
    void DeleteChannel(const std::string& id);
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

    /// Replaces a waiting notification of the same id. Returns the id.
    int Send(Notification notification);
    void Cancel(int id) { waiting_.erase(id); }
    void CancelAll() { waiting_.clear(); }
    const std::map<int, Notification>& Waiting() const { return waiting_; }
    const std::optional<Notification>& LastTapped() const { return lastTapped_; }

    void Update();

private:
    void Show(const Notification& notification);

    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Notification> waiting_;
    std::optional<Notification> lastTapped_;
    /// Above the ids that the game gives.
    int nextId_ = 1'000'000;
};

}  // namespace dm
