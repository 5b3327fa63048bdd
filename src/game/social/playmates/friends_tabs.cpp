/*
 * Switches the friends screen between its tabs and fills those that need more than being shown.
 * `ShowTab` closes the other contents and calls the chosen one's `ShowContent`, which each kind of
 * tab extends with its own work: choosing the signed-in page, refreshing the playmates or querying
 * the teammates. The page for new playmates passes its search and redraw on to the popups through
 * their shared instances and does nothing there while these are absent.
 */
#include "game/social/playmates/friends_tabs.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/playmate_rows.hpp"
#include "game/social/playmates/playmates_popup.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/social/profile/user_name_label.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

constexpr float TurnSeconds = 0.6f;

/// Fills a teammate's line, as the list that shows it must.
void BindTeammate(Node& cell, const UserRecord& user, int place) {
    Qor_FriendsPlayerDetails& row = *cell.Get<Qor_FriendsPlayerDetails>();
    row.userDetail = user;
    if (row.userblock.DisplayName) {
        row.userblock.DisplayName->SetPlain(user->DisplayName);
        if (const Ref<Qor_UserNameTextUI> look = row.userblock.DisplayName->GetNode().Get<Qor_UserNameTextUI>())
            look->SetUserName(user->DisplayName, user->ID);
    }
    if (row.userblock.profilePictureController) row.userblock.profilePictureController->SetData(user);
    if (row.rightBlock.level) row.rightBlock.level->SetNumber(user->reachLevel);
    if (row.sloganText) row.sloganText->SetPlain(user->UserBio);
    // Places count from 0 and ranks from 1: the first line, place 0, gets rank 1.
    row.SetRank(place + 1);
    row.IsOnline(Qor_AllUsers::IsUserOnline(user->ID));
    row.SetGender(GenderTheme(user->Gender) == 0);
    row.SetNewMessagesCountUI();
    row.SetVIPObject();
}

}  // namespace

void Qor_FriendsTabs::Start() {
    if (tabs) tabs->onSelected.Add(*this, &Qor_FriendsTabs::ShowTab);
}

void Qor_FriendsTabs::ShowTab(int index) {
    // With three contents only 0 to 2 pass; any other index leaves the open tab as it is.
    if (index < 0 || index >= std::ssize(tabContents)) return;
    open_ = index;
    for (int i = 0; i < std::ssize(tabContents); ++i) {
        if (i != index && tabContents[i]) tabContents[i]->CloseContent();
    }
    if (tabContents[index]) tabContents[index]->ShowContent();
    if (tabs) {
        // The handler is off while the strip is set to the tab, so that `Select` cannot call
        // `ShowTab` back; it is added again right after.
        tabs->onSelected.RemoveAll(*this);
        tabs->Select(index);
        tabs->onSelected.Add(*this, &Qor_FriendsTabs::ShowTab);
    }
}

void Qor_FriendsTabContent::ShowContent() {
    Qor_TabContentHandler::ShowContent();
    const bool signedIn = Qor_GameUtilities::IsLoggedIn();
    if (loggedView) loggedView->SetActive(signedIn);
    if (NotLoggedView) NotLoggedView->SetActive(!signedIn);
}

void Qor_PlaymatesTabContent::ShowContent() {
    // The lists are refreshed before the page is shown.
    if (const Ref<Qor_GamePlayMatesPopupController> popup = Qor_GamePlayMatesPopupController::Instance)
        popup->OnShowPopUp();
    Qor_TabContentHandler::ShowContent();
}

// Constructor and destructor are defined here because the header only declares `live::UserQuery`,
// and the `unique_ptr` needs the complete type to delete it.
Qor_TeamTabContent::Qor_TeamTabContent() = default;
Qor_TeamTabContent::~Qor_TeamTabContent() = default;

// The community page's team gate stands over that page's own tabs; here the list's states say what stands in the way.
void Qor_TeamTabContent::ShowContent() {
    Qor_TabContentHandler::ShowContent();
    const std::string team = Qor_CurrentUser::User()->TeamID;
    // The query is kept while the team stays the same, so reopening the tab costs nothing. Testing
    // `teammates_` as well makes the first showing build one whatever the id.
    if (teammates_ && team == teamId_) return;
    teamId_ = team;
    // Replaces, and thereby destroys, the query of the former team; the list is given the new one
    // next, before it is woken.
    teammates_ = std::make_unique<live::UserQuery>(live::MembersOf(team));
    if (list) list->ShowRecords(*teammates_, BindTeammate);
    teammates_->Wake();
}

void Qor_AddFriends::OnRerollIconClicked() {
    // A second tap within the 0.6 seconds ends the running turn first, so that two turns never
    // drive the icon together and the new one starts from 0.
    if (turn_) turn_.Complete();
    if (RerollIcon) {
        RerollIcon->SetRotation(0);
        turn_ = tween::Rotate(RerollIcon, 360, TurnSeconds).Eased(Ease::Linear).OwnedBy(*this);
    }
    if (const Ref<Qor_GamePlayMatesPopupController> popup = Qor_GamePlayMatesPopupController::Instance)
        popup->DrawSuggestionsAgain();
}

void Qor_AddFriends::SearchUser() {
    const Ref<Qor_FriendsRequestPopupController> finder = Qor_FriendsRequestPopupController::instance;
    if (!finder) return;
    // Opening must come first: it marks the listing stale and raises the search number, which
    // after `FindClick` would outdate the search just begun.
    finder->OpenPopup();
    finder->FindClick(textInputField ? textInputField->GetText() : std::string());
}

}  // namespace dm
