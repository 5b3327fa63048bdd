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

    void OpenPanel();
    void OnCloseButton_Clicked();

    void Start() override;

private:
    void Refresh();
    void OnPurchaseComplete(const Qor_OfferPackData& pack);
};

}  // namespace dm
