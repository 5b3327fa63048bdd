/*
 * Turns what a tester types or taps on the cheat panel into changes of stored data, running events
 * and other panels. OpenPanel checks the device, copies the present settings into the toggles and
 * shows the panel; each button then runs its own handler. Numeric fields are read through Number,
 * and text without a number ends the handler, at most with a toast. Event tools look up their
 * target at the time of the call, so nothing happens when it is absent. Some handlers just log
 * their name through LogsOnly.
 */
#include "game/platform/cheats/cheats.hpp"

#include <algorithm>
#include <stdexcept>

#include "base/log.hpp"
#include "base/parse.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/paw_adventure/paw_adventure.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/events/team/team_treasure/team_treasure.hpp"
#include "game/events/team/team_treasure/team_treasure_data.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_event.hpp"
#include "game/home/daily_bonus/daily_bonus.hpp"
#include "game/home/daily_bonus/daily_bonus_panel.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/platform/rate_us/rate_us_prompts.hpp"
#include "game/social/inbox/inbox_panel.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

namespace Keys = Qor_DBKeys;
using Qor_MyDB::SETDATA;

constexpr auto NotANumber = "insert int value";
constexpr int LeastDailyReward = 1, MostDailyReward = 100;

// Empty when the text is not a number, so callers can tell a typed 0 from nothing typed.
std::optional<int> Number(const Ref<TextField>& field) {
    return ParseInt(field->GetText());
}

/// A typed level as the game stores a level won: one at the least, so that no write of her record is refused for it.
int LevelOf(int typed) {
    // 37 stays 37, while 0 and -5 become 1.
    return std::max(typed, 1);
}

/// Sends the player's record as it stands; the data layer skips it offline.
void PushUser() {
    Qor_UserManager::UpdateUserToServer(Qor_CurrentUser::User());
}

/// As a won level is stored: the player's record reads it from the store, so the lists by level move her at once,
/// however its upload goes.
void StoreLevel(int level) {
    // Stored first, because the update on the next line takes the level from the store.
    SETDATA(Keys::Level, LevelOf(level));
    Qor_UserManager::UpdatedUserIfRequire(true);
}

// Leaves a trace in the log, so that a tap on such a button can still be seen.
void LogsOnly(std::string_view handler) {
    LogInfo("Cheat panel: {} has no effect of its own", handler);
}

// Folds three misses into one empty Ref: no starter, no such event, or an event that is not
// running. Callers need only a single test before they use the result.
template <class Event>
Ref<Event> RunningOnline() {
    const auto starter = Qor_EventsStarterController::instance;
    const Ref<Event> event = starter ? starter->GetOnlineEvent<Event>() : Ref<Event>();
    return event && event->IsEventRunning() ? event : Ref<Event>();
}

/// Gives a tester tool the number typed into its field, and runs it; nothing without a number or the tool.
template <class Tool>
void RunWithNumber(const Ref<TextField>& field, const Ref<Tool>& tool, int Tool::* input, void (Tool::*run)()) {
    const auto number = Number(field);
    if (!number || !tool) return;
    // The tool's method takes no argument, so the number has to be in its `input` member before
    // the call. Typing 30 for EndDuelAsMinutes sets cheatSetRemaningTime to 30, then runs
    // CheatSetRemaningTime.
    tool.Get()->*input = *number;
    (tool.Get()->*run)();
}

std::string PathText(const std::optional<CloudCollection>& collection) {
    if (!collection) return "none: the cloud has not started";
    std::string text;
    // The slash goes before each part but the first, so the parts `teams` and `chat` become
    // `teams/chat`, with none at either end.
    for (const std::string& part : collection->collection) text += (text.empty() ? "" : "/") + part;
    return text;
}

}  // namespace

bool Qor_CheatManager::IsAllowed() {
    return CheckStaff_STORE::IsUserFromPelloriSoft();
}

bool Qor_CheatManager::Refused() {
    if (IsAllowed()) return false;
    LogWarning("The cheat panel answers only a tester's device or the editor");
    return true;
}

void Qor_CheatManager::OpenPanel() {
    if (Refused() || !instance) return;
    // Refreshed before it shows, so the toggles do not appear with the state of the last visit.
    instance->Refresh();
    instance->detector->SetActive(true);
}

void Qor_CheatManager::ClosePanel() {
    // The area panel is opened separately by AreaCheatPanel; hiding it here keeps it from being
    // there at the next opening.
    CheatAreapAnel->SetActive(false);
    detector->SetActive(false);
}

void Qor_CheatManager::Awake() {
    // The first panel to wake keeps the place; a later one does not take it over.
    if (!instance) instance = this;
}

void Qor_CheatManager::Refresh() {
    // Set without notifying, so that showing the present state does not run the Toggle handlers,
    // which would write the same values again and, for the ad purchase, raise a banner refresh.
    allowTimeChangeToggle->SetOnWithoutNotify(Globalvariables::CheatAllowTimeChange);
    AdPurchaseStatus->SetOnWithoutNotify(Qor_GameUtilities::IsPurchasedNoAds());
    saleOfferToggle->SetOnWithoutNotify(Qor_MyDB::InAppOverRide);
}

void Qor_CheatManager::Toggle_AllowTime(bool on) {
    Globalvariables::CheatAllowTimeChange = on;
}

void Qor_CheatManager::Toggle_AdPurchase(bool on) {
    SETDATA(Keys::NoAds_PurchasedKey, on ? 1 : 0);
    // Turning it off ends with the stored 0; the banner call and the refresh event belong to
    // turning it on.
    if (!on) return;
    Qor_AdsMaster::ShowBannerAD(BannerAdPoss::Bottom, BannedAdPopupTypes::Initial);
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

void Qor_CheatManager::ChangeSaleOfferInApp(bool on) {
    Qor_MyDB::InAppOverRide = on;
}

void Qor_CheatManager::ChangeCoinAmount() {
    const auto coins = Number(coinAmount);
    if (!coins) return Qor_ToastMessageController::ShowToastMessage(NotANumber);
    // A negative number is saved as 0, and the coin display is brought up to date only after the
    // save.
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, std::max(*coins, 0));
    Qor_LevelSceneController::UpdateTopUICoinInfo();
}

void Qor_CheatManager::ChangePiggyStorageAmount() {
    const auto amount = Number(piggyStorageAmount);
    if (!amount) return Qor_ToastMessageController::ShowToastMessage(NotANumber);
    SETDATA(Keys::PiggyBankStorage, std::max(*amount, 0));
    if (const auto piggyBank = Qor_ChefsSavingsController::instance) piggyBank->SetPiggyBankData();
}

void Qor_CheatManager::ChangeHighestLevel() {
    const auto level = Number(santaBagArchivedCount);
    if (!level) return;
    // A signed-in player's record follows the level through StoreLevel. Without a login only the
    // local store is written. Both paths raise anything below 1 to 1.
    if (Qor_GameUtilities::IsLoggedIn())
        StoreLevel(*level);
    else
        SETDATA(Keys::Level, LevelOf(*level));
    // The home page reads the level as it is built, so its play button, its events and its gates follow it together.
    if (Scenes::Get().ActiveName() == Qor_SceneController::GetScene(MyScenes::LevelScene))
        Qor_SceneController::RestartCurrentActiveScene();
}

// Writes the player's level, as ChangeHighestLevel does for a signed-in player, but without the
// login test and without restarting the home scene. The field is shared with AddCarraceData.
void Qor_CheatManager::AddSpringSeasonData() {
    const auto level = Number(carraceLevelsInputField);
    if (level) StoreLevel(*level);
}

void Qor_CheatManager::AddWinStreak() {
    if (const auto streak = Number(levelWinStreakInputField)) SETDATA(Keys::levelWinStreakCount, std::max(*streak, 0));
}

void Qor_CheatManager::SetDailyReward() {
    const auto step = Number(dailyRewardStep);
    if (!step) return;
    // A typed 0 is stored as 1 and 250 as 100. The step is stored before the run begins, so the
    // new run starts with it in place.
    SETDATA(Keys::dailyRewardIndexNew, std::clamp(*step, LeastDailyReward, MostDailyReward));
    // The reward of that step opens now, and the streak holds until midnight.
    if (const auto bonus = Qor_DailyBonusRewardController::instance)
        bonus->RunFromNow(1);
    else
        DailyBonus::RunToMidnight(1);
}

void Qor_CheatManager::ChangeBuildAreaBuildStep() {
    if (!Number(currentAreaStepCount)) return Qor_ToastMessageController::ShowToastMessage(NotANumber);
    Qor_SceneController::RestartCurrentActiveScene();
}

void Qor_CheatManager::AreaCheatPanel() {
    CheatAreapAnel->SetActive(true);
}

void Qor_CheatManager::CompleteTeamQuestNumber() {
    const auto quest = Number(completeTeamQuestIDField);
    const auto event = RunningOnline<Qor_SquadMissionEvent>();
    // Testers count quests from 1 and the event from 0, so a typed 3 completes the quest with ID
    // 2.
    if (quest && event) event->ForceCompleteQuestWithID(*quest - 1);
}

void Qor_CheatManager::AddProgressTeamQuest() {
    const auto progress = Number(addProgressTeamQuestIDField);
    const auto event = RunningOnline<Qor_SquadMissionEvent>();
    if (progress && event) event->ForceAddProgress(*progress);
}

void Qor_CheatManager::AddStars_TeamTreasure() {
    const auto stars = Number(teamTreasureStarsInputField);
    if (!stars) return;
    TeamTresureScoreCollect::IncreaseScore(*stars);
    Qor_UserManager::UpdatedUserIfRequire(false);
}

void Qor_CheatManager::OnClearTeamTreasureData() {
    // Called on the class and not on a running event, unlike the clear tools for the clash and the
    // frozen quest.
    Qor_SquadTreasureController::ClearDataKey();
}

void Qor_CheatManager::OnClearLighningClashData() {
    if (const auto event = RunningOnline<Qor_MeowBattleEvent>()) event->ClearData();
}

void Qor_CheatManager::SetDuelScore() {
    // This tool and the next work on the duel controller and need only its instance; the match
    // tools after them go through RunningOnline.
    RunWithNumber(duelScoreField, Qor_MeowBattleController::instance, &Qor_MeowBattleController::cheatSetScore,
        &Qor_MeowBattleController::CheatSetScore);
}

void Qor_CheatManager::EndDuelAsMinutes() {
    RunWithNumber(duelMinutesField, Qor_MeowBattleController::instance, &Qor_MeowBattleController::cheatSetRemaningTime,
        &Qor_MeowBattleController::CheatSetRemaningTime);
}

void Qor_CheatManager::AddMatchMinutes() {
    RunWithNumber(matchMinutesField, RunningOnline<Qor_MeowBattleEvent>(), &Qor_MeowBattleEvent::_TstMinutes,
        &Qor_MeowBattleEvent::AddMinutes);
}

void Qor_CheatManager::SetMatchNumber() {
    RunWithNumber(matchNumberField, RunningOnline<Qor_MeowBattleEvent>(), &Qor_MeowBattleEvent::_TstMatchIndex,
        &Qor_MeowBattleEvent::SetMatchIndex);
}

void Qor_CheatManager::EndMatchInAMinute() {
    if (const auto event = RunningOnline<Qor_MeowBattleEvent>()) event->CheatUpdateEventEndTime();
}

void Qor_CheatManager::OnClearFrozenQuestData() {
    if (const auto event = RunningOnline<Qor_PawAdventureEvent>()) event->ClearData();
}

void Qor_CheatManager::ClearProfilePicData() {
    // Cleared first, because PushUser sends the record as it stands.
    Qor_CurrentUser::User()->ProfilePicURL.clear();
    PushUser();
}

void Qor_CheatManager::OpenSpecialOfferPanel() {
    ClosePanel();
    if (const auto offer = Qor_SpecialOfferController::instance) offer->OpenSpecialOfferPopup();
}

void Qor_CheatManager::OpenRewardBonusPanel() {
    if (const auto bonus = Qor_DailyBonusRewardController::instance) bonus->OpenPanel();
    ClosePanel();
}

void Qor_CheatManager::OpenBoosterBackpack() {
    if (const auto backpack = Qor_BoosterBackPack::instance) backpack->OpenPanel();
    ClosePanel();
}

void Qor_CheatManager::OpenInboxPanel() {
    if (const auto inbox = Qor_InboxPanelController::instance) inbox->OpenInBoxPanel();
    ClosePanel();
}

void Qor_CheatManager::OpenFriendsPanel() {
    ClosePanel();
}

void Qor_CheatManager::OpneRateUsNew() {
    LogWarning("Open Panel rate us here");
    if (const auto checker = Qor_LevelScenePanelsChecker::instance) checker->OpenRateUsPanel();
}

void Qor_CheatManager::OpenUserProfile() {
    if (userIDForOnlineProfileField->GetText().empty())
        Qor_ToastMessageController::ShowToastMessage("No User ID ADDED");
}

void Qor_CheatManager::Add10MinInAdTimer() {
    // Without the ad component neither the timer call nor the toast happens, so a toast means that
    // the call was made.
    if (!Qor_LevelCompleteAds::instance) return;
    Qor_LevelCompleteAds::_Cheat_TimeToShowAd();
    Qor_ToastMessageController::ShowToastMessage("Added 10 min in interstial timer !");
}

void Qor_CheatManager::ThrowException() {
    // Logged before the throw, as nothing in this handler runs after it. The exception is not
    // caught here and passes to the caller.
    LogError("Cheat panel: throwing a test exception on purpose");
    throw std::runtime_error("==== Test exception please ignore ====");
}

void Qor_CheatManager::PrintDataBasePath() {
    namespace Paths = Qor_FirebaseDocumentPaths;
    // PathText puts words in place of a missing path, so all three lines print even before the
    // cloud has started.
    LogInfo("GetLBDataPath : {}", PathText(Paths::GetLBDataPath()));
    LogInfo("GetLBTeamPath : {}", PathText(Paths::GetLBTeamPath()));
    LogInfo("GetLBTeamChatPath : {}", PathText(Paths::GetLBTeamChatPath()));
}

// The game has no empty scene to load, and nothing that unloads resources or collects garbage by request.
void Qor_CheatManager::_Test_LoadEmptyScene() {
    LogsOnly("_Test_LoadEmptyScene");
}
void Qor_CheatManager::_Test_UnloadResource() {
    LogsOnly("_Test_UnloadResource");
}

void Qor_CheatManager::AddZivevozorEdoruScore() {
    // The number is tested but not passed on: a line in the log means that the field held one. The
    // handlers down to AddCarraceData work alike.
    if (Number(zivevozorEdoruField)) LogsOnly("AddZivevozorEdoruScore");
}
void Qor_CheatManager::AddFrozenQuestScore() {
    if (Number(frozenQuestScoreField)) LogsOnly("AddFrozenQuestScore");
}
void Qor_CheatManager::AddFrozenQuestMinutes() {
    if (Number(frozenQuestMinutesField)) LogsOnly("AddFrozenQuestMinutes");
}
void Qor_CheatManager::AddInGameMinutes() {
    if (Number(addGameplayMinutesField)) LogsOnly("AddInGameMinutes");
}
void Qor_CheatManager::AddSpringSeasonScore() {
    if (Number(springSeasonScoreField)) LogsOnly("AddSpringSeasonScore");
}
void Qor_CheatManager::AddLikeFeverScore() {
    if (Number(likeFeverScoreField)) LogsOnly("AddLikeFeverScore");
}
void Qor_CheatManager::AddCarraceData() {
    if (Number(carraceLevelsInputField)) LogsOnly("AddCarraceData");
}

// From here on the handlers read no field and change nothing; each logs its own name.
void Qor_CheatManager::Toggle_TapToUnlockCardMode(bool) {
    LogsOnly("Toggle_TapToUnlockCardMode");
}
void Qor_CheatManager::ChangeStarBagCount() {
    LogsOnly("ChangeStarBagCount");
}
void Qor_CheatManager::ChangeBuildArea() {
    LogsOnly("ChangeBuildArea");
}
void Qor_CheatManager::OnClearTournamentData() {
    LogsOnly("OnClearTournamentData");
}
void Qor_CheatManager::OnClearCarRaceData() {
    LogsOnly("OnClearCarRaceData");
}
void Qor_CheatManager::OnClearBombFeverData() {
    LogsOnly("OnClearBombFeverData");
}
void Qor_CheatManager::OnClearSpringSeasonData() {
    LogsOnly("OnClearSpringSeasonData");
}
void Qor_CheatManager::AddWildCards() {
    LogsOnly("AddWildCards");
}
void Qor_CheatManager::AddWildCardTokens() {
    LogsOnly("AddWildCardTokens");
}
void Qor_CheatManager::ClearTeamQuestData() {
    LogsOnly("ClearTeamQuestData");
}
void Qor_CheatManager::OpenOnlineRewardData() {
    LogsOnly("OpenOnlineRewardData");
}

}  // namespace dm
