#pragma once

#include <deque>

#include "engine/view.hpp"
#include "game/economy/treasure/treasure.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Qor_VariationTabData;
class Qor_WeekMonthlyEventTimer;
class Text;

/// Stands for the rewards of an offer that is bought, or that has too many to show.
class Qor_InfinityTreasureGiftItem : public Component {
public:
    Rewards allRewardData;
    Ref<Node> infoIconTransform;

    void SeeAllGiftItem();
    void PlayGiftBuyAnimation() { infoIconTransform->SetActive(false); }
};

/// One offer of a chain.
class Qor_InfinityTreasureCardHandler : public Component {
public:
    static constexpr size_t rewardLimitBeforeShowingBag = 3;

    Ref<Node> myOfferBtn, lockImage, rightTickImage;
    /// None on a card that shows its rewards.
    Ref<Qor_InfinityTreasureGiftItem> spawnedGiftItemObject;
};

/// The treasure's home button, and its popup: six cards of a chain, of which the first can be claimed.
class Qor_InfinityTreasureController : public Component {
public:
    static constexpr int maxCardShow = 6;
    static constexpr float CardPitch = 186;

    explicit Qor_InfinityTreasureController(TreasureData data) : data_(std::move(data)) {}

    Ref<Qor_PopOnOffHelper> detector;
    /// Holds the card on the Events page.
    Ref<Qor_WeekMonthlyEventTimer> weekTimer;
    /// Its tabs call `SetCurrentPanel`.
    Ref<Qor_VariationTabData> tabs;
    Ref<Node> cardOfferCardHolder, UnlockButton, freshMark;
    std::vector<Ref<Text>> timerTexts;
    /// Holds a `Qor_InfinityTreasureCardHandler`, whose button is to call `OfferButtonClick`.
    std::function<View(const Qor_InfinityTreasureDataByIndex&)> cardTemplate;

    void OnEventIconButtonClick();
    void CloseMenuWithoutActionButton();
    void SetCurrentPanel(int panel);
    void OfferButtonClick(Ref<Qor_InfinityTreasureCardHandler> card);

    void Start() override;

private:
    void TimerRunning();
    void UpdateEventCard(bool running);
    void ShowMenu();
    void CreateOfferCard(float delay);
    bool IsAnimationPlaying() const { return claim_.IsRunning(); }
    void DeliverBundle(const std::string& bundleName);
    void PlayerConsumedOffer();
    Routine PlayMyItemCollectAnimation();

    TreasureData data_;
    SidePanels CurrentPanel = SidePanels::MainPanel;
    std::deque<Ref<Qor_InfinityTreasureCardHandler>> cards_;
    RoutineHandle claim_;
};

}  // namespace dm
