#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class Button;
class Image;

struct FrozenQuestTutorialDataMap {
    std::vector<Ref<Node>> gameObjectsToHighlight;
    std::string messageToShow;
    Ref<Node> messagePosition;
};

/// Walks the player through the track after each matchmaking. It lies above the input blocker, which it holds
/// throughout.
class Qor_UITutorial_PawAdventure : public Component {
public:
    std::vector<FrozenQuestTutorialDataMap> frozenQuestTutorialDataMaps;
    /// Its node holds the button.
    Ref<Image> tutorialBGImage;
    Ref<Button> continueButton;
    Ref<Node> prompt;

    void PlayTutorial(float delay);
    void OnButtonClick_Continue() { Await(false); }

private:
    Routine Play(float delay);
    void Await(bool tap);
    void AddOrRemoveCanvases(const std::vector<Ref<Node>>& objects, bool isAdd) const;
};

}  // namespace dm
