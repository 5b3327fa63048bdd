#pragma once

#include <deque>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"
#include "game/economy/treasure/treasure.hpp"

namespace dm {

class Animator;
class Image;
class Particles;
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
    /// The background of the card's slot, and the one of its last slot, which fades out as it moves up.
    Ref<Image> myMainImage, myFadeOutImage;
    /// None but on a watch-ad card, whose ad icon wiggles while the card is the first.
    Ref<Animator> watchAdAnimator;
    int myCardIndex = 0;
    static constexpr auto adIconAnimation = "AdIcon";

    /// The ad icon's wiggle runs on the first card only.
    void SetAdIconAnimation();

    void SetBackground(Sprite sprite);
    /// Moves up to the slot of `index`, its background giving way to that slot's; a card that becomes the first starts
    /// its ad icon's wiggle once it is there.
    void OfferConsumed(int index, Vec2 slot, Sprite background);
};

/// The treasure's home button, and its popup: six cards of a chain, of which the first can be claimed.
class Qor_InfinityTreasureController : public Component {
public:
    static constexpr int maxCardShow = 6;
    static constexpr float CardPitch = 186;
    static constexpr auto HeaderExpand = "HeaderExpand";

    explicit Qor_InfinityTreasureController(TreasureData data) : data_(std::move(data)) {}

    Ref<Qor_PopOnOffHelper> detector;
    /// Holds the card on the Events page.
    Ref<Qor_WeekMonthlyEventTimer> weekTimer;
    /// Its tabs call `SetCurrentPanel`.
    Ref<Qor_VariationTabData> tabs;
    Ref<Node> cardOfferCardHolder, UnlockButton, freshMark;
    std::vector<Ref<Text>> timerTexts;
    /// Plays `HeaderExpand` as a chain is shown.
    Ref<Animator> headerAnimtor;
    /// The lock that flies off a card as it is unlocked, to `lockImageJumpTransform`.
    Ref<Node> universalUnlockImage, lockImageJumpTransform;
    /// Flashes on the button of the card that is unlocked.
    Ref<Image> glowImage;
    Color whiteFullOpacity = Color::White();
    /// Used in turn, where a card is ticked off.
    std::vector<Ref<Particles>> splashParticale;
    /// The background of each slot, from the first.
    std::vector<Sprite> cardsSprite;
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
    Tween PlayTickMarkAnim(Qor_InfinityTreasureCardHandler& card);
    Tween PlayUnlockOfferAnim(Qor_InfinityTreasureCardHandler& card);
    void PlaySplashParticaleAt(Vec2 position);
    Sprite GetCardSpriteByIndex(int index) const;

    TreasureData data_;
    SidePanels CurrentPanel = SidePanels::MainPanel;
    std::deque<Ref<Qor_InfinityTreasureCardHandler>> cards_;
    RoutineHandle claim_;
    size_t next = 0;
};

}  // namespace dm
