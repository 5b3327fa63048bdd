#pragma once

#include <vector>

#include "game/ui/popups/popup_view.hpp"

namespace dm {

enum class SelectPopup {
    Qor_ChangeTeamPopup,
    Qor_CreateTeamPopup,
    MyTeamPopup,
    TopTeamsPopup,
    TopPlayersPopup,
    Qor_EditProfilePopup,
    Qor_ChatPopup,
    Qor_FindTeamPopup,
    Qor_InfoPopup,
    Qor_ChooseStickerPopup,
    AboutJoinTeamPopup,
    AboutLeaveTeamPopup,
    Qor_TeamBadgePopup,
    Qor_LeaveTeamPopup,
    LoginPopup,
    Qor_AboutUserPopup,
    Qor_ExitPopup,
    InboxPopup,
    Qor_InternetConnetionPopup,
    None,
    Qor_ClearChatPopup = 21,
    EditTeam,
    /// A player's short card, for the lists of other teams' players.
    AboutUserCard,
};

/// Registers the popup view on its node with the router of its scene; see `kit::RoutedPopup`.
struct Routed : Component {
    explicit Routed(SelectPopup id) : id(id) {}

    SelectPopup id;
};

/// Opens and closes the popups of its scene by id.
class Qor_PopupManager : public Component {
public:
    struct PopupData {
        SelectPopup selectPopup;
        Ref<Qor_PopupView> popupView;
    };

    static inline Ref<Qor_PopupManager> THIS;

    std::vector<PopupData> PopupList;
    /// The last one asked for.
    SelectPopup currentPopupOpen = SelectPopup::None;

    /// The popup opens a little later, once any that are closing have gone and no data is being fetched.
    void WhichPopupOn(SelectPopup selectPopup, bool IsoffOtherPopup);
    void WhichPopupOff(SelectPopup selectPopup);
    /// Calls `fill` once that popup is showing: how a popup that is being opened gets its data.
    void WhenOpen(SelectPopup selectPopup, Action fill);

    Ref<Qor_PopupView> GetPopup(SelectPopup selectPopup) const;
    bool CheckIsPopupOn(SelectPopup selectPopup) const;
    bool CheckAllPopupsInitilized() const;
    bool CheckAnyPopupOpen() const;
    int CheckActivatePopupCount() const;

    void PopupsInitilized();
    /// Only while the users and teams are loaded and at rest.
    void UpdatePopups();
    void SavePopupsData();

    // Buttons of the team screens.

    void MailBoxPanelOn() { OpenWhenLoaded(SelectPopup::InboxPopup); }
    void EditProfileOn() { OpenWhenLoaded(SelectPopup::Qor_EditProfilePopup); }
    void TopTeamsPopupOn();
    void TempLogin() { WhichPopupOn(SelectPopup::LoginPopup, true); }
    void i_BtnClick() { WhichPopupOn(SelectPopup::Qor_InfoPopup, false); }

    void Awake() override;
    void Start() override { PopupsInitilized(); }

private:
    Routine WaitForOffPreviousPopup(SelectPopup selectPopup, bool IsoffOtherPopup);
    Routine WaitForPopup(Ref<Qor_PopupView> popup, Action fill);
    /// How long the last of them takes to go.
    float CloseOpenPopups();
    void OpenWhenLoaded(SelectPopup selectPopup);
};

}  // namespace dm
