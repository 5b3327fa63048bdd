#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_InputTouchDetector;
class Text;

/// `HORIZONTAL` puts the bubble above or below its target, `VERTICAL` to its left or right.
enum class InfoPopUpLayoutType { HORIZONTAL, VERTICAL };

/// How a tooltip's text looks. The one that a caller gets when it names none is the tooltip's usual look.
struct Qor_InfoMessageTheme {
    Color textColor = Qor_GameUtilities::HexToColor("A05F3D");
    int textSize = 40;
    bool isUseOutline = true;
    Color outlineColor = Qor_GameUtilities::HexToColor("0C2A71");
};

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
        /// Real seconds before a touch may close it; none waits for the touch after the one that opened it.
        float touchCloseDelay = 0;
        /// Of the text.
        Qor_InfoMessageTheme theme;
    };

    static constexpr float WidestText = 560;

    /// Lies on the target, and holds the bubble and its tail.
    Ref<Node> mainParent;
    /// The bubble, as large as what it holds.
    Ref<Node> popUpBGImage;
    Ref<Node> tail, rewardsContentParent;
    Ref<Text> informationText;
    Ref<Qor_InputTouchDetector> inputTouchDetector;
    int maxItemCountInRow = 3;

    void OnShowPopUpInformation(const Information& information, const Node& target);
    void HidePopUp();

    void OnDisable() override;

private:
    void SetTheme(const Qor_InfoMessageTheme& theme);
    void Fill(const Information& information);
    void PlaceBeside(const Node& target, InfoPopUpLayoutType layout);
    /// The touch that brought it up does not close it.
    void OnTouch();
    Routine CloseOnTouchAfter(float seconds);

    int shownInFrame_ = 0;
    RoutineHandle closeOnTouch_;
};

}  // namespace dm
