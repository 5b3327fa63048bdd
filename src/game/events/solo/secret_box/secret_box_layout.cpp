/*
 * Lays out the screens around the game: the home button, the entry popup, the hint, the reward
 * slots, and the dialogs for a play that ends or is left. The functions build view trees and,
 * where something has to change later, store its node through Into in the controller or panel that
 * will change it. Call ties the buttons to methods of those same objects, so a component is added
 * before the children that refer to it.
 */
#include "game/events/solo/secret_box/secret_box_layout.hpp"

#include "game/ads/ads_layout.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/secret_box/board.hpp"
#include "game/events/solo/secret_box/coach.hpp"
#include "game/events/solo/secret_box/game_over_panel.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Controller = Qor_MeowMysteryController;
using GameOver = Qor_MeowMysteryGameOverPanel;

constexpr Vec2 HalfButton{380, 140}, WideButton{640, 140};

/// A button whose label is followed by a price.
View Priced(std::string term, const ButtonStyle& style, Ref<Text>& price) {
    View button = kit::Button(std::move(term), style);
    // The icon and the price go into the button's first child, so that they line up after the
    // label. This relies on the kit's button keeping its label there.
    Node& face = button.GetNode().Child(0);
    face.Add(Icon(RewardSprite(RewardTypes::Coin), 70));
    face.Add(Label("", type::Strong(style.tone)).Width(100).Into(price));
    return button;
}

View Won(GameOver& panel) {
    View card = Card();
    // The displayer is added first, because SecretBoxSlots fills its layout with the slots.
    // Bombed, Quitting and BigWin each call this, so each has a card of its own.
    auto& displayer = card.Add<Qor_RewardItemDisplayer>();
    return card.Into(panel.boardToDisplayItem).Children(SecretBoxSlots(displayer.layout, SecretBoxItem));
}

View Bombed(GameOver& panel) {
    return Dialog("Game Over", {.picture = RewardSprite(RewardTypes::Coal)},
        Label("You Got the Bomb!", type::Heading()), Won(panel), Label("Rewards will be lost if you giveup!"),
        Pill(RewardSprite(RewardTypes::Coin)).Into(panel.diamondValue),
        Priced("Play On", {.size = WideButton, .onClick = Call(panel, &GameOver::PlayWithCoinClicked)},
            panel.playWithCoinAmountTxt),
        WatchAdButton("Watch Ad", {Tone::Blue, WideButton, {}, Call(panel, &GameOver::WatchAds)}).Into(panel.watchAd),
        kit::Button("Give Up", {Tone::Red, WideButton, {}, Call(panel, &GameOver::GiveUpClicked)}));
}

View Quitting(GameOver& panel) {
    return Dialog("Quit?", {.tone = SecretBoxTone}, Won(panel), Label("if You quit now , you will not get Geand Prize"),
        Row({}, kit::Button("Take it", {Tone::Orange, HalfButton, {}, Call(panel, &GameOver::CollectAndQuitClicked)}),
            kit::Button("Stay", {.size = HalfButton, .onClick = Call(panel, &GameOver::StayClicked)})));
}

View BigWin(GameOver& panel) {
    return Dialog("Big Win", {.tone = Tone::Gold, .picture = "noto/money-bag"}, Twinkles({900, 900}).IgnoreLayout(),
        Label("Claim your rewards!", type::Heading()), Won(panel),
        kit::Button("Claim", {.onClick = Call(panel, &GameOver::CollectAndQuitClicked)}));
}

}  // namespace

View SecretBoxButton(Controller& controller) {
    // It starts hidden; the controller's Init shows it while the event is running.
    return SideButton("Cans", "noto/canned-food", Call(controller, &Controller::OpenGiftEntryPanel))
        .Named("SecretBox")
        .Hidden()
        .Into(controller.EventButton)
        .Children(Badge().Into(controller.freeBadge));
}

View SecretBoxEntry(Controller& controller) {
    // Both play buttons share this style and its callback. The controller shows one of the two and
    // decides for itself whether the play is free or paid.
    const ButtonStyle play{.size = {540, 150}, .onClick = Call(controller, &Controller::OnPlayButtonClicked)};
    View root = View("Entry").Stretch().With<Qor_MeowMysteryPlayPanel>().Into(controller.playPanel);
    // Into has just filled playPanel, and the popup needs the panel itself for its close action.
    Qor_MeowMysteryPlayPanel& panel = *controller.playPanel;
    // The three cans show stages 0, 2 and 4. A fourth would ask for stage 6, past the end of the
    // five that SecretBoxCan has, so GiftCount cannot grow without a change here.
    return root.Children(Popup(SecretBox::Title,
        {Call(panel, &Qor_MeowMysteryPlayPanel::CloseHatPanel), SecretBoxTone, "noto/cat-with-wry-smile"},
        HintButton(Call(controller, &Controller::MoreInfoClicked)),
        Row({.gap = Gap::Large}, Repeat(SecretBox::GiftCount, [](int i) { return SecretBoxCan(2 * i); })),
        Label("Pick the cans, dodge the bomb, and clear all 30 steps!"),
        kit::Button("Play Free", play).Into(controller.FreePart),
        Priced("Play", play, controller.EntryAmountTxt).Named("Paid Play").Into(controller.coinPart),
        Label("", type::Heading(48)).Height(64).Into(controller.bottomText))
            .Into(panel.animationDetector));
}

View SecretBoxHint() {
    return EventHint(SecretBox::Title, SecretBoxTone,
        {{"noto/canned-food", "Pick a can to win what it hides"},
            {"noto/bomb", "A bomb takes it all, unless you continue"},
            {"noto/wrapped-gift", "Collect your rewards at any time"},
            {"noto/money-bag", "Clear every step for the grand prize"}})
        .Set<Canvas>([](Canvas& canvas) { canvas.sorting = SecretBoxOrder::Hint; });
}

View SecretBoxItem() {
    View view = View("Item").Size(150, 160);
    auto& item = view.Add<Qor_BoardItem>();
    return view.Children(
        RewardIcon().Into(item.slot), Icon("noto/cross-mark", 90).At(0, 22).Hidden().Into(item.WrongImage));
}

View SecretBoxSlots(SlotRows& rows, const Template& slot) {
    // The slots of both rows go into one flat list, row after row, so the slot at index
    // maxItemInRow is the first of the second row. Two rows hold twice maxItemInRow items.
    return Column({.gap = 0}, Repeat(2, [&](int) {
        return Row({}, Repeat(SlotRows::maxItemInRow, [&](int) { return slot().Into(rows.slots); })).Into(rows.rows);
    }));
}

View SecretBoxGameOver(Qor_MeowMysteryView& game) {
    View root = View("GameOver").Stretch();
    GameOver& panel = root.Add<GameOver>(game);
    View faces;
    // The faces share one overlay and enter layouts in this order: Bombed at 0, Quitting at 1,
    // BigWin at 2. Reordering the list moves those indices.
    for (const auto face : {Bombed, Quitting, BigWin}) faces.Append(face(panel).Into(panel.layouts));
    // Back runs StayClicked whichever face is up, so also on Bombed and BigWin, which have no Stay
    // button.
    const OverlayStyle style{.onBack = Call(panel, &GameOver::StayClicked), .sorting = SecretBoxOrder::Panels};
    return root.Children(Overlay("Panel", style, std::move(faces)).Into(panel.gamveOverDetector));
}

View SecretBoxExit(Qor_MeowMysteryView& game) {
    // Back does the same as Stay, so it takes the Leave button to give up the play.
    const Action stay = Call(game, &Qor_MeowMysteryView::CloseExitPanel);
    return Overlay("Exit", {.onBack = stay, .sorting = SecretBoxOrder::Panels},
        Dialog("Leave?", {.tone = SecretBoxTone, .picture = "noto/crying-cat"}, Label("This play will be used up."),
            Row({},
                kit::Button("Leave",
                    {Tone::Red, HalfButton, {}, Call(game, &Qor_MeowMysteryView::CloseMenuWithoutActionButton)}),
                kit::Button("Stay", {.size = HalfButton, .onClick = stay}))));
}

}  // namespace dm
