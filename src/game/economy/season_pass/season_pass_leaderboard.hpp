#pragma once

#include "engine/scene/component.hpp"
#include "game/teams/data/live/live_records.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Qor_ProfilePictureController;
class Qor_ThemeChanger;
class Text;

namespace kit {
class LiveList;
}  // namespace kit

/// A holder's line: place, picture with gender sign and VIP crown, name, level, and when the pass was completed.
class Qor_DazirPassLeaderBoardPlayerDetail : public Component {
public:
    UserRecord userDetail;
    int index = -1;
    /// Look 0 for "Male", 1 for anything else.
    Ref<Qor_ThemeChanger> UserGenderSign;
    Ref<Text> completedInTimeText;
    Ref<Node> VipObject;

    void SetData(const UserRecord& user, int index);
    void SetVIPObject();

    void OnEnable() override;
    void OnDisable() override;
};

/// The known players who hold the pass, by their level, kept up to date while it shows.
class Qor_DazirPassLeaderBoardPanel : public Component {
public:
    static constexpr size_t showOnlyUsers = 50;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::LiveList> infiniteScroll;

    /// Says why not to a player who is offline or signed out.
    void OnOpenPopUp();
    void SetView();
    void OnButtonClick_Close();
    /// A row's tap: the player's own row says so, any other opens that player's profile.
    static void AboutUserClick(Qor_ProfilePictureController& row);

    void Awake() override;

    live::UserQuery usersLeaderBoard{{.where = [](const Qor_LBUserDetail& user) { return user.IsPurchasedCookPass; },
        .before = live::ByLevel,
        .limit = showOnlyUsers}};
};

}  // namespace dm
