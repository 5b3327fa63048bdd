#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "journeys/player.hpp"
#include "support/cloud_server.hpp"
#include "support/meeting.hpp"

namespace dm {

/// A journey that runs once on each meeting place. Its games take `Options()`, and their players sign in with
/// `Account`: `INSTANTIATE_TEST_SUITE_P(, FooJourney, BothMeetings, NameOfMeeting);`
class MeetingJourney : public testing::TestWithParam<Meeting> {
protected:
    MeetingJourney() {
        if (GetParam() == Meeting::Server) server.emplace();
    }

    std::vector<std::string> Options() const { return server ? server->GameOptions() : std::vector<std::string>{}; }
    /// What the player types into the sign-in sheet: the server asks for a password too.
    std::string Account(const std::string& name) const { return server ? name + "\tsecret" : name; }
    /// When the games start: the server's present, or the driver's first moment.
    DateTime Start() const;
    /// Another program writes the documents, each replaced by its fields: into the file beside the devices of
    /// `any`, or through the server as its operator.
    void Plant(const Player& any, const std::vector<CloudWrite>& writes) const;
    /// Anna and Amara, each signed in at level 12 on a device of her own, on the community page of the team that
    /// Anna leads and Amara has joined.
    void MeetInTheTeam(Player& anna, Player& amara) const;

    std::optional<CloudServer> server;
};

}  // namespace dm
