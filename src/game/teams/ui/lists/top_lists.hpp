#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/teams/data/live/live_records.hpp"

namespace dm::kit {
class LiveList;
}  // namespace dm::kit

namespace dm {

class Button;
class CanvasGroup;
class Image;
class Qor_RandomTeamFinder;
class Qor_ThemeChanger;
class Text;
enum class SelectPopup;

/// A player's line of a ranking or of a team's members: place or medal, picture, VIP tag, name, a slogan or the
/// player's role, team, level, helps and gender, the player's own lit. In a team's members it is also where the
/// leader kicks, promotes and demotes, and the co-leader kicks.
class Qor_TopPlayers_LBUserDetail : public Component {
public:
    struct UserBlock {
        Ref<Text> DisplayName, Slogan, TeamName;
        /// Holds a text: "Leader" or "Co-Leader".
        Ref<Node> LeaderTag, TeamBlock, VipTag;
        Ref<Image> Team_icon;
    };

    UserRecord CurrentPrefabUser;
    int index = 0;
    /// `TopPlayersPopup` in the rankings, `AboutJoinTeamPopup` in a team's members.
    SelectPopup currentPopup;
    UserBlock userblock;
    /// Each may be none.
    Ref<Text> HelpText;
    /// Look 0 for "Male", 1 for anything else; hidden when none is given.
    Ref<Qor_ThemeChanger> GenderObj;
    TeamRecord teamdetails;
    Ref<Node> KickBlockObject;
    /// The picture, and the lines under the name and under the level: the panel takes their place while it shows,
    /// from the picture's left edge to below the name, and they give way to it where they stand.
    std::vector<Ref<CanvasGroup>> underPanel;
    Ref<Button> KickBtn, PromoteBtn, DemoteBtn;
    /// The row's own; it rests while the panel is up, in its colours, so that whose row it is stays plain.
    Ref<CanvasGroup> card;

    Qor_TopPlayers_LBUserDetail();

    /// A line of a ranking: shows the player's level, or `points` when given.
    void SetData(UserRecord user, int place, std::optional<int> points = {});
    /// A line of the list `list`: `AboutJoinTeamPopup` for a team's members.
    void SetData(UserRecord user, int place, SelectPopup list);
    /// Opens the player's profile, or in a team's members the leader's or co-leader's panel.
    void OnClick();
    void PromoteBtnClick();
    void KickBtnClick();
    void DemoteBtnClick();

private:
    void Fill(UserRecord user, int place, std::optional<int> points, SelectPopup list);
    bool IsMemberList() const;
    /// Whether a panel was opened.
    bool OpenKickPromotePopup();
    void ShowPanel(Tween grow);
    void SetPanelShown(bool shown);
    /// What kick and promote ask first; false stops them.
    bool MayManage();

    Tween s;
};

/// A team's line of the lists that a player joins from: badge, name, description and members, with a join button.
class Qor_JoinTeam_LBTeamDetail : public Component {
public:
    TeamRecord teamDetail;
    int index = 0;
    Ref<Image> Team_badge;
    Ref<Text> Team_name, Team_Desc, Members;

    void SetData(TeamRecord team, int place);
    /// Loads the team's members and shows the team, to join it.
    void JoinClick();

private:
    Routine Open(TeamRecord team);
    bool opening_ = false;
};

/// A team's line of a ranking: place or medal, badge, name, description, members and score, the player's own team
/// lit.
class Qor_TopTeam_LBTeamDetail : public Component {
public:
    TeamRecord teamDetail;
    int index = 0;
    Ref<Text> Team_dec, Members;

    void SetData(TeamRecord team, int place);
    /// Opens the team. A team that has gone from the cache is only said to be gone; one that the cache knows with
    /// nobody in it is deleted.
    void OnClick();
};

/// The best players by level, of the device's country or of the world, live while shown.
class Qor_RecyclableScroller_LBUserDetails : public Component {
public:
    static constexpr int DefaultMaxCount = 49;

    bool IsLocal = false;
    /// The list holds one more than this.
    int MaxCount = DefaultMaxCount;
    Ref<kit::LiveList> list;

    void Start() override;

private:
    std::optional<live::UserQuery> players_;
};

/// The best teams by score, likewise; or, as the join list, the teams that the player's level lets in, in join rows,
/// with a button that shows one of them at random.
class Qor_RecyclableScroller_TeamDetails : public Component {
public:
    static constexpr int DefaultMaxCount = 24;

    bool IsLocal = false;
    /// The join list; over `IsLocal`.
    bool IsJoinedTeam = false;
    /// The list holds one more than this.
    int MaxCount = DefaultMaxCount;
    Ref<kit::LiveList> list;
    /// Draws a team from the whole cache when the join list is empty.
    Ref<Qor_RandomTeamFinder> RandomTeamFinder;

    void Start() override;
    /// Shows a listed team drawn at random, to join it.
    void OnRandomButtonClick();
    void JoinClick(const TeamRecord& team);

private:
    std::optional<live::TeamQuery> teams_;
};

}  // namespace dm
