#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "game/ui/controls/tab_content.hpp"

namespace dm {

class TextField;
namespace kit {
class LiveList;
class TabStrip;
}  // namespace kit
namespace live {
class UserQuery;
}

/// The friends screen's tabs, of which one shows at a time; the screen opens on its first.
class Qor_FriendsTabs : public Component {
public:
    Ref<kit::TabStrip> tabs;
    std::vector<Ref<Qor_TabContentHandler>> tabContents;

    void ShowTab(int index);
    int OpenTab() const { return open_; }

    void Start() override;

private:
    int open_ = -1;
};

/// A tab whose page differs for a signed-in player.
class Qor_FriendsTabContent : public Qor_TabContentHandler {
public:
    Ref<Node> loggedView, NotLoggedView;

    void ShowContent() override;
};

/// The playmates' tab: each showing refreshes the playmates popup's lists first.
class Qor_PlaymatesTabContent : public Qor_TabContentHandler {
public:
    void ShowContent() override;
};

/// The team's tab: the player's teammates, best first, each a way to a private chat or a friendship.
class Qor_TeamTabContent : public Qor_TabContentHandler {
public:
    Ref<kit::LiveList> list;

    Qor_TeamTabContent();
    ~Qor_TeamTabContent() override;

    void ShowContent() override;

private:
    std::unique_ptr<live::UserQuery> teammates_;
    std::string teamId_;
};

/// The page to find new playmates: a search by name or id, and the suggestions near the player's level, which the
/// reload button draws again.
class Qor_AddFriends : public Qor_TabContentHandler {
public:
    Ref<Node> RerollIcon;
    Ref<TextField> textInputField;

    void OnRerollIconClicked();
    /// Looks for the field's text among the players, in the search popup.
    void SearchUser();

private:
    Tween turn_;
};

}  // namespace dm
