#pragma once

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Image;
class Qor_ProfilePictureSetter;
class Sprite;
class Text;
class View;

/// A player's avatar in its frame, wherever a player is shown.
class Qor_ProfilePictureController : public Component {
public:
    /// For the profile popup, once it is open: whom to show.
    static inline Event<UserRecord> profileOpened;

    /// None where a tap does nothing.
    Ref<Button> button;
    Ref<Image> AvtarImgSprite, FrameImg;
    /// Optional: the account's own picture, over the avatar, for a player whose avatar is 0.
    Ref<Qor_ProfilePictureSetter> profilePicture;
    Ref<Node> LoaderObj;
    /// Shows the player, and follows the player's changes.
    bool isMine = false;
    UserRecord userDetail;

    void SetData(UserRecord user);
    /// For a bot, which has no record and no profile.
    void SetLook(int avatar, int frame);
    /// Empty unless the account's own picture is to be shown.
    std::string GetProfilePicLink() const;
    void LoaderState(bool state);

    /// Opens the profile, or says why not.
    void OnButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOwn();
    void OpenProfile() const;
    Routine LoadData();
};

/// Opens the profile popup on that player.
void OpenProfileOf(UserRecord user);

struct ProfilePictureStyle {
    float size = 130;
    bool isMine = false;
    bool opensProfile = true;
};

/// The account's own picture, to lie over an avatar's picture of `size`: what `profilePicture` shows.
View AccountPicture(Ref<Qor_ProfilePictureSetter>& into, float size);

/// Holds a `Qor_ProfilePictureController`.
View ProfilePicture(const ProfilePictureStyle& style = {});

/// A line of a ranking with a player's picture: holds a `kit::RankRow` and a `Qor_ProfilePictureController`.
View PlayerRankRow();
/// The same, with another picture by the score.
View PlayerRankRowWith(Sprite scoreIcon);
/// Gives a row's name label the player's look, which `ShowPlayerRank` fills.
void AddPlayerNameLook(Text& label);
/// Fills a row of `PlayerRankRowWith` with a player: place, picture, points and the name in the player's look.
void ShowPlayerRank(Node& row, int place, const UserRecord& user, int points);

}  // namespace dm
