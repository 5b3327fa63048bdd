/*
 * Runs two bubbles that point at a world position, one with a text and one with a row of rewards.
 * Showing a bubble activates its tap catcher, fills the box, places it with `PlaceTooltip` and
 * pops it up with a scale tween; a tap on the catcher hides it. Filling has to come before
 * placing, because the content decides how wide the box is.
 */
#include "game/ui/panels/bubbles.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"

namespace dm {
namespace {

// How far the tail stays from the box's sides: in a box 400 wide it can move 130 either way.
constexpr float TailReach = 70;

/// Hangs `box`, a `kit::Tooltip`, as near to `wantedX` as keeps it on the screen with its tail over `tipX`.
/// Both are measured from the middle of the screen; so is the result.
float PlaceTooltip(Node& box, float tipX, float wantedX) {
    // The content may just have changed, so the layout is brought up to date before the size is
    // read.
    LayoutGroup::Flush();
    const float half = box.Size().x / 2;
    // Floored at zero because `std::clamp` needs ordered limits. A box too wide for the screen is
    // centred, and one narrower than 140 keeps its tail in the middle.
    const float reach = std::max(half - TailReach, 0.f),
                room = std::max(Canvas::RootSize().x / 2 - kit::Gap::Small - half, 0.f);
    // The inner clamp keeps the box over the tip, and the outer one, applied last, keeps it on the
    // screen. With a screen 1080 wide, a box of 600 and both inputs at 400, `reach` is 230 and
    // `room` 224: the box lands at 224 and its tail at 176.
    const float x = std::clamp(std::clamp(wantedX, tipX - reach, tipX + reach), -room, room);
    box.Find("Tail")->SetAnchoredPosition({std::clamp(tipX - x, -reach, reach), 0});
    return x;
}

View Catcher(Action onTap) {
    View catcher = kit::Shield().Named("Dismiss").Hidden();
    Button& button = catcher.Add<Button>();
    button.onClick.Add(button, std::move(onTap));
    return catcher;
}

}  // namespace

void Qor_InfoMessageController::Awake() {
    if (instance) return GetNode().Destroy();
    instance = this;
    GetNode().MakePersistent();
    // The bubble outlives the scene it pointed into, so a scene load closes it.
    Scenes::Get().sceneLoaded.Add(*this, &Qor_InfoMessageController::CloseMessagePopup);
}

void Qor_InfoMessageController::ShowMessageAt(std::string term, Vec2 worldPosition, float xOffsetForBox) {
    constexpr float scaleToStartFrom = 0.6f, scaleDuration = 0.15f;
    backButton->SetActive(true);
    popupText->SetTerm(std::move(term));
    popupRect->SetPosition(worldPosition);
    // `popupRect` now stands at the tip and the box is its child, so `tipX` is subtracted again to
    // make the result relative.
    const float tipX = popupRect->LocalPosition().x;
    popupBoxRect->SetAnchoredPosition({PlaceTooltip(*popupBoxRect, tipX, tipX + xOffsetForBox) - tipX, 0});

    // A pop still running from an earlier message would go on changing the scale set below.
    tween::Kill(*popupRect);
    popupRect->SetScale(scaleToStartFrom);
    tween::Scale(popupRect, 1, scaleDuration).Eased(Ease::OutBack);
}

void Qor_InfoMessageController::CloseMessagePopup() {
    backButton->SetActive(false);
}

void Qor_MoreItemPopupController::Awake() {
    if (!instance) instance = this;
}

void Qor_MoreItemPopupController::ShowPopUpHereWithItem(Vec2 worldPosition, const Rewards& rewards) {
    constexpr float offsetY = 0.3f;
    allUiHolder->SetActive(true);
    while (allItemInPopup.size() < rewards.size()) allItemHolder->Add(kit::RewardIcon().Into(allItemInPopup));
    // Icons are added when short and otherwise reused: after five rewards, a call with two hides
    // the last three.
    for (size_t i = 0; i < allItemInPopup.size(); ++i) {
        allItemInPopup[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) allItemInPopup[i]->Show(rewards[i]);
    }
    // The tip is lifted by 0.3 in world units before the conversion. The box asks for the middle
    // of the screen, x 0, and leaves it only as far as the tip demands.
    const Vec2 tip = allUiHolder->ToLocal(worldPosition + Vec2(0, offsetY));
    BoxRectTransform->SetLocalPosition({PlaceTooltip(*BoxRectTransform, tip.x, 0), tip.y});

    tween::Kill(*allItemHolder);
    allItemHolder->SetScale({1, 0.2f});
    tween::Scale(allItemHolder, 1, 0.4f).Eased(Ease::OutBack);
}

void Qor_MoreItemPopupController::ClosePopup() {
    allUiHolder->SetActive(false);
}

View InfoMessageLayout() {
    View root = kit::Layer("InfoMessage", {SortingLayer::Overlay, 0});
    auto& info = root.Add<Qor_InfoMessageController>();
    // `Tip` takes the position and the scale, while the box inside it takes just the sideways
    // shift.
    return root.Children(Catcher(Call(info, &Qor_InfoMessageController::CloseMessagePopup))
            .Into(info.backButton)
            .Children(View("Tip")
                    .Into(info.popupRect)
                    .Children(kit::Tooltip(kit::Label("", kit::type::Body(40)).Width(560).Into(info.popupText))
                            .Into(info.popupBoxRect))));
}

View MoreItemsLayout() {
    View root = kit::Layer("MoreItems", kit::AlertSorting);
    auto& more = root.Add<Qor_MoreItemPopupController>();
    return root.Children(Catcher(Call(more, &Qor_MoreItemPopupController::ClosePopup))
            .Into(more.allUiHolder)
            .Children(kit::Tooltip(kit::Row({}).Into(more.allItemHolder)).Into(more.BoxRectTransform)));
}

}  // namespace dm
