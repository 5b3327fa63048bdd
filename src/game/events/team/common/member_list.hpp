#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/view.hpp"
#include "game/teams/data/live/live_query.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Qor_ProfilePictureController;
class ScrollView;
namespace kit {
class LiveList;
}  // namespace kit

/// The rows of a team event's ranking, as its event ranked them, with the strip over the first entry that wins
/// nothing: each row is the index of an entry, or -1 for the strip. It is ready once it is given the ranking, which an
/// event does only once its round is set up, and it keeps that ranking offline, where the event shows its members and
/// teams as last loaded.
class RankedRows : public live::Query<int> {
public:
    static constexpr int Strip = -1;

    /// `count` entries, best first, entry `index` known by `identity(index)`; the strip stands before entry
    /// `stripAt`, and nowhere when that is out of the ranking's range. Shown in the next frame.
    void Set(int count, int stripAt, std::function<std::string(int index)> identity);
    /// The entries, and where the strip stands: before that entry, or nowhere for -1.
    int Entries() const { return count_; }
    int StripAt() const { return stripAt_; }
    /// The row of entry `entry`.
    int RowOf(int entry) const { return stripAt_ >= 0 && entry >= stripAt_ ? entry + 1 : entry; }

protected:
    LiveState Gate() override { return set_ ? LiveState::Ready : LiveState::Loading; }
    void Collect(std::vector<int>& rows) override;
    std::string KeyOf(const int& row) const override { return row == Strip ? "strip" : "entry"; }
    std::string IdentityOf(const int& row) const override;

private:
    int count_ = 0, stripAt_ = Strip;
    bool set_ = false;
    std::function<std::string(int)> identity_;
};

struct RankedListOptions {
    /// What the strip says.
    std::string stripTerm;
    float rowHeight = 160;
};

/// A `kit::OnlineList` of `rows`: each cell one of `makeRow`'s rows, which `bind(row, entry)` fills, or the strip.
View RankedList(RankedRows& rows, Template makeRow, std::function<void(Node& row, int entry)> bind,
    const RankedListOptions& options);

/// A team event's members, best first: a row each, with the strip over the first member who has no share. While the
/// player's own row is mostly out of sight, a copy of it stands below the list.
class TeamMemberList : public Component {
public:
    struct Entry {
        UserRecord user;
        int score = 0;
        bool hasShare = false;
    };

    RankedRows rows;
    Ref<kit::LiveList> list;
    Ref<Node> pinned;
    Ref<ScrollView> scroll;
    /// Makes a row, which holds a `kit::RankRow` and a `Qor_ProfilePictureController`.
    Template rowTemplate;
    /// Optional: dresses a row for its member and place, from 1, such as with the place's prize.
    std::function<void(Node& row, const Entry& entry, int place)> decorate;

    /// The members as the round ranks them now; the list shows them in the next frame.
    void Show(const std::vector<Entry>& ranked);
    /// The strip before the member at `index`, from 0, or nowhere when that is past the last.
    void PlaceStrip(int index);
    const std::vector<Entry>& Ranked() const { return ranked_; }
    /// The row that shows the player while it is in view, or none.
    Ref<Node> PlayerRow() const;
    /// Shows the player's copy while less than half of the player's row is in sight, so that a row nearly whole is
    /// not shown twice.
    void OnScrollUpdate();

    void LateUpdate() override { OnScrollUpdate(); }

    /// A tap on a member's row: the member's profile, or a toast for a row that names nobody.
    static void ClikcOnProfile(Qor_ProfilePictureController& profile);

private:
    friend View TeamMembers(const std::string& stripTerm, float height);
    void Bind(Node& row, int entry);

    std::vector<Entry> ranked_;
    /// The player's entry, or -1.
    int player_ = -1;
};

/// Holds a `TeamMemberList` of star counts in a list `height` tall; the strip says `stripTerm`.
View TeamMembers(const std::string& stripTerm, float height);

}  // namespace dm
