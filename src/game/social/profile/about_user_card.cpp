/*
 * Fills a player's card from a private copy of the user record, and fills it again when the
 * followed record changes. SetData fills the card at once and starts following the id; later
 * changes only raise a flag, which LateUpdate turns into a new fill. Each fill ends by looking up
 * the team, and a team that cannot be found is removed from the copy. OpenAboutUser is the way in
 * from other screens: it checks that the card can open, hands over the one-time actions, shows the
 * card and then gives it the player.
 */
#include "game/social/profile/about_user_card.hpp"

#include <utility>

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr size_t ShownIdLength = 5;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// "abcde" is returned whole, and "abcdef" becomes "abcde*******". The number of stars is fixed, so
// the result does not tell how long the id is.
std::string Qor_AboutUserPopup::MaskedId(std::string_view id) {
    if (id.size() <= ShownIdLength) return std::string(id);
    return std::string(id.substr(0, ShownIdLength)) + "*******";
}

void Qor_AboutUserPopup::Show() {
    PlaySound(Qor_AudioName::UiPopupOpen, MyAudioPlayType::Frame);
    // The exchange empties the member before the action runs, so it cannot run twice, and the
    // action may itself set one for the next showing. Hide does the same with the close action.
    if (const Action action = std::exchange(OpenAction, {})) action();
    Qor_PopupView::Show();
}

void Qor_AboutUserPopup::Hide() {
    PlaySound(Qor_AudioName::UiPopupClose, MyAudioPlayType::Frame);
    if (const Action action = std::exchange(CloseAction, {})) action();
    Qor_PopupView::Hide();
}

void Qor_AboutUserPopup::Awake() {
    THIS = this;
    // Only a flag is raised here, so several changes within one frame lead to a single fill.
    shown_.changed.Add(*this, [this] { changed_ = true; });
}

void Qor_AboutUserPopup::LateUpdate() {
    if (!std::exchange(changed_, false) || !userDetail || shown_.State() != LiveState::Ready) return;
    // The ids are compared so that a record of another player is not drawn on this card.
    if (shown_.At(0)->ID == userDetail->ID) Fill(shown_.At(0));
}

void Qor_AboutUserPopup::SetData(const UserRecord& user) {
    if (!user) return;
    Fill(user);
    // What the cache holds now is what the card shows; only a later change of the record is copied again.
    shown_.Follow(user->ID);
    shown_.Wake();
    shown_.State();
    // Cleared last, so that a change raised by the calls above does not cause a second fill.
    changed_ = false;
}

void Qor_AboutUserPopup::Fill(const UserRecord& user) {
    // A new copy at each fill: what ShowTeam clears in it stays out of the record that was passed
    // in.
    userDetail = std::make_shared<Qor_LBUserDetail>(*user);
    const Qor_LBUserDetail& shown = *userDetail;
    userData.ID->SetPlain(MaskedId(shown.ID));
    userData.ReachLevel->SetTerm("{0}", {shown.reachLevel});
    userData.Country->SetPlain(shown.Country);
    // The widget, where there is one, shows the account's own picture over the avatar; the frame is the record's.
    if (userData.AvtarPic) userData.AvtarPic->sprite = TeamModule().AvtarSpritePicList[shown.AvtarPic];
    if (userData.profilePicture) userData.profilePicture->SetData(userDetail);
    if (userData.AvtarFrame) userData.AvtarFrame->sprite = TeamModule().AvtarFrameList[shown.AvtarFrame];
    userData.DisplayName->SetPlain(shown.DisplayName);
    userData.Help->SetTerm("{0}", {shown.Help});
    userData.RequestHeart->SetTerm("{0}", {shown.Request});
    userData.TeamID->SetPlain(shown.TeamID.empty() ? NoTeam : shown.TeamID);
    // Must come last, since it may replace the team id text set just above with NoTeam.
    ShowTeam();
}

void Qor_AboutUserPopup::ShowTeam() {
    // Both are hidden first, so a player without a team does not inherit the section or button of
    // the player shown before.
    SetShown(teamTab.Parent, false);
    SetShown(teamTab.ViewBtn, false);
    if (IsBlank(userDetail->TeamID)) return;
    try {
        getTeamdetail = Qor_AllTeams::GetTeamDetail(userDetail->TeamID);
        if (getTeamdetail) {
            // IsShow governs the section alone; the view button appears whenever the team was
            // found.
            if (teamTab.IsShow) {
                SetShown(teamTab.Parent, true);
                teamTab.nametextbox->SetPlain(getTeamdetail->TeamName);
                teamTab.descriptiontextbox->SetPlain(getTeamdetail->TeamDESC);
                teamTab.img->sprite = TeamModule().TeamIconList[getTeamdetail->TeamIcon];
            }
            SetShown(teamTab.ViewBtn, true);
            return;
        }
    } catch (const std::exception& error) {
        // An error in the lookup is logged and then treated like a team that was not found.
        Qor_DebugFile::DebugErrorMsg(std::string("About user, team: ") + error.what());
    }
    // Only this card's copy forgets the team.
    getTeamdetail = nullptr;
    userDetail->TeamID.clear();
    userData.TeamID->SetPlain(NoTeam);
}

void Qor_AboutUserPopup::ShowTeamDetail() {
    if (!getTeamdetail) return;
    if (getTeamdetail->TeamID == Qor_CurrentUser::User()->TeamID)
        return Qor_ToastMessageController::ShowToastMessage("It's your Team!");
    const Ref<Qor_PopupManager> router = Qor_PopupManager::THIS;
    if (!router) return;
    router->WhichPopupOff(SelectPopup::AboutUserCard);
    router->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
    // The close action brings this card back once the team's popup has closed. It looks the router
    // up again, because that may be gone by then.
    AboutJoinTeamPopup::SetCloseAction([] {
        if (const Ref<Qor_PopupManager> back = Qor_PopupManager::THIS)
            back->WhichPopupOn(SelectPopup::AboutUserCard, true);
    });
    // The team is captured by value, since the member can change with the next player. The popup
    // is looked up only when it opens.
    router->WhenOpen(SelectPopup::AboutJoinTeamPopup, [team = getTeamdetail] {
        if (const Ref<AboutJoinTeamPopup> popup = AboutJoinTeamPopup::THIS) popup->SetData(team);
    });
}

void OpenAboutUser(const UserRecord& user, Action onOpen, Action onClose) {
    const Ref<Qor_PopupManager> router = Qor_PopupManager::THIS;
    if (!router || !user) return;
    if (Qor_GameUtilities::IsInternetOff()) return router->WhichPopupOn(SelectPopup::Qor_InternetConnetionPopup, false);
    // The card wakes only when first shown, so it is found through the router.
    auto* card = dynamic_cast<Qor_AboutUserPopup*>(router->GetPopup(SelectPopup::AboutUserCard).Get());
    if (!card || !Qor_AllUsers::GetUserDetail(user->ID)) return;
    // Set after the checks, so a refused opening leaves no action waiting for a later one, and
    // before the opening, because Show takes the open action.
    card->SetOpenAction(std::move(onOpen));
    card->SetCloseAction(std::move(onClose));
    router->WhichPopupOn(SelectPopup::AboutUserCard, true);
    card->SetData(user);
}

}  // namespace dm
