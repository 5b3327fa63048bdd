/*
 * Redraws a small view of the group from the controller's state, with Init as the one place that
 * does so. Init runs when the panel is enabled, when the board reports a change and when a win has
 * been counted. The board is subscribed to once, in Start, while the win delegate is held only
 * between enable and disable.
 */
#include "game/events/framework/group/side_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/board_row.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/group/info_popup.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {

void Qor_CommonEventSidePanel::Start() {
    board->changed.Add(*this, &Qor_CommonEventSidePanel::Init);
    if (Panel->IsActiveSelf()) Qor_UserManager::UpdatedUserIfRequire(false);
}

void Qor_CommonEventSidePanel::OnEnable() {
    Init();
    Qor_GameDelegates::onLevelWinCounted.Add(*this, &Qor_CommonEventSidePanel::Init);
}

void Qor_CommonEventSidePanel::OnDisable() {
    // Pairs with OnEnable; without it, enabling again would add a second listener and Init would
    // run twice for one win.
    Qor_GameDelegates::onLevelWinCounted.RemoveAll(*this);
}

void Qor_CommonEventSidePanel::Init() {
    Panel->SetActive(EventController->IsEventActiveAndUnlocked());
    if (!Panel->IsActiveSelf()) return;

    // Comes before the reads below, so that group, claim and place reflect the state this call
    // leaves.
    EventController->ActivateEvent(false);
    const auto& group = EventController->EventClass;
    const bool claim = EventController->HasClaimAvailable(Qor_GameUtilities::GuestID);
    const bool racing = group && EventController->IsTodaysData;
    Content->SetActive(racing);
    // The button lies in this box, so the text set next is seen only while the player is not
    // racing.
    StartPop->SetActive(!racing);
    StartText->SetTerm(claim ? "Claim" : "Start");
    // `Rank` counts from 1 and SetData is given a place from 0, so rank 3 is passed as 2. The loop
    // is bounded by the rows, so the group must hold at least that many users.
    for (size_t i = 0; racing && i < rows.size(); ++i)
        rows[i]->SetData(group->eventGrpUsers[i], group->eventGrpUsers[i].Rank - 1);
    // GetRank counts from 0 and SetGiftBox from 1; the 0 passed when not racing hides the box.
    SetGiftBox(*giftBox, racing ? EventController->GetRank(Qor_GameUtilities::GuestID) + 1 : 0);
}

void Qor_CommonEventSidePanel::SetGiftBox(Skeleton& box, int rank) {
    constexpr int Boxes = 3;
    box.SetActive(rank >= 1 && rank <= Boxes);
    if (!box.IsActiveSelf()) return;
    // Skin numbers run against the rank: rank 1 gives "Box3", rank 2 "Box2" and rank 3 "Box1".
    box.SetSkin("Box" + std::to_string(Boxes + 1 - rank));
    box.SetAnimation("Idle", true);
}

void Qor_CommonEventSidePanel::StartButtonClick() {
    // A player who is in today's group with nothing to claim matches neither branch, and the tap
    // does nothing.
    if (!EventController->IsEventActiveAndUnlocked() || EventController->CheckIsClaimRewardAvalible())
        board->OpenPopup();
    else if (!EventController->EventClass || !EventController->IsTodaysData)
        JoinGroupEvent(*EventController, Call(board, &Qor_CommonEventPlayAreaPop::OpenPopup));
}

}  // namespace dm
