#pragma once

#include "game/core/event_info.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Qor_UITutorial_ChefsSavingsUnlock;
class Text;
namespace kit {
class Progress;
}

/// Shows the pot, on its panel and on its home button, and sells it.
class Qor_ChefsSavingsController : public Component {
public:
    static constexpr auto ProductId = "piggyBankBundle";
    /// The home button's caption: the pot out of the most it holds.
    static constexpr auto amountFormatString = "{0}/{1}";
    static inline Ref<Qor_ChefsSavingsController> instance;

    Ref<Qor_PopOnOffHelper> piggyBankPanel;
    Ref<kit::Progress> fill;
    /// `coinObject` tells what the pot pays; a full pot shows its buy button there instead.
    Ref<Node> okButton, buyButton, fullNotify, fillingNotice, coinObject;
    Ref<Node> piggyBankIcon, piggyBankFullIcon;
    Ref<Text> iconText, PriceText;
    /// By price tier, for while the store has named no price.
    std::vector<std::string> offlinePriceText;
    /// Runs once, when the panel next closes.
    Action closeCallBack;

    void OpenClosePiggyBankPanel(bool value);
    void SetPiggyBankData();
    /// Back to the first price tier.
    static void SetPiggyBankLevel();

    void Awake() override;
    void Start() override { SetPiggyBankData(); }

private:
    void SetOfflinePiggyBankData();
    void BreakPiggyBank();
    void Publish(EventStatus status);
};

/// Opens the panel on arrival while the pot is full, unless its introduction is about to.
class Qor_ChefsSavingsUnlockOpen : public BaseLevelSceneStartAnimation {
public:
    Ref<Qor_UITutorial_ChefsSavingsUnlock> myTutorial;

    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
