/*
 * Opening the board brings the group up to date through its controller, then draws everything from
 * the controller's sorted copy, so no scores are kept here. Closing claims first when the player
 * leads a finished group: the claim marks the record, plays the chest and closes a second time,
 * which then goes through. The tester's buttons change what is stored and open the board again, so
 * their changes are read back like real ones.
 */
#include "game/events/framework/group/board.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/group/board_row.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/group/info_popup.hpp"
#include "game/events/framework/start_popup_step.hpp"
#include "game/events/framework/views/target_views.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

using Qor_GameUtilities::GuestID;

void Qor_CommonEventPlayAreaPop::OpenPopup() {
    if (EventController->IsEventActiveAndUnlocked() || EventController->CheckIsClaimRewardAvalible())
        OpenPlayAreaPopup();
    else
        infoPopup->OpenInfoPopup(false);
}

void Qor_CommonEventPlayAreaPop::OpenPlayAreaPopup() {
    // Settles the group and IsTodaysData, which the lines below read, so it must come first.
    EventController->ActivateEvent(true);
    SetEventUsers();
    // The player's team is on her own record, which a start loads only once a screen asks for it.
    if (Qor_GameUtilities::IsLoggedIn() && !Qor_CurrentUser::IsCurrentUserLoaded()) {
        // The rows are drawn already; this draws them again with the account, unless the board was
        // closed meanwhile.
        Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(*this, [this](const auto&) {
            if (detector->IsActiveSelf()) SetEventUsers();
        });
    }

    const bool finished = !EventController->IsTodaysData;
    const int place = EventController->GetRank(GuestID);
    HeaderRankText->SetText(place < 0 ? "--" : ToText(place + 1));
    BoosterAnimObject->SetActive(!finished);
    for (const auto& part : {GiftBoxParent, topQuote, ClaimPanel}) part->SetActive(finished);
    ClaimText->SetTerm(EventController->HasClaimAvailable(GuestID) ? "Claim" : "Continue");
    detector->SetActive(true);
    team_.Follow();
    // After the bar's first start, which empties it.
    Invoke(0.1f, [this] { ShowGapToLeader(); });
    changed();
}

void Qor_CommonEventPlayAreaPop::LateUpdate() {
    if (team_.Changed() && detector->IsActiveSelf()) SetEventUsers();
}

void Qor_CommonEventPlayAreaPop::ShowGapToLeader() {
    const auto rows = EventController->GetSortedParticipantDatas();
    const auto player = std::ranges::find_if(rows, &EventUsers::IsPlayer);
    if (rows.empty() || player == rows.end()) return;
    // A player on 12 against a leader on 20 gets 12/20 and a bar at 0.6. While nobody has scored
    // best is 0, and the bar gets 0 instead of a division by it.
    const int best = rows.front().ShownScore(), mine = player->ShownScore();
    goalHave->SetText(Format("{0}/{1}", mine, best));
    progressBar->UpdateFillBar(best > 0 ? static_cast<float>(mine) / static_cast<float>(best) : 0);
}

void Qor_CommonEventPlayAreaPop::SetEventUsers() {
    const auto rows = EventController->GetSortedParticipantDatas();
    // Needs a widget for each row: the layout builds MaxUsers of them, and LoadData drops a stored
    // group of another size.
    for (int index = 0; index < std::ssize(rows); ++index) UserList[index]->SetData(rows[index], index);

    const auto scorers = std::ranges::count_if(rows, &EventUsers::HasScored);
    NotGetingRewardStrip->SetActive(scorers < std::ssize(rows));
    // Scorers are sorted first, so their count is the strip's place: with 3 of 5 scored it takes
    // index 3, after three rows.
    NotGetingRewardStrip->SetSiblingIndex(static_cast<int>(scorers));
}

void Qor_CommonEventPlayAreaPop::ClosePlayAreaPopup() {
    if (claiming_) return;
    // OnClaimed has marked the player's row before the chest ends, so the second pass does not
    // turn off here.
    if (EventController->HasClaimAvailable(GuestID)) return Claim();
    if (!EventController->IsTodaysData && !(TestModule && TestModule->IsTestFinishedClosed))
        EventController->ClearDataKey();
    detector->SetActive(false);
    team_.Stop();
    Qor_CheckForAnyEventStartPopup::IsAnimationWait = false;
    changed();
}

// Stored in the frame that pays, so that quitting on the chest cannot pay twice.
void Qor_CommonEventPlayAreaPop::Claim() {
    claiming_ = true;
    EventController->OnClaimed();
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, EventController->data.giveRewards,
        "Take Your Reward!",
        Guard(*this,
            [this] {
                // Cleared first, or the close below would return at once.
                claiming_ = false;
                ClosePlayAreaPopup();
            }),
        true);
}

void Qor_CommonEventTestModule::Awake() {
    SetActive(CheckStaff_STORE::IsTester());
}

void Qor_CommonEventTestModule::ChangeScore(int amount) {
    if (!board_->EventController->HasDataKey()) return;
    const std::string& key = board_->EventController->data.EventScoreKey;
    // With a StartScore of 0, taking 5 from a stored 3 leaves -2, which shows as 0; the next +5
    // gives 3 again.
    Qor_MyDB::SETDATA(key, Qor_MyDB::GetIntData(key) + amount);
    Qor_UserManager::UpdatedUserIfRequire(false);
    board_->OpenPlayAreaPopup();
}

void Qor_CommonEventTestModule::TestFinishedEvent() {
    Qor_CommonEventController& controller = *board_->EventController;
    controller.IsTestFinished = true;
    if (!CheckStaff_STORE::IsTester() || !controller.EventClass) return;
    IsTestFinishedClosed = true;
    controller.EventClass->StartDate = Qor_GameUtilities::Now().AddDays(-8).ticks;
    // Opening loads the group from storage, so a date changed only in memory would be lost.
    controller.SaveDataKey();
    board_->OpenPlayAreaPopup();
}

}  // namespace dm
