#pragma once

#include <optional>
#include <string>
#include <vector>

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

    std::optional<CloudServer> server;
};

}  // namespace dm
