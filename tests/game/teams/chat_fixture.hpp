#pragma once

#include "game/teams/online_test.hpp"

namespace dm {

/// Anna, who leads team T, with her teammate Bob and Cleo, who has no team.
class ChatFixture : public OnlineTest {
protected:
    ChatFixture() {
        GoOnline();
        PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", "T"}});
        PutUser("3", {{"DisplayName", "Cleo"}});
        FoundTeam("T", ",2");
    }
};

}  // namespace dm
