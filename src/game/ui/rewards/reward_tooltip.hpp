#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_InputTouchDetector;
class Text;

/// `HORIZONTAL` puts the bubble above or below its target, `VERTICAL` to its left or right.
enum class InfoPopUpLayoutType { HORIZONTAL, VERTICAL };

/// The tooltip that says what a chest, a milestone or a locked button holds. It lies on the side with more room.
class Qor_RewardInfoPopUp : public Component {
public:
    struct Information {
        /// A term, whose "{0}" shows `picture`. Either it or `rewards` may be empty.
        std::string text;
        Rewards rewards;
        InfoPopUpLayoutType layout = InfoPopUpLayoutType::HORIZONTAL;
        /// A picture's name.
        std::string picture;
        bool isAutoTouchClose = true;
    };

    static constexpr float WidestText = 560;

    /// Lies on the target, and holds the bubble and its tail.
    Ref<Node> mainParent;
    Ref<Node> bubble, tail, rewardsContentParent;
    Ref<Text> informationText;
    Ref<Qor_InputTouchDetector> inputTouchDetector;
    int maxItemCountInRow = 3;

    void OnShowPopUpInformation(const Information& information, const Node& target);
    void HidePopUp();

    void OnDisable() override;

private:
    void Fill(const Information& information);
    void PlaceBeside(const Node& target, InfoPopUpLayoutType layout);
    /// The touch that brought it up does not close it.
    void OnTouch();

    int shownInFrame_ = 0;
};

}  // namespace dm
