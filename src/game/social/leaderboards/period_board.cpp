/*
 * Fills a day's or a week's board from the shared user caches and keeps it current while it shows.
 * OnEnable subscribes to record changes and the counter, then Show builds the rows; until the
 * cache gate is Ready, Poll and Wake keep trying. After that, Take and Remove change single rows,
 * and Sort restores the order, the length and the state. Two flags guard these paths: nothing is
 * built unless shown_ is set, and single changes are passed over until built_ is. OnDisable ends
 * the subscriptions and empties the rows.
 */
#include "game/social/leaderboards/period_board.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {

PeriodBoardRows::PeriodBoardRows(BoardPeriod period, bool isLocal) : period_(period), isLocal_(isLocal) {
    live::FollowAccount(*this, [this] { Build(); });
}

// The loader says nothing when the caches are complete, which may be after its task has ended, and a load that has
// failed is asked for again, a second later, rather than leaving the board loading.
void PeriodBoardRows::Poll() {
    if (!shown_ || built_) return;
    const LiveState gate = live::CacheGate(false);
    if (gate != state_) Build();
    constexpr int FramesBetweenAsks = 60;
    // The count rises only when the caches are incomplete and no load is running, since the tests
    // before it cut the condition short. Poll runs once a frame, so 60 is a second at 60 frames
    // per second.
    if (gate == LiveState::Loading && !Qor_APIHandler::isUserAndTeamLoading() && ++framesWaited_ >= FramesBetweenAsks) {
        framesWaited_ = 0;
        Wake();
    }
}

int PeriodBoardRows::Score(const Qor_LBUserDetail& user) const {
    return period_ == BoardPeriod::Daily ? user.DailyLeaderBoardScore : user.WeeklyLeaderBoardScore;
}

bool PeriodBoardRows::Counts(const Qor_LBUserDetail& user) const {
    const int64_t date = period_ == BoardPeriod::Daily ? user.DailyLeaderBoardDate : user.WeeklyLeaderBoardDate;
    // The ticks must match exactly, which works because the counter stores the period's start and
    // not the time of the win.
    return date == PeriodStart(period_, Qor_GameUtilities::Now()).ticks &&
           (!isLocal_ || user.Country == Qor_GameUtilities::GetCurrentCountry());
}

void PeriodBoardRows::SetState(LiveState state) {
    state_ = state;
    // Told even when the state is the same, because the rows may have changed under it.
    changed();
}

void PeriodBoardRows::Wake() {
    // Offline, nothing is asked. When the gate later turns to Loading, Poll sees the change, and
    // its count of frames leads back here.
    if (!shown_ || built_ || live::CacheGate(false) == LiveState::Offline) return;
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(*this, [this](const auto&) { Build(); });
}

void PeriodBoardRows::Show() {
    shown_ = true;
    Build();
    Wake();
}

void PeriodBoardRows::Hide() {
    // Clearing built_ makes the next Show read the caches afresh, which matters because changes
    // are not followed while hidden.
    shown_ = built_ = false;
    rows_.clear();
    SetState(LiveState::Loading);
}

void PeriodBoardRows::Build() {
    if (!shown_) return;
    rows_.clear();
    const LiveState gate = live::CacheGate(false);
    // An empty board counts as built too, so Poll does not go on asking for a list that has no one
    // in it.
    built_ = gate == LiveState::Ready;
    if (!built_) return SetState(gate);
    namespace Users = Qor_AllUsers;
    // The player's own row on a local board is of the device's country, wherever the record last said it was.
    const std::string country = Qor_GameUtilities::GetCurrentCountry();
    // Done before the lists are read, so that the local one is taken after the player's country
    // has been put right.
    if (isLocal_ && Qor_GameUtilities::IsLoggedIn() && Qor_CurrentUser::IsCurrentUserLoaded() &&
        Qor_CurrentUser::User()->Country != country) {
        Qor_CurrentUser::User()->Country = country;
        Users::AddOrUpdateUserToAllUser(Qor_CurrentUser::User());
    }
    if (period_ == BoardPeriod::Daily)
        rows_ = isLocal_ ? Users::GetLocalUsersOfDailyLeaderboardList() : Users::GetGlobalUsersOfDailyLeaderboardList();
    else
        rows_ =
            isLocal_ ? Users::GetLocalUsersOfWeeklyLeaderboardList() : Users::GetGlobalUsersOfWeeklyLeaderboardList();
    SetState(rows_.empty() ? LiveState::Empty : LiveState::Ready);
}

void PeriodBoardRows::Sort() {
    // Equal scores keep their order: a new row with 5 wins, added at the end, comes after one that
    // already had 5. The cut follows the sort, so it takes the lowest scores.
    std::ranges::stable_sort(rows_, std::greater(), [this](const UserRecord& user) { return Score(*user); });
    if (rows_.size() > MaxRows) rows_.resize(MaxRows);
    SetState(rows_.empty() ? LiveState::Empty : LiveState::Ready);
}

// A record of an earlier day or week, or of another country, is not on the board, whatever its score says.
void PeriodBoardRows::Take(const UserRecord& user) {
    if (!built_ || !user) return;
    // Matched by ID, so a record that arrives as a different object still replaces its own row
    // instead of adding a second.
    const auto held = std::ranges::find(rows_, user->ID, [](const UserRecord& row) { return row->ID; });
    if (!Counts(*user)) {
        // A record that neither counts nor is held changes nothing, so the list is not told.
        if (held == rows_.end()) return;
        rows_.erase(held);
    } else if (held != rows_.end()) {
        *held = user;
    } else {
        rows_.push_back(user);
    }
    Sort();
}

void PeriodBoardRows::Remove(const UserRecord& user) {
    if (!built_ || !user) return;
    const auto held = std::ranges::find(rows_, user->ID, [](const UserRecord& row) { return row->ID; });
    if (held == rows_.end()) return;
    rows_.erase(held);
    // The order is still right after an erase, but Sort also reports the change and turns the
    // state to Empty when the last row has gone.
    Sort();
}

Qor_PeriodLeaderboardView::Qor_PeriodLeaderboardView(BoardPeriod period, bool isLocal)
    : IsLocal(isLocal), rows_(period, isLocal) {}

void Qor_PeriodLeaderboardView::Start() {
    list->ShowRecords(rows_, [this](Node& cell, const UserRecord& user, int place) {
        cell.Get<Qor_TopPlayers_LBUserDetail>()->SetData(user, place, rows_.Score(*user));
    });
}

void Qor_PeriodLeaderboardView::OnEnable() {
    using namespace Qor_LeaderBoardUserDelegates;
    // Added and updated records share one handler, since Take itself finds out whether the row
    // exists.
    for (Event<UserRecord>* event : {&onAddUser, &onUpdateUser})
        event->Add(*this, [this](const UserRecord& user) { rows_.Take(user); });
    onRemoveUser.Add(*this, [this](const UserRecord& user) { rows_.Remove(user); });
    // Without a counter the board still shows its rows, only without a countdown. AddTimer calls
    // TimerSet at once, so the shared text changes to this board's period without waiting for a
    // step.
    if (const Ref<Qor_LeaderboardCounter> counter = Qor_LeaderboardCounter::Instance(rows_.Period())) {
        counter->AddTimer(*this, [this](const std::string& text) { TimerSet(text); });
        // When the period ends, the rows are built again from the caches.
        counter->AddEndAction(*this, [this] { ForceInitData(); });
    }
    rows_.Show();
}

void Qor_PeriodLeaderboardView::OnDisable() {
    using namespace Qor_LeaderBoardUserDelegates;
    for (Event<UserRecord>* event : {&onAddUser, &onUpdateUser, &onRemoveUser}) event->RemoveAll(*this);
    if (const Ref<Qor_LeaderboardCounter> counter = Qor_LeaderboardCounter::Instance(rows_.Period())) {
        counter->RemoveTimer(*this);
        counter->RemoveEndAction(*this);
    }
    rows_.Hide();
}

void Qor_PeriodLeaderboardView::LateUpdate() {
    // Returns at once when the rows are built, so it costs little in each frame.
    rows_.Poll();
}

void Qor_PeriodLeaderboardView::ForceInitData() {
    rows_.Build();
}

void Qor_PeriodLeaderboardView::TimerSet(const std::string& text) {
    if (TimerText) TimerText->SetText(text);
}

}  // namespace dm
