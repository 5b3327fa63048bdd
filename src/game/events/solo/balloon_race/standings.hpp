#pragma once

#include <vector>

#include "engine/view.hpp"

namespace dm {

class Button;
class Image;
class Qor_BalloonRace_PlayAreaPopup;
class Qor_ProfilePictureController;
class Text;
struct CarRaceUser;

/// A racer's picture, name, levels and medal.
struct RacerLine {
    Ref<Qor_ProfilePictureController> picture;
    Ref<Text> name, score;
    Ref<Image> medal;

    void Show(const CarRaceUser& racer) const;
};

/// The race at a glance, at the edge of a level's win screen, or the way into it.
class Qor_BalloonRace_LevelPanelController : public Component {
public:
    Ref<Qor_BalloonRace_PlayAreaPopup> board;
    /// `Panel` holds the other two: the lines, and the box with the button.
    Ref<Node> Panel, Content, StartPop;
    Ref<Button> StartButton;
    /// In the racers' stored order.
    std::vector<RacerLine> lines;

    /// Shows only while the event runs.
    void OpenCarRaceLevelPanel();
    void StartButtonClick();

    /// It comes with the win screen, and shows the level just won once the win has been counted.
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine StartRace();
};

/// The standing of a signed-in player, under the race's "how it works".
class Qor_BalloonRace_Hint : public Component {
public:
    Ref<Node> card;
    RacerLine line;

    void SetData();

    void OnEnable() override { SetData(); }
};

}  // namespace dm
