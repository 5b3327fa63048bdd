#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"

namespace dm {

class Image;
class Text;
class Tween;

class Qor_HatLevelStepTile : public Component {
public:
    Ref<Image> tileImage, tileCircle;
    Ref<Text> tileIndexTxt;
    Ref<Node> tileHolder, BackParicale;
    Sprite selectedCircleSprite, collectedCircleSprite;

    /// A number that is no step leaves the tile blank.
    void SetTileInfo(int index, int currentStep, Sprite tileImageSprite);
    void StepCollected();
    void CurrentActiveStep();
    int GetMyIndex() const { return myIndex; }

private:
    int myIndex = 0;
};

/// Ten tiles on ten slots, as a window onto the steps. An arrow walks to the middle, and then the tiles scroll.
class Qor_MeowMysteryStepBarController : public Component {
public:
    static constexpr int SlotCount = 10, minIndexToShow = 1, maxIndexToShow = 30;

    /// In the order of their slots.
    std::vector<Ref<Qor_HatLevelStepTile>> spawnedTiles;
    std::vector<float> positionForTiles;
    std::vector<Sprite> tilesBg;
    Ref<Node> barArrow;

    /// Shows the last steps.
    void InitBar();
    /// Rolls from there to the first.
    Routine StartBackToFrontAnimation();
    void GotoNextStep(int stepsCleared);

private:
    Sprite GetMyTileSprite(int step) const;
    void PutTile(int slot, int number);
    float Pitch() const;
    /// Moves each tile to its slot, shifted by so many slots.
    Tween SlideTiles(int slots, float seconds);

    int stepsCleared_ = 0;
};

}  // namespace dm
