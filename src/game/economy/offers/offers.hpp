#pragma once

#include <vector>

#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Qor_PopOnOffHelper;

/// An offer that comes up by itself when the home scene opens, and lets the scene go on when it closes.
class ArrivalOffer : public BaseLevelSceneStartAnimation {
public:
    Ref<Qor_PopOnOffHelper> detector;

    void OnPlayAnimation(Action onOver) override;
    void Close();

private:
    virtual void MarkShown() = 0;
};

/// Comes up once for every fifteen levels.
class Qor_SpecialOfferController : public ArrivalOffer {
public:
    static inline Ref<Qor_SpecialOfferController> instance;

    bool CheckForAnimationPlay() override;
    /// Out of turn, for testers: it counts as no showing.
    void OpenSpecialOfferPopup();
    void Awake() override;

private:
    void MarkShown() override;
};

/// A few coins for next to nothing, offered every five levels from the twentieth until it is bought.
class Qor_StarterPackOfferUI : public ArrivalOffer {
public:
    static constexpr auto ProductId = "starter_offer";
    static constexpr int Coins = 150;

    bool CheckForAnimationPlay() override;
    void Awake() override;

private:
    void MarkShown() override;
    void OnOfferPurchased();
};

/// Its button goes for good once anything has been bought.
class Qor_NoAdsPanelController : public Component {
public:
    static inline Ref<Qor_NoAdsPanelController> instance;
    /// Set once an interstitial of this run has closed: from then on the offer may open by itself.
    static inline bool IsAutoOpenActive = false;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> NoAdsBtn;
    /// Whether the player has sat through an interstitial, in this run or an earlier one.
    bool isAdShwon = false;

    void Show(bool shown);
    void Awake() override;
    void Start() override;
    /// Shown only while no-ads is not bought.
    void UpdateButton();
};

/// A home button that opens a random bundle of a random kind, once the player is past level 20.
class Qor_StarterPacksShopBundles : public Component {
public:
    struct Kind {
        Ref<Node> PackObject;
        std::vector<Ref<Node>> cards;
    };

    Ref<Qor_PopOnOffHelper> Detector;
    Ref<Node> button;
    std::vector<Kind> kinds;

    void OpenPack();
    void HideView();
    void Start() override;

private:
    Kind EnableOneRandomButton();
};

}  // namespace dm
