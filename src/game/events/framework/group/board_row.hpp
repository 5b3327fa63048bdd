#pragma once

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Image;
class Qor_ProfilePictureController;
class Text;
struct EventUsers;

/// A row of a group, on the board or in the side panel.
class Qor_CommonEventUserDetails : public Component {
public:
    Ref<Image> plate, highestRankBlock;
    Ref<Text> rankText, User_name, Score;
    Ref<Qor_ProfilePictureController> profilePictureController;

    // The side panel's rows have none of these.
    Ref<Node> TeamParent, RewardObject;
    Ref<Text> Team_name;
    Ref<Image> Team_Icon;
    /// Tappable only while the row shows a team.
    Ref<Button> ViewTeamBtn;
    Rewards rewards;

    /// `index` is the place, from 0; below that there is none.
    void SetData(const EventUsers& row, int index);
    void GiftInfoClick();
    void AboutClick();
    /// Shows the row's team, with its members.
    void ViewTeamClick();

private:
    TeamRecord teamDetail;

    void SetRank(int rank);
    void ShowTeam(const std::string& teamId);
};

}  // namespace dm
