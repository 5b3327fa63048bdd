#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Qor_ProfilePictureController;
class ScrollView;

/// A team event's members, best first: a row each, with the strip over the first member who has no share. While the
/// player's own row is mostly scrolled out of sight, a copy of it stands below the list.
class TeamMemberList : public Component {
public:
    struct Entry {
        UserRecord user;
        int score = 0;
        bool hasShare = false;
    };

    Ref<Node> rows, strip, pinned;
    Ref<ScrollView> scroll;
    /// Makes a row, which holds a `kit::RankRow` and a `Qor_ProfilePictureController`.
    Template rowTemplate;
    /// Optional: dresses a row for its member and place, from 1, such as with the place's prize.
    std::function<void(Node& row, const Entry& entry, int place)> decorate;

    /// Rows are kept for the next time; the spare ones hide.
    void Show(const std::vector<Entry>& ranked);
    /// The player's row, or none.
    Ref<Node> PlayerRow() const { return playerRow_; }
    /// Shows the player's copy while less than half of the player's row is in sight, so that a row nearly whole is
    /// not shown twice.
    void OnScrollUpdate();

    void LateUpdate() override { OnScrollUpdate(); }

    /// A tap on a member's row: the member's profile, or a toast for a row that names nobody.
    static void ClikcOnProfile(Qor_ProfilePictureController& profile);

private:
    Ref<Node> playerRow_;
};

/// Holds a `TeamMemberList` of star counts in a scroller `height` tall; the strip says `stripTerm`.
View TeamMembers(const std::string& stripTerm, float height);

}  // namespace dm
