/*
 * Builds the bag's node tree: the list panel with a card for each entry of the data, the shade,
 * the holder for flying pictures and the bag with its three clips. `Into` fills the component's
 * references as the tree is put together, and the code that runs the bag relies on them. The clip
 * lengths set here also time the fly-in, which waits for them.
 */
#include "engine/animation/animator.hpp"
#include "engine/assets/data.hpp"
#include "game/ui/controls/booster_slot.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/layouts.hpp"

namespace dm {
namespace {

/// The booster on its plate, with the count that the player holds on a badge at its corner.
View BoosterSlot(RewardTypes type) {
    View view = View("Slot").Size(170).With<HitArea>();
    auto& slot = view.Add<Qor_PrelevelDialogBooster>();
    view.Into(slot.Collider)
        .Children(kit::Plate(kit::look::Disc(kit::Tone::Gold)).Stretch(6).Into(slot.ButtonBack),
            kit::Icon(kit::RewardSprite(type), 116).Into(slot.Icon), kit::Icon("noto/locked", 110).Into(slot.Lock),
            kit::Badge("").Size(76).Anchor(Place::TopRight, {-4, -4}).Into(slot.CountText));
    // Comes last, once the references to the slot's parts have been filled.
    slot.Init(type, false);
    return view;
}

View BoosterCard(const Qor_BackPackItemScriptable& item) {
    View view = View(item.itemName).Height(210);
    auto& card = view.Add<Qor_BackPackCard>();
    const Sprite picture = kit::RewardSprite(item.itemType);
    // Both faces stretch over the same area, the slot with its name first and the description
    // second. The card's `OnEnable` closes the second, so that the front shows.
    return view.Children(kit::Tappable(kit::Card(BoosterSlot(item.itemType),
                                           kit::Label(item.itemName, kit::type::Heading(), Place::Left).Flex()),
                             Call(card, &Qor_BackPackCard::OnInfoClick))
                             .Stretch()
                             .Into(card.MainBoosterCard),
        kit::Tappable(
            kit::Card(kit::Icon(picture, 110), kit::Label(item.itemDetail, kit::type::Body(40), Place::Left).Flex()),
            Call(card, &Qor_BackPackCard::OnInfoCardClick))
            .Stretch()
            .Into(card.InfoBoostercard));
}

}  // namespace

View BagLayout() {
    // The stand is 380 up from the bottom edge, so a bag 620 below it is centred 240 under the
    // edge, out of sight.
    constexpr float Below = -620;
    Ref<Node> bag;
    View stand = View("BagStand")
                     .Anchor(Place::Bottom, {0, 380})
                     .Children(kit::Icon("noto/backpack", 280).At(0, Below).Into(bag));
    // The clips move the icon and leave the stand where it is, so the stand's position is a steady
    // target for the jumps. The jump clip starts and ends at height 0 and scale 1, the pose in
    // which the first clip leaves the bag and from which the second takes it away.
    stand.Add<Animator>().clips = {
        {.name = Qor_BoosterBackPack::backPackIn,
            .tracks = {{bag, Property::Y, {{0, Below}, {0.4f, 0, Ease::OutBack}}}}},
        {.name = Qor_BoosterBackPack::backPackOut,
            .tracks = {{bag, Property::Y, {{0, 0}, {0.45f, Below, Ease::InBack}}}}},
        {.name = Qor_BoosterBackPack::backPackJump,
            .tracks = {{bag, Property::Y, {{0, 0}, {0.12f, 40}, {0.3f, 0}}},
                {bag, Property::Scale, {{0, 1}, {0.1f, 1.18f}, {0.3f, 1}}}}},
    };
    return stand;
}

View BackpackLayout() {
    View layer = kit::Layer("Backpack", {SortingLayer::Superlayer3, 20});
    auto& pack = layer.Add<Qor_BoosterBackPack>();
    // Shared by the back action and the close button, so that both also run the action given to
    // `OpenPanel`.
    const Action close = Call(pack, &Qor_BoosterBackPack::ClosePanel);
    // The order of the children is the drawing order: pictures fly over the shade and pass behind
    // the bag, which comes after them. The shade starts fully clear.
    return layer.Children(kit::Overlay("Backpack", {.onBack = close, .sorting = {SortingLayer::superLayer, 100}},
                              kit::Dialog("Backpack", {.onClose = close},
                                  Each(LoadData<std::vector<Qor_BackPackItemScriptable>>("ui/backpack"), BoosterCard),
                                  kit::Label("Tap a booster to see what it does", kit::type::Caption())))
                              .Into(pack.panelDetetor),
        kit::Plate(kit::color::Shade.WithAlpha(0)).Stretch().Into(pack.blackBG),
        View("Flying").Stretch().Into(pack.itemMover),
        BagLayout()
            .Into(pack.BackPack)
            .Into(pack.backPackAnimation)
            .Children(kit::SparkleBurst(220).At(0, 80).Into(pack.backPackCollect)));
}

}  // namespace dm
