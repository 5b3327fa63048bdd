#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Image;
class Text;

/// A reward's picture and amount, for the kinds that it allows; the amount is written in the view's format.
class Qor_CommonDazirPassRewardsCellView : public Component {
public:
    std::string RewardAmountTextFormat = "{0}";
    std::vector<RewardTypes> allowedRewardTypes;
    /// Either may be none, where another object shows it.
    Ref<Image> rewardImage;
    Ref<Text> rewardText;

    bool Allows(RewardTypes type) const;
    std::string AmountText(int amount) const;
    void SetRewardImageAndAmountOnly(const RewardDataType& reward);
    void SetRewardImageOnly(const RewardDataType& reward);
    void SetRewardAmountOnly(const RewardDataType& reward) { SetRewardAmountOnly(reward.Amount); }
    void SetRewardAmountOnly(int amount);
};

/// The first of `views` that allows the kind, or none.
Ref<Qor_CommonDazirPassRewardsCellView> ViewFor(
    const std::vector<Ref<Qor_CommonDazirPassRewardsCellView>>& views, RewardTypes type);

/// One reward wherever rewards are listed, in the view of its kind.
class Qor_DazirPassInfoPopUpReward : public Component {
public:
    std::vector<Ref<Qor_CommonDazirPassRewardsCellView>> seasonPassCellRewardViews;

    /// Shows this object and the view of the reward's kind; a kind that no view allows shows nothing.
    void ShowView(const RewardDataType& reward);
    void ResetViews();
};

/// A line of a summary: the reward's picture over its amount, "+150".
class Qor_DazirPassCollectionCellRewardView : public Component {
public:
    std::string commonRewardStringFormat = "+{0}";
    Ref<Image> seasonPassRewardImage;
    Ref<Text> seasonPassRewardText;

    void SetUI(const RewardDataType& reward);
    std::string GetRewardString(const RewardDataType& reward) const;
};

/// A slot whose views each stand for some kinds; its own texts write the amount in the chosen view's format.
class Qor_GameRewardsMainUIObject : public Component {
public:
    struct GameRewardViewMap {
        Ref<Qor_CommonDazirPassRewardsCellView> view;
        /// The view already shows the right picture.
        bool isRewardPreSet = false;
    };

    std::vector<GameRewardViewMap> rewardViewMap;
    /// Each may be none.
    Ref<Text> rewardAmountText, rewardAmountTextMesh;

    void SetReward(const RewardDataType& reward);
    void ResetUI();
};

}  // namespace dm
