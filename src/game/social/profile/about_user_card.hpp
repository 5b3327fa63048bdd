#pragma once

#include <string>
#include <string_view>

#include "game/social/profile/shown_player.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Image;
class Qor_ProfilePictureController;
class Text;

/// A player's card in short, for a list that shows players of another team: the id half hidden, name, country, level,
/// helps, and the player's team with a way to it. It shows its own copy of the record, so what it mends for the showing
/// (a team that the cache lacks) never reaches the shared caches, and copies it again as the record changes while it is
/// open.
class Qor_AboutUserPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_AboutUserPopup> THIS;
    static constexpr auto NoTeam = "---";

    struct FieldAboutUserData {
        Ref<Text> ID, DisplayName, Country, ReachLevel, TeamID, Help, RequestHeart;
        Ref<Image> AvtarPic, AvtarFrame;
        /// Optional: shows the account's own picture too.
        Ref<Qor_ProfilePictureController> profilePicture;
    };
    struct AboutTeamTab {
        Ref<Text> nametextbox, descriptiontextbox;
        Ref<Image> img;
        /// Whether the team's section may show at all.
        bool IsShow = true;
        Ref<Node> Parent, ViewBtn;
    };

    FieldAboutUserData userData;
    AboutTeamTab teamTab;
    UserRecord userDetail;
    TeamRecord getTeamdetail;

    /// Each runs once, at the next showing or hiding: for a screen that opens the card over itself.
    void SetOpenAction(Action action) { OpenAction = std::move(action); }
    void SetCloseAction(Action action) { CloseAction = std::move(action); }

    void SetData(const UserRecord& user);
    /// Opens the player's team, and comes back to this card when it closes.
    void ShowTeamDetail();

    /// An id of more than five characters shows only its first five.
    static std::string MaskedId(std::string_view id);

    void Show() override;
    void Hide() override;
    void Awake() override;
    void LateUpdate() override;

private:
    void Fill(const UserRecord& user);
    void ShowTeam();

    ShownPlayer shown_;
    bool changed_ = false;

    Action OpenAction, CloseAction;
};

/// Opens the card of that player over the screen that asks, which `onOpen` and `onClose` put away and bring back.
/// Offline it says so; a player whom the user cache lacks opens nothing.
void OpenAboutUser(const UserRecord& user, Action onOpen = {}, Action onClose = {});

}  // namespace dm
