/*
 * Shows any run of ten consecutive numbers with ten tiles that are reused, never created here.
 * InitBar lays out 24 to 33, StartBackToFrontAnimation rolls them down until the first slot holds
 * 0, and GotoNextStep then follows the player's progress. The roll and the scroll both rotate
 * spawnedTiles along with the movement on screen, so an index into that vector is also a slot
 * number.
 */
#include "game/events/solo/secret_box/step_bar.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_names.hpp"

namespace dm {
namespace {

constexpr int maxStepToMoveArrow = 5, FirstNumberAtStart = 24;
constexpr float leftMoveDuration = 0.7f, RollSeconds = 0.05f;
/// The last step of each picture but the final one.
constexpr int GroupEnds[] = {5, 10, 15, 20, 29};

}  // namespace

void Qor_HatLevelStepTile::SetTileInfo(int index, int currentStep, Sprite tileImageSprite) {
    using Bar = Qor_MeowMysteryStepBarController;
    myIndex = index;
    tileHolder->SetActive(index >= Bar::minIndexToShow && index <= Bar::maxIndexToShow);
    tileIndexTxt->SetNumber(index);
    tileCircle->sprite = index < currentStep ? collectedCircleSprite : selectedCircleSprite;
    tileImage->sprite = std::move(tileImageSprite);
}

void Qor_HatLevelStepTile::StepCollected() {
    tileCircle->sprite = collectedCircleSprite;
    BackParicale->SetActive(false);
}

void Qor_HatLevelStepTile::CurrentActiveStep() {
    BackParicale->SetActive(true);
}

Sprite Qor_MeowMysteryStepBarController::GetMyTileSprite(int step) const {
    // Counts the groups already passed: step 6 has passed only 5 and gets picture 1, step 30 has
    // passed all five and gets picture 5. So tilesBg needs six sprites, or at throws.
    return tilesBg.at(std::ranges::count_if(GroupEnds, [&](int end) { return step > end; }));
}

void Qor_MeowMysteryStepBarController::PutTile(int slot, int number) {
    spawnedTiles[slot]->GetNode().SetLocalPosition({positionForTiles[slot], 0});
    spawnedTiles[slot]->SetTileInfo(number, stepsCleared_, GetMyTileSprite(number));
}

float Qor_MeowMysteryStepBarController::Pitch() const {
    return positionForTiles[1] - positionForTiles[0];
}

Tween Qor_MeowMysteryStepBarController::SlideTiles(int slots, float seconds) {
    const Tween slide = Sequence(*this);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Tween move =
            tween::MoveLocalX(spawnedTiles[slot]->GetNode(), positionForTiles[slot] + slots * Pitch(), seconds);
        // The roll makes many short slides in a row, and linear easing lets them join into one
        // even movement.
        slide.Insert(0, slots > 0 ? move.Eased(Ease::Linear) : move);
    }
    return slide;
}

void Qor_MeowMysteryStepBarController::InitBar() {
    for (int slot = 0; slot < SlotCount; ++slot) PutTile(slot, FirstNumberAtStart + slot);
}

Routine Qor_MeowMysteryStepBarController::StartBackToFrontAnimation() {
    co_await NextFrame();
    for (int number = FirstNumberAtStart - 1; number >= 0; --number) {
        PlaySound(Qor_AudioName::SecretBoxScroll);
        co_await SlideTiles(1, RollSeconds);
        // After the slide each tile stands one slot further right, so the last one is past the
        // edge. Turning the vector by one makes the indices match again, and that tile becomes the
        // first with the next lower number.
        std::ranges::rotate(spawnedTiles, spawnedTiles.end() - 1);
        PutTile(0, number);
    }
    // The roll ends with the blank 0 in slot 0, which puts step 1 in slot 1.
    spawnedTiles[1]->CurrentActiveStep();
    barArrow->SetActive(true);
}

void Qor_MeowMysteryStepBarController::GotoNextStep(int stepsCleared) {
    stepsCleared_ = stepsCleared;
    // Up to step 5 a step's number is its slot. Later the scroll of the call before has brought
    // the step just cleared to slot 5, which holds only if the steps are reported one by one.
    const int slot = std::min(stepsCleared, maxStepToMoveArrow);
    spawnedTiles[slot]->StepCollected();
    spawnedTiles[slot + 1]->CurrentActiveStep();
    if (stepsCleared < maxStepToMoveArrow) {
        tween::MoveLocalX(barArrow, positionForTiles[slot + 1], leftMoveDuration);
        return;
    }
    // The tile that leaves the first slot comes back on the last, out from under the far edge, as the others move up.
    const int next = spawnedTiles.back()->GetMyIndex() + 1;
    std::ranges::rotate(spawnedTiles, spawnedTiles.begin() + 1);
    PutTile(SlotCount - 1, next);
    spawnedTiles.back()->GetNode().SetLocalPosition({positionForTiles.back() + Pitch(), 0});
    SlideTiles(0, leftMoveDuration);
}

}  // namespace dm
