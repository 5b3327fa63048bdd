#pragma once

#include <string>

#include "game/teams/data/live/live_query.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

/// One player's record as the user cache holds it, and none while the cache lacks it. Waking it loads users and teams.
class ShownPlayer : public live::Query<UserRecord> {
public:
    ShownPlayer();

    void Follow(std::string userId);
    void Wake() override;

protected:
    LiveState Gate() override;
    void Collect(UserList& rows) override;
    std::string KeyOf(const UserRecord& user) const override { return user->ID; }

private:
    std::string id_;
};

}  // namespace dm
