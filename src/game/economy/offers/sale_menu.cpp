/*
 * Runs the pile of reward boxes. A claim is a routine that flies the reward icons to their target,
 * carries the top box round a path back to the pile, and then resets the locks and buttons.
 * `claim_` doubles as a lock: while it runs, further claims and closing are ignored.
 */
#include "game/economy/offers/sale_menu.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

constexpr float FlightSeconds = 0.7f, FlightScale = 0.7f, RoundSeconds = 1;

}  // namespace

void Qor_SaleOfferMenuScript::ShowMenu() {
    OpenPopUp();
    for (const TotalBox& box : gameObjectList) box.Box->GetNode().SetAnchoredPosition(Pos.back()->AnchoredPosition());
    genericPopup->SetActive(true);
}

void Qor_SaleOfferMenuScript::Close() {
    if (!claim_.IsRunning()) genericPopup->SetActive(false);
}

void Qor_SaleOfferMenuScript::OpenPopUp() {
    for (const TotalBox& box : gameObjectList) {
        // The top box is recognised by its address, so the loop must bind by reference; a copy
        // would never match.
        const bool isTop = &box == &gameObjectList.front();
        box.Box->sprite = kit::look::Card(isTop ? kit::Tone::Gold : kit::Tone::Blue);
        box.ClaimButton->SetInteractable(isTop);
        box.LockButton->sprite = "noto/locked";
        box.LockButton->GetNode().SetActive(!isTop);
    }
}

void Qor_SaleOfferMenuScript::ClaimWithRewardAnimation(int number) {
    if (!claim_.IsRunning()) claim_ = StartRoutine(Claim(TotalReward.at(number)));
}

Routine Qor_SaleOfferMenuScript::Claim(RewardClass rewards) {
    const TotalBox top = gameObjectList.front();
    top.LockButton->sprite = "noto/unlocked";

    const Tween flight = Sequence(*this);
    for (const auto& reward : rewards.RewardImage) {
        // Everything is inserted at time 0, so the icons fly together. `home` is captured while
        // the sequence is being built, before the icon moves, and puts it back for the next claim.
        flight.Insert(0, tween::Scale(reward, FlightScale, FlightSeconds))
            .Insert(0, tween::Move(reward, RewardPos->Position(), FlightSeconds))
            .At(FlightSeconds, [reward, home = reward->AnchoredPosition()] {
                reward->SetAnchoredPosition(home);
                reward->SetScale(1);
            });
    }
    co_await flight;

    std::vector<Vec2> round;
    for (const auto& place : Pos) round.push_back(place->Position());
    co_await tween::Path(top.Box->GetNode(), round, RoundSeconds);
    OpenPopUp();
}

}  // namespace dm
