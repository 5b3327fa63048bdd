#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/offers/starter_packs.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;

/// The starter pack on offer: its panel, and its home button with the time left.
class Qor_CommonOfferPackPanelController : public Component {
public:
    explicit Qor_CommonOfferPackPanelController(Qor_StarterPackScript packs) : packs(std::move(packs)) {}

    const Qor_StarterPackScript packs;
    Ref<Qor_PopOnOffHelper> detector;
    /// One for each pack.
    std::vector<Ref<Node>> starterPackOfferPanels;
    Ref<Node> buttonParent;
    Ref<Text> headerText;
    std::vector<Ref<Text>> timerTexts;

    /// The home button: opens the panel while the window lasts, and says to wait once it is over.
    void OnButtonClick_StarterPack();
    /// Shows the pack on offer, which stays shown until the panel opens again.
    void OpenPanel();
    void OnCloseButton_Clicked();

    void Start() override;

    /// "14m 53s", and only "06s" once the minutes are over.
    static std::string TimeText(TimeSpan remaining);

private:
    void ChooseStarterPackOffer();
    /// Moves the rotation on once the window is over, and keeps the home button and the time in step.
    void Tick();
    void OnPurchaseComplete(const Qor_OfferPackData& pack);

    bool windowRunning_ = false;
    double nextClick_ = 0;
};

}  // namespace dm
