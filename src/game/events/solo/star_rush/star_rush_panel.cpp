/*
 * Runs the popups of Rari Ziva and the state of its home button. A tap leads to a message, to the
 * info popup or straight to the board, and starting from the info popup clears the old league so
 * that opening the board creates a new one. NewSetUp redraws the whole table from the stored
 * league. An ended league stays until ClosePopup pays what is due and deletes it. No league is
 * kept in memory: each method loads it afresh, and the last place is kept in EventStore.
 */
#include "game/events/solo/star_rush/star_rush_panel.hpp"

#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/star_rush/star_league.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/prize_button.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using League = KeyLeagueUsersClass;
using Popup = Qor_StarRushPlayAreaPopup;
using Qor_DBKeys::StarLeagueEvent;

// The league must be over, with a paid place that is not yet claimed.
bool IsDue(const std::optional<League>& league) {
    return league && !league->IsNewRecord() && league->HasClaimAvailable();
}

}  // namespace

void Popup::UnlockedBtnClick() {
    const auto toast = Qor_ToastMessageController::ShowToastMessage;
    if (!timeScript->IsEventIsUnlocked)
        return toast(Format("{0} {1}", Translate("Event Unlock At Level"), timeScript->UnlockedAt));
    // This comes before the check for a finished event, or a player could not reach a reward still
    // waiting after the end. A running league that already has a paid place opens the board here
    // too.
    if (const auto league = League::Load(); league && league->HasClaimAvailable()) return OpenPopup();
    if (!timeScript->IsEventIsActive)
        return toast(Translate(timeScript->title) + Translate(timeScript->timerType == TimerType::Weekly
                                                                  ? " has been finished, Please wait for next week"
                                                                  : "has been finished, Please wait for next month."));
    // A player who has opened the running event before skips the info popup, whose start button
    // would delete the league.
    if (EventStore::CheckIsOpenOnce(StarLeagueEvent)) return OpenPopup();
    OpenInfoPopup(true);
}

void Popup::OpenInfoPopup(bool isPlay) {
    isPlayMode = isPlay;
    infoText->SetTerm(
        isPlay ? "Collect Stars and get amazing rewards!" : "Event is Over! Please Wait for The Event to Start Again!");
    buttonText->SetTerm(!isPlay ? "Finished" : League::Load() ? "Play" : "Start");
    // A place of 0 means that none is stored, and the line is hidden.
    const int lastPlace = EventStore::GetRank(StarLeagueEvent);
    RankText->SetActive(lastPlace != 0);
    RankText->SetTerm("Your place: {0}", {lastPlace});
    infoDetector->SetActive(true);
}

void Popup::OnEventFinished() {
    SetRankOnLevelScreen();
    // An open info popup switches to its finished text, and its button then only closes it.
    if (infoDetector->IsActiveSelf()) OpenInfoPopup(false);
}

void Popup::ShowReward() {
    const int place = EventStore::GetRank(StarLeagueEvent);
    const auto& tiers = League::RewardTiers();
    // Uses the stored place, which is 0 before any league. With ten tiers, places 1 to 10 show a
    // reward and 11 gets the message.
    if (place < 1 || place > std::ssize(tiers))
        return Qor_ToastMessageController::ShowToastMessage(Translate("Better Luck Next Time"));
    RewardTooltip().OnShowPopUpInformation({.rewards = tiers[place - 1]}, rewardParent->GetNode());
}

void Popup::AboutClick(const UserRecord& user) {
    if (Qor_GameUtilities::IsInternetOff()) return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    if (user && Qor_AllUsers::GetUserDetail(user->ID)) OpenProfileOf(user);
}

void Popup::StartButtonClick() {
    // Once the popup is hidden, a second tap must not delete the league that the first one
    // started.
    if (!infoDetector->IsActiveSelf()) return;
    infoDetector->SetActive(false);
    if (!isPlayMode) return;
    EventStore::DeleteEventKeys(StarLeagueEvent, true, true);
    // The old league has to go before the board opens, because NewSetUp would otherwise load it
    // again instead of making a new one.
    League::ClearDataKey();
    OpenPopup();
}

// The list glides back to its top from wherever it was left.
void Popup::OpenPopup() {
    constexpr float ToTheTop = 0.3f;
    detector->SetActive(true);
    NewSetUp();
    team_.Follow();
    ScrollView& list = *rows->GetInParents<ScrollView>();
    list.StopMovement();
    // Ends a glide still under way from an earlier opening, so that two do not pull at the same
    // list.
    scrollToTop_.Kill();
    scrollToTop_ =
        tween::Value(*this, list.Offset(), 0, ToTheTop, [&list](float at) { list.JumpTo(at); }).Eased(Ease::Linear);
}

void Popup::LateUpdate() {
    // A change in the team data redraws the table, but only while the board is open.
    if (team_.Changed() && detector->IsActiveSelf()) NewSetUp();
}

void Popup::NewSetUp() {
    const League league = League::ActivateKeyLeague();
    // Only a league of the running interval marks the event as opened; looking at an old one does
    // not.
    if (league.IsNewRecord()) timeScript->IsOpenOnceCalled();

    rows->DestroyChildren();
    bool stripShown = false;
    for (const KeyLeagueUser& user : league.GetSortedParticipantDatas()) {
        // The strip goes in once, above the first row with fewer than 5 stars. The rows come by
        // rank and so by falling stars: with 9, 6, 4, 2 it stands above the 4. If everyone has 5
        // or more, there is no strip.
        if (user.Stars() < League::MinUserScoreForReward && !std::exchange(stripShown, true))
            rows->Add(NotGetingRewardStrip());
        // Ranks are unique even on equal stars, so the rank alone tells which row is the player's.
        rows->Add(rowTemplate(user, user.Rank == league.Player().Rank));
    }
    const int place = league.Player().Rank;
    YourRankText->SetTerm("Your place: {0}", {place});
    rewardParent->SetActive(place <= std::ssize(League::RewardTiers()));
    rewardParent->sprite = Qor_SpriteCollection::GetChestSpirte(ChestOfPlace(place));
    topQuote->SetActive(!league.IsNewRecord());
    ClaimButton->SetActive(IsDue(league));
    SetRankOnLevelScreen();
}

void Popup::ClosePopup() {
    scrollToTop_.Kill();
    if (auto league = League::Load(); league && !league->IsNewRecord()) {
        // Claim writes the league back to the preferences, so it has to run before ClearDataKey;
        // the other way round, the deleted league would return. A running league skips all this
        // and is kept.
        if (IsDue(league))
            RewardChest().PlayRewardChestAnimation(
                RewardChestType::BRONZE, league->Claim(), "Take Your Reward!", {}, true);
        League::ClearDataKey();
    }
    detector->SetActive(false);
    team_.Stop();
    SetRankOnLevelScreen();
}

void Popup::SetRankOnLevelScreen() {
    const auto league = League::Load();
    const bool racing = league && league->IsNewRecord(), due = timeScript->IsEventIsUnlocked && IsDue(league);
    // Only a running league updates the stored place, so the last one stays readable after the
    // league is deleted.
    if (racing) EventStore::SetRank(StarLeagueEvent, league->Player().Rank);
    // A reward that is due keeps the button on the home screen after the event has ended.
    timeScript->UnlockedButton->SetActive(timeScript->IsEventActiveAndUnlocked() || due);
    const int place = EventStore::GetRank(StarLeagueEvent);
    OnLevelScreenRankText->SetText(place > 0 ? ToText(place) : "-");
}

void Popup::TestAddScore(int stars) {
    if (!League::Load()) return;
    // The counter stops at 0: 1 star and -2 give 0.
    const int score = std::max(0, SPrefs::GetInt(Qor_DBKeys::StarLeagueScore) + stars);
    SPrefs::SetInt(Qor_DBKeys::StarLeagueScore, score);
    if (Qor_APIHandler::IsLoadedUsersAndTeams() && Qor_GameUtilities::IsLoggedIn())
        Qor_UserManager::UpdatedUserIfRequire(false);
    NewSetUp();
    Qor_DebugFile::DebugNormalMsg(Format("TestAdd2Score: {0}", score));
}

void Popup::TestFinishedEvent() {
    if (auto league = League::Load()) {
        // Under a weekly timer, a start eight days back belongs to an earlier week. It must be
        // saved before SetRankOnLevelScreen, which loads the league again.
        league->StartDate = Qor_GameUtilities::Now().AddDays(-8).ticks;
        league->SaveDataKey();
    }
    scrollToTop_.Kill();
    detector->SetActive(false);
    team_.Stop();
    SetRankOnLevelScreen();
}

}  // namespace dm
