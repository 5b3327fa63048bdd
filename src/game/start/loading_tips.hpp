#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Text;

struct Qor_LoadingTipsData {
    std::vector<std::string> loadingTips;
    DM_RECORD(loadingTips);

    /// Never the same place on the list twice running, unless it is the only one. A text that stands twice may come
    /// twice, since the place remembered is where it first stands.
    std::string GetRandomLoadingTip();

    /// Where the last tip first stands on the list; -1 before the first.
    int LastGeneratedLoadingTipIndex = -1;
};

/// The loading bar and its tips. A tap shows another tip.
class Qor_LoadingTipFillComponent : public Component {
public:
    Ref<Image> loadingfiller;
    Ref<Text> loadingPercentageText, loadingMessageText;
    Qor_LoadingTipsData loadingTipsDataBefore20, loadingTipsDataAfter20;
    int showNormalTipsUntil = 19;
    float twoTapMinTimeDifference = 0.2f;
    bool playOnEnable = false;

    void SetRandomTip(bool isPlayAnimation);
    void SetLoadingPercentageText(float percentage);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double lastTipShowTime = 0;
};

}  // namespace dm
