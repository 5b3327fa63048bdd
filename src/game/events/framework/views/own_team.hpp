#pragma once

#include <memory>
#include <string>

namespace dm {
namespace live {
class TeamQuery;
}  // namespace live

/// The record of the player's team, followed while a board that shows its name and badge is open: the board calls
/// `Follow` as it opens, `Stop` as it closes, and in its `LateUpdate` draws the team again when `Changed`.
class OwnTeamRecord {
public:
    OwnTeamRecord();
    ~OwnTeamRecord();

    void Follow();
    void Stop();
    /// Once after each burst of changes of the team's name or badge, or of which team is the player's.
    bool Changed();

private:
    std::unique_ptr<live::TeamQuery> team_;
    bool changed_ = false;
    std::string shown_;
};

}  // namespace dm
