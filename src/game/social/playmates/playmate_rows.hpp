#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Image;
class Qor_ProfilePictureController;
class Qor_ThemeChanger;
class Text;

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
