/*
 * Draws the list of steps, the progress bar and the coin chest from one snapshot of the player's
 * state, and plays the animations for a purchase and for a won key. RefreshUI stores the snapshot,
 * and the list's cells read it whenever they are bound. The animated routines open the panel on an
 * earlier-looking state, move the parts, and then refresh with the current one while input is
 * blocked. A step has a cell only while the list keeps one for it, so cell lookups can come back
 * empty.
 */
#include "game/economy/season_pass/season_pass_panel.hpp"

#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/audio_names.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_layout.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using Controller = Qor_DazirPassController;
using Panel = Qor_DazirPassUIPanel;
using PanelData = Qor_DazirPassPanelUIData;
using enum SeasonPassCoinsChestState;

int LastStep() {
    return Qor_DazirPassData::Get().passRewardData.LastStep();
}

ScrollView& ScrollOf(const RecyclingList& list) {
    return *list.GetNode().Get<ScrollView>();
}

}  // namespace

void Qor_DazirPassCoinChestUI::RefreshUI(const PanelData& data) {
    const bool active = data.state.isSeasonPassCoinsChestActive, open = active && data.isSeasonPassPurchased;
    // Comes from the stored player data and not from the snapshot passed in.
    const bool claimed = SeasonPassPlayerData().ChestState() == REWARDS_CLAIMED;
    chest->sprite = Qor_SpriteCollection::GetChestSpirte(RewardChestType::GOLD, active);
    coins->SetNumber(data.state.currentCoinsCount);
    // Exactly one of the three parents shows: the lock until the chest is both reached and bought,
    // then the claim button, then the claimed mark.
    lockParent->SetActive(!open);
    claimButtonParent->SetActive(open && !claimed);
    claimedParent->SetActive(open && claimed);
}

void Qor_DazirPassCoinChestUI::OnPlayChestActiveAnimation() {
    tween::PunchScale(chest->GetNode(), 0.25f, 0.6f, 5);
    sparkles->Play();
}

void Qor_DazirPassCoinChestUI::OnShowInfoPopUp() {
    const bool bought = SeasonPassPlayerData::IsSeasonPassPurchased();
    // Skipped while a shake is still running, so quick taps do not pile rotations on each other.
    if (lockParent->IsActiveSelf() && !tween::IsTweening(*lockParent)) tween::PunchRotation(lockParent, 20, 0.5f);
    // A buyer whose chest is not active yet gets the shake without the bubble.
    if (bought && SeasonPassPlayerData().ChestState() == NOT_ACTIVE) return;
    RewardTooltip().OnShowPopUpInformation(
        {.text = bought ? "Collect more keys to unlock higher reward and get reward after season ends!"
                        : "Unlock this stage and Activate Dora Diro to get this reward!",
            .touchCloseDelay = InfoPopUpTouchCloseDelay},
        chest->GetNode());
}

void Panel::Awake() {
    // Leaves room above the first cell and, for the chest, below the last. CurrentOpenLevelOffset
    // adds the same TopHeight, so the two must change together.
    rewardsScrollView->padding = {0, TopHeight, 0, ChestHeight};
    rewardsScrollView->bindCell = [this](Node& cell, int step) {
        cell.Get<Qor_DazirPassRewardCellUI>()->RefreshUI(step, *seasonPassPanelUIData);
        // The top decoration goes with step 0. Binding happens as cells come into view, which
        // makes it the moment to see whether that step still has a cell.
        topParentObject->SetActive(static_cast<bool>(rewardsScrollView->CellOf(0)));
    };
    for (Event<>* change : {&Controller::onSeasonPassStateChanged, &Controller::onSeasonPassRewardClaimed}) {
        change->Add(*this, [this] {
            // A closed panel ignores the events, since OpenWith refreshes it anyway.
            if (detector->IsActiveSelf()) RefreshUI(PanelData::Current());
        });
    }
}

void Panel::OpenWith(const PanelData& data) {
    detector->SetActive(true);
    // Has to come before SetItems, because binding a cell dereferences the snapshot that is stored
    // here.
    RefreshUI(data);
    // One more than LastStep, for the initial step: 30 numbered steps make 31 cells, 0 to 30.
    rewardsScrollView->SetItems(LastStep() + 1, CellHeight);
    ScrollOf(*rewardsScrollView).JumpTo(CurrentOpenLevelOffset());
}

void Panel::Close() {
    detector->SetActive(false);
}

void Panel::RefreshUI(const PanelData& data) {
    seasonPassPanelUIData = data;
    seasonPassProgressFill->Show(data.state.currentSeasonPassProgress, data.state.nextSeasonPassTarget);
    RefreshPassTargetUI(data.state);
    const bool forSale = Controller::instance->CanPurchaseSeasonPass();
    activateButton->SetActive(forSale);
    Node& list = rewardsScrollView->GetNode();
    // Follows the snapshot and not forSale, so the list keeps its footer margin while
    // UnlockPaidTrack shows the pass as not bought.
    list.SetOffsets({0, data.isSeasonPassPurchased ? 0 : FooterHeight}, list.OffsetMax());
    rewardsScrollView->Refresh();
    seasonPassCoinChestUI->RefreshUI(data);
}

void Panel::RefreshPassTargetUI(const SeasonPassStateData& state) {
    seasonPassIndexParent->SetActive(!state.isSeasonPassCoinsChestActive);
    // Shows the step being worked towards: with 3 reached, it reads 4.
    seasonPassIndexText->SetNumber(state.currentSeasonPassRewardIndex + 1);
    seasonPassCoinsChestParent->SetActive(state.isSeasonPassCoinsChestActive);
    seasonPassCoinsChestText->SetNumber(state.nextCoinsRewardTarget);
}

// The top decoration shows only while nothing has been reached beyond the first step.
float Panel::CurrentOpenLevelOffset() const {
    const int reached = seasonPassPanelUIData->state.currentSeasonPassRewardIndex;
    // Cell n begins at TopHeight + n * CellHeight, so with 3 reached, cell 3 lands at the top
    // edge.
    return reached > 0 ? TopHeight + CellHeight * static_cast<float>(reached) : 0;
}

Tween Panel::ScrollToCurrentOpenLevel(float seconds) {
    ScrollView& scroll = ScrollOf(*rewardsScrollView);
    // For the last steps the offset can lie past the end of the list, so the tween's goal is
    // limited to what can be scrolled.
    const float goal = std::min(CurrentOpenLevelOffset(), scroll.MaxOffset());
    return tween::Value(scroll, scroll.Offset(), goal, seconds, [&scroll](float offset) { scroll.JumpTo(offset); });
}

Ref<Qor_DazirPassRewardCellUI> Panel::CellOf(int step) const {
    const Ref<Node> cell = rewardsScrollView->CellOf(step);
    return cell ? cell->Get<Qor_DazirPassRewardCellUI>() : nullptr;
}

std::vector<Ref<Qor_DazirPassUICellRewardInfo>> Panel::PaidTracksInView() const {
    std::vector<Ref<Qor_DazirPassUICellRewardInfo>> tracks;
    // Goes by step number, so the tracks come out from top to bottom, the order in which the claim
    // buttons pop.
    for (int step = 0; step <= LastStep(); ++step) {
        if (const auto cell = CellOf(step)) tracks.push_back(cell->paid);
    }
    return tracks;
}

Routine Panel::UnlockPaidTrack() {
    Qor_UICanvasController::BlockInput(true);
    // The real progress, but marked as not bought, so that the locks are there to be animated
    // away.
    OpenWith({PanelData::Current().state, false});
    // OpenWith has just jumped to the reached step; the animation starts from step 0, whose paid
    // reward comes with the purchase.
    ScrollOf(*rewardsScrollView).JumpTo(0);

    co_await Seconds(1);
    for (const auto& track : PaidTracksInView()) track->OnPlayLockObjectOutAnimation();
    co_await Seconds(1);
    // Looked up again after the wait, as the cells in view may have changed.
    for (const auto& track : PaidTracksInView()) track->OnPlayTargetScaleAnimation();
    co_await Seconds(0.2f);
    // Replaces the pretended state with the current one before the tick and the claim buttons are
    // animated.
    RefreshUI(PanelData::Current());
    if (const auto initial = CellOf(0)) initial->paid->OnPlayTickObjectAnimation();
    // exchange returns the old delay and stores the next, so the buttons pop after 0, 0.2, 0.4
    // seconds and so on.
    for (float delay = 0; const auto& track : PaidTracksInView())
        track->OnPlayClaimButtonPopAnimation(std::exchange(delay, delay + 0.2f));
    co_await Seconds(0.5f);
    Qor_UICanvasController::BlockInput(false);
}

// Fills the bar to the end whatever the new state says, so it suits only a key that completes a
// step. The state is taken by value to outlive the waits.
Routine Panel::FillBar(SeasonPassStateData after) {
    const int full = seasonPassPanelUIData->state.nextSeasonPassTarget;
    co_await Seconds(0.5f);
    tween::Fill(seasonPassProgressFill->fill, 1, 2);
    co_await Seconds(0.5f);
    PlaySound(Qor_AudioName::xmassPassSparkle, MyAudioPlayType::Frame);
    seasonPassProgressFill->label->SetText(Format("{0}/{1}", full, full));
    co_await Seconds(0.8f);

    const Ref<Node> counter = seasonPassProgressFill->label->GetNode();
    tween::Scale(counter, 1.5f, 0.3f);
    // Both scalings take 0.3 seconds, so waiting for this one covers the counter's too.
    co_await tween::Scale(target, 1.5f, 0.3f);
    fillbarParticles->Play();
    nextTargetParticles->Play();
    seasonPassProgressFill->label->SetText(
        Format("{0}/{1}", after.currentSeasonPassProgress, after.nextSeasonPassTarget));
    RefreshPassTargetUI(after);
    tween::Scale(counter, 1, 0.3f);
    tween::Scale(target, 1, 0.3f);

    co_await Seconds(0.4f);
    // The 2-second fill began 0.5 + 0.8 + 0.3 + 0.4 seconds ago and is only just ending. Killing
    // it keeps a last update from overwriting the zero below.
    tween::Kill(*seasonPassProgressFill->fill);
    seasonPassProgressFill->fill->fillAmount = 0;
    co_await Seconds(0.5f);
}

Routine Panel::ChangeStep(PanelData after) {
    // The step that the key has just finished: if 4 were reached before, this is 5, and 6 is the
    // next target.
    const int completed = seasonPassPanelUIData->state.currentSeasonPassRewardIndex + 1;
    const auto previous = CellOf(completed);
    // Read before RefreshUI binds the cell to the new state, so that the fill animation can start
    // from the old amount.
    const float filled = previous ? previous->progressBarFillImage->fillAmount : 0;
    if (previous) co_await previous->OnPlayTargetOutAnimation();
    RefreshUI(after);
    if (previous) previous->OnPlayProgressFillAnimation(filled);

    // After the last step there is no further cell to move the target to, so the chest takes its
    // place.
    if (after.state.isSeasonPassCoinsChestActive) {
        co_await ScrollToCurrentOpenLevel(0.5f);
        seasonPassCoinChestUI->OnPlayChestActiveAnimation();
        co_await Seconds(1);
        co_return;
    }
    // The target is hidden before the scroll so that it can make its entrance afterwards. The cell
    // is looked up again then, since scrolling may have created or replaced it.
    if (const auto next = CellOf(completed + 1)) next->HideTarget();
    co_await ScrollToCurrentOpenLevel(1);
    if (const auto next = CellOf(completed + 1)) co_await next->OnPlayTargetInAnimation();
}

Routine Panel::OnPlayKeyClaimAnimation() {
    // Both snapshots are taken before anything is shown, so the goal of the animation stays fixed
    // during the waits.
    const PanelData defaultData = PanelData::Current(), keyMinusData = PanelData::Current(1);
    Qor_UICanvasController::BlockInput(true);
    OpenWith(keyMinusData);
    // Must precede ChangeStep: it reads the old target from the snapshot on show, which ChangeStep
    // replaces.
    co_await FillBar(defaultData.state);
    co_await ChangeStep(defaultData);
    Qor_UICanvasController::BlockInput(false);
    Close();
}

}  // namespace dm
