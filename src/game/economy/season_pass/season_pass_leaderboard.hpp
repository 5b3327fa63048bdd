#pragma once

#include "engine/scene/component.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Qor_ProfilePictureController;
class RecyclingList;

/// The known players who hold the pass, by their level.
class Qor_DazirPassLeaderBoardPanel : public Component {
public:
    static constexpr size_t showOnlyUsers = 50;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<RecyclingList> infiniteScroll;
    Ref<Node> noRecordParent;

    /// Says why not to a player who is offline or signed out.
    void OnOpenPopUp();
    void SetView();
    void OnButtonClick_Close();
    /// A row's tap: the player's own row says so, any other opens that player's profile.
    static void AboutUserClick(Qor_ProfilePictureController& row);

private:
    UserList usersLeaderBoard;
};

}  // namespace dm
