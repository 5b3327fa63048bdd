#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

/// A team event's members, best first: a row each, with the strip over the first member who has no share.
class TeamMemberList : public Component {
public:
    struct Entry {
        UserRecord user;
        int score = 0;
        bool hasShare = false;
    };

    Ref<Node> rows, strip;
    /// Makes a row, which holds a `kit::RankRow` and a `Qor_ProfilePictureController`.
    Template rowTemplate;

    /// Rows are kept for the next time; the spare ones hide.
    void Show(const std::vector<Entry>& ranked);
    /// The player's row, or none.
    Ref<Node> PlayerRow() const { return playerRow_; }

private:
    Ref<Node> playerRow_;
};

/// Holds a `TeamMemberList` of star counts in a scroller `height` tall; the strip says `stripTerm`.
View TeamMembers(const std::string& stripTerm, float height);

}  // namespace dm
