#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/social/playmates/playmate_rows.hpp"
#include "game/teams/data/live/live_query.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class TextField;
namespace kit {
class LiveList;
}

/// Where the player finds playmates: the requests received with their answers, players near the player's level, and
/// a search by name or id, first in the user cache and then in the cloud.
class Qor_FriendsRequestPopupController : public Component {
public:
    static constexpr int RowCount = 20;

    struct RequestUser {
        std::string ID;
        FriendRequestType requestType = FriendRequestType::Add;
    };
    /// A line of the list.
    struct Line {
        UserRecord user;
        FriendRequestType requestType = FriendRequestType::Add;
    };

    static inline Ref<Qor_FriendsRequestPopupController> instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::LiveList> scrollView;
    Ref<TextField> inputField;
    /// The last listing, entry i on row i.
    std::vector<RequestUser> RequestAllusersIds;

    void OpenPopup();
    void ClosePopup();
    void OnButtonClick_Search();
    /// The search: the cache first, then the cloud unless the cache has the exact id.
    void FindClick(std::string findname);
    void SetRequestType(const std::string& userId, FriendRequestType type);
    void UpdateUsers();
    /// Back from a search to the listing, without those accepted, rejected or befriended meanwhile.
    void ResetUsers();
    std::vector<std::string> GetCurrentExistedAskToAddUsers() const;
    FriendRequestType GetFriendRequestType(const std::string& id) const;

    /// The lines shown: the listing's, or a search's.
    class Lines : public live::Query<Line> {
    public:
        explicit Lines(Qor_FriendsRequestPopupController& popup);
        void Wake() override;

    protected:
        LiveState Gate() override;
        void Collect(std::vector<Line>& lines) override;
        std::string KeyOf(const Line& line) const override { return line.user->ID; }

    private:
        Qor_FriendsRequestPopupController& popup_;
    };
    Lines lines{*this};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Lines;
    /// The listing afresh.
    void List();
    Routine Search(std::string findname, int search);
    void ShowFound(std::vector<Line> found);

    std::vector<Line> shown_;
    bool relist_ = true;
    /// The search that is running; a later one, or a listing, outdates it.
    int search_ = 0;
};

/// The player's friends outside the player's team, each with an invitation to it, and a search among them.
class Qor_FriendsInviteToTeamPopUpController : public Component {
public:
    static inline Ref<Qor_FriendsInviteToTeamPopUpController> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::LiveList> scrollView;
    Ref<TextField> inputField;
    std::vector<Qor_FriendsRequestPopupController::RequestUser> RequestAllusersIds;
    /// Every friend listed while the popup lives, for the search.
    UserList UserListTmp;

    void OpenPopup();
    void ClosePopup();
    bool IsOpen() const;
    void FindClick();
    void Search(std::string text);
    void Clear();
    void ResetUsers();
    std::vector<std::string> GetCurrentExistedAddedUsers() const;

    class Lines : public live::Query<UserRecord> {
    public:
        explicit Lines(Qor_FriendsInviteToTeamPopUpController& popup);
        void Wake() override;

    protected:
        LiveState Gate() override;
        void Collect(UserList& lines) override;
        std::string KeyOf(const UserRecord& user) const override { return user->ID; }

    private:
        Qor_FriendsInviteToTeamPopUpController& popup_;
    };
    Lines lines{*this};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class Lines;
    void SetUsers();

    UserList shown_;
    bool searching_ = false;
};

}  // namespace dm
