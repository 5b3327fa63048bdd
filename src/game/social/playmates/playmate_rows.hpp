#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Image;
class Qor_ProfilePictureController;
class Qor_ThemeChanger;
class Text;
enum class SelectPopup;

/// What a row of another player offers, between the player and that player.
enum class FriendRequestType {
    Add = 0,
    Accept = 1,
    Reject = 2,
    AskToAdd = 3,
    RequestSent = 4,
    InviteFriend = 5,
    Invited = 6
};

/// A playmate's place in the playmates list.
struct PlayMateFriendScrollData {
    UserRecord lBUserDetail;
    int index = 0;
    bool isFbFriend = false;
};

/// Theme 0 is a man's, 1 anybody else's.
int GenderTheme(const std::string& gender);

/// A playmate in the playmates list: picture, name, level, rank, marks, the unread count of their private chat, and
/// the way into it. The count and the VIP mark follow their changes.
class Qor_PlayMateFriendUI : public Component {
public:
    Ref<Node> vipTag, FBIcon, Online, Notification;
    Ref<Text> RankText, UserName, Level, sloganText, MsgCount;
    Ref<Image> RankImg;
    Ref<Qor_ProfilePictureController> profilePictureController;
    Ref<Qor_ThemeChanger> GenderThemeChanger;
    Ref<Button> MsgBtn;
    UserRecord userDetail;
    int Index = -1;

    void UpdateData(const PlayMateFriendScrollData& data);
    const PlayMateFriendScrollData& GetPlayMateFriendScrollData() const { return data_; }
    void SetData(UserRecord user, int index, bool isFbFriend);
    /// The popup's rank sprites for the first rows, a number after them.
    void SetRank(int index);
    void SetIsFBFriends(bool isFbFriend);
    void IsOnline(bool online);
    void SetGender(bool male);
    void SetNewMessagesCountUI();
    void SetVIPObject();

    void AboutUserClick();
    /// Only with a friendship.
    void OnButtonClick_ChatWithUser();

    void OnEnable() override;
    void OnDisable() override;

private:
    PlayMateFriendScrollData data_;
};

/// A player's line of a ranked list that may hold the player: medal or place, picture, name, level, marks, the unread
/// count of a private chat, and the way into it. The list that shows it fills `userDetail`, the names and the level.
class Qor_FriendsPlayerDetails : public Component {
public:
    struct RankBlock {
        int rank = 0;
        Ref<Text> rankText;
        Ref<Node> rankParent;
        Ref<Image> highestRankBlock;
        /// For the first three places.
        std::vector<Sprite> rankSprites;
    };
    struct UserBlock {
        Ref<Qor_ProfilePictureController> profilePictureController;
        /// The golden one may be none.
        Ref<Text> DisplayName, GoldenName;
    };
    struct RightBlock {
        Ref<Text> level;
    };

    UserRecord userDetail;
    Ref<Node> vipTag, Online, Notification, mainUIParent;
    /// The place, from 0.
    int index = -1;
    RankBlock rankblock;
    UserBlock userblock;
    RightBlock rightBlock;
    Ref<Qor_ThemeChanger> GenderThemeChanger;
    Ref<Button> MsgBtn;
    Ref<Text> MsgCount, sloganText;
    /// Where the row is: in a team's members, tapping it does nothing.
    SelectPopup currentPopup;

    Qor_FriendsPlayerDetails();

    /// From 1; the first three take a medal.
    void SetRank(int rank);
    void IsOnline(bool online);
    void SetGender(bool male);
    void SetNewMessagesCountUI();
    void SetVIPObject();

    /// Opens the player's profile; the player's own line only says whose it is.
    void AboutUserClick();
    void OnClick();
    /// Opens the private chat with a friend. A player who is no friend yet is asked to be one: a friendship needs the
    /// other player's yes.
    void OnButtonClick_ChatWithUser();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsPlayer() const;
};

/// A player whom the player may befriend or invite: the buttons show where the two stand.
class Qor_FriendsRequest_LbUserDetails : public Component {
public:
    Ref<Qor_ProfilePictureController> profilePicture;
    Ref<Text> UserName, SloganText, Level;
    Ref<Qor_ThemeChanger> GenderObject;
    Ref<Node> Online;
    Ref<Button> RequestBtn, AcceptBtn, RejectBtn, RequestSentBtn, InviteBtn, InvitedBtn;
    UserRecord userDetail;
    int Index = -1;
    FriendRequestType requestType = FriendRequestType::Add;

    /// A null user changes nothing.
    void SetData(UserRecord user, int index, FriendRequestType type);
    void SetGender(const std::string& gender);
    /// `Accept` and `Reject` hide the row.
    void SetRequestBtns(FriendRequestType type);
    /// A button's code: 0 request, 1 accept, 2 reject, 5 invite.
    void BtnClick(int code);
    /// Shows the invited mark whatever it then says.
    void OnButtonClick_Invite();
    void AboutClick();

    std::string GetUserID() const { return userDetail ? userDetail->ID : std::string(); }
    std::string GetUserName() const { return userDetail ? userDetail->DisplayName : std::string(); }
    void IsOnline(bool online);
    void SetRank(int index) { Index = index; }

    void Start() override;

private:
    /// Whether nothing stands in the way of the player acting, with a toast where something does.
    static bool MayAct();
};

}  // namespace dm
