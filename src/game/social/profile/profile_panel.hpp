#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "game/social/profile/shown_player.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Image;
class Qor_ProfilePictureController;
class Text;

/// The visitors that a record's `ViewedUsers` names: split at "," and " ", each once, in the order of their first
/// visit, without the owner.
std::vector<std::string> ViewedUserIds(std::string_view viewedUsers, std::string_view ownerId);
/// The text with the visitor added at the end, or unchanged when the visitor is listed already. Past
/// `Qor_LBUserDetail::MostViewedUsersBytes` it keeps the newest visitors that leave room, between single commas.
std::string AddViewedUser(std::string_view oldText, const std::string& visitorId);

/// A player's profile popup: the own one, with its visitors, or another player's, whose visit it records and
/// which offers the friendship's buttons. It shows the record again as it changes while it is open.
class Qor_ProfilePanelController : public Qor_PopupView {
public:
    static inline Ref<Qor_ProfilePanelController> THIS;
    static constexpr auto NoJoinDate = "06/2023";

    Ref<Text> playerNameTxt, userIDTxt, levelNumberTxt, teamNameTxt, teamDetailTxt, joinDateTxt, countryTxt,
        winStreakTxt, HeartSendTxt, HeartRecived, AreasCompleted, ViewsText;
    Ref<Image> teamIcon, GenderIconNearName, GenderIconBig, zodiacSignIcon;
    /// Male, female, not given.
    std::vector<Sprite> GenderSprites, GenderSpritesSimple;
    /// By `UserZodiacSign`.
    std::vector<Sprite> zodiacSign;
    std::vector<Ref<Node>> forOtherPersonProfileGroup, forMyProfileGroup;
    Ref<Node> addFriendBtn, alreadySentBtn, chatWithUserBtn, unFriendUserBtn;
    Ref<Qor_ProfilePictureController> profilePictureController;
    /// Optional.
    Ref<Node> vipObj;
    Ref<Node> JoinDateTextParent;
    /// The visitors' bubble, its blocks and their pictures, one for each block.
    Ref<Node> ViewUsersPop;
    /// Gives its place to the visitors' bubble while that shows.
    Ref<Node> factsRow;
    std::vector<Ref<Node>> ProfileBlocksAr;
    std::vector<Ref<Qor_ProfilePictureController>> visitorProfilePic;

    UserRecord userInfo;
    TeamRecord teamInfo;
    bool isUserMe = false;
    /// Oldest visitor first.
    UserList ViewedUserList;
    bool isSet = false;
    Tween viewOpenCloseSequence;
    std::string playingSinceString = "Playing Since";
    Action OpenAction, CloseAction;

    /// Each runs once, at the next showing or hiding: for a screen that opens a profile over itself.
    void SetOpenAction(Action action) { OpenAction = std::move(action); }
    void SetCloseAction(Action action) { CloseAction = std::move(action); }

    void SetData(UserRecord user);
    /// Every step stands alone: one that fails leaves its part as it was, and the rest still run.
    void RefreshUI(const std::string& userId);
    void DecideBottomButtons(const std::string& userId);
    void SetVIPObject();

    // Buttons

    void ViewsClick();
    /// 1-based, as the blocks count: block 0 opens the newest visitor.
    void ClickOnViewedProfile(int index);
    void CopyIDToClipBoard();
    void OnClickJoinDateBtn();
    void OnPhotoEditButtonClick();
    void _SendFriendRequest();
    void _CancleFriendRequest();
    void _ChatWithUser();
    void _UnfriendUser();
    void _ClickOnFriendRequestAlreadySentBtn();
    void OnClickTeamName();
    void OpenLogout();

    bool IsUserMyFriend(const std::string& userId) const;
    bool IsSentRequest(const std::string& userId) const;
    bool IsHaveRequestFrom(const std::string& userId) const;

    void Show() override;
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowTeam();
    void ShowGender();
    void RecordVisit();
    void UpdateProfileViewUI();
    bool CheckCommonConditions() const;
    void OpenViewPopup();
    void GameFriendsManager_onGameFriendsDataChanged();

    ShownPlayer shown_;
    bool changed_ = false;
};

/// Keeps the player's best run of won levels for the profile.
class Qor_PlayerStatsUpdater : public Component {
public:
    static inline Ref<Qor_PlayerStatsUpdater> instance;

    int levelWinStreak = 0;

    void CheckIfUpdateCurrentUserStats();

    void Awake() override { instance = this; }
    void Start() override { CheckIfUpdateCurrentUserStats(); }
};

}  // namespace dm
