/*
 * Builds the node tree of the game screen and wires it to the component that runs it.
 * `SecretBoxGame` makes the game and its coach first, and the helpers then fill the references of
 * both through `Into` as they build their parts. `GiftX` places the cans of the intro, the gifts
 * and the coach's small arrows alike, so the three stay in line. What lies in front is decided by
 * the `SecretBoxOrder` canvases, which let the coach and the view raise a part without moving it
 * in the tree.
 */
#include "engine/render/sprite_renderer.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/secret_box/board.hpp"
#include "game/events/solo/secret_box/coach.hpp"
#include "game/events/solo/secret_box/game_over_panel.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/events/solo/secret_box/secret_box_layout.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/events/solo/secret_box/stand.hpp"
#include "game/events/solo/secret_box/step_bar.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Game = Qor_MeowMysteryView;
using StepBar = Qor_MeowMysteryStepBarController;

constexpr float GiftPitch = 335, GiftHeight = -90, TilePitch = 108;

// Centres the row on 0. Were `GiftCount` 3, the middle would be (3 - 1) / 2 = 1, giving -335, 0
// and 335. The division is by a float, so that an even count is centred between two gifts: 4 would
// give -502.5, -167.5, 167.5 and 502.5.
float GiftX(int index) {
    return (index - (SecretBox::GiftCount - 1) / 2.f) * GiftPitch;
}

View Tile() {
    View view("Tile");
    auto& tile = view.Add<Qor_HatLevelStepTile>();
    tile.selectedCircleSprite = look::Disc(SecretBoxTone);
    tile.collectedCircleSprite = look::Disc(Tone::Green);
    return view.Children(View()
            .Into(tile.tileHolder)
            .Children(Rays(190).Hidden().Into(tile.BackParicale), Icon({}, 78).At(0, 28).Into(tile.tileImage),
                Plate(Sprite()).Size(66).At(0, -36).Into(tile.tileCircle),
                Label("", type::Small(SecretBoxTone)).At(0, -35).Into(tile.tileIndexTxt)));
}

View Steps() {
    View view = View("StepBar").Size(1040, 176);
    StepBar& bar = view.Add<StepBar>();
    bar.tilesBg = {"noto/fish", "noto/poultry-leg", "noto/shrimp", "noto/lobster", "noto/crown", "noto/money-bag"};
    // The first slot is just out of sight, so that tiles come and go under the edge.
    for (int slot = 0; slot < StepBar::SlotCount; ++slot) bar.positionForTiles.push_back((slot - 5) * TilePitch);
    // Slot 5 is in the middle and slot 0 at -540, beyond the left edge of the 980 wide mask at
    // -490. The arrow marks slot 1, at -432, so the positions must be filled in before this. It
    // hangs beside the mask and not in it, since at a height of 104 it is above the strip, which
    // ends at 88, and would be cut off.
    return view.With<Image>(look::Card())
        .Children(View().Size(980, 176).With<ClipMask>().Children(
                      Repeat(StepBar::SlotCount, [&](int) { return Tile().Into(bar.spawnedTiles); })),
            View()
                .At(bar.positionForTiles[1], 104)
                .Hidden()
                .Into(bar.barArrow)
                .Children(Bobbing(Icon("tutorial/arrow", 70), {0, 8}, 1)));
}

// The items have a parent of their own and are not put in the slots, so that they can slide while
// the slots jump to their new places at once.
View Board() {
    View view = Plate(look::Card()).Named("Board").Size(720, 270);
    auto& board = view.Add<Qor_ItemBoardController>();
    board.boardItemPrefab = SecretBoxItem;
    return view.Children(Label("Your Rewards", type::Heading(44)).DockTop(70, 6),
        SecretBoxSlots(board.layout, [] { return View("Slot").Size(150, 160); }).At(0, -28),
        View("Items").Into(board.boardItemParent), SparkleBurst().Into(board.collectParticale));
}

// The view's `GrandPrizeParent` and the coach's canvas are on the same node, so hiding it also
// takes away the icon that has flown to the board.
View GrandPrize(Game& game) {
    return Plate(look::Card(Tone::Gold))
        .Named("GrandPrize")
        .Size(280, 270)
        .With<Canvas>(SecretBoxOrder::Prize)
        .Into(game.GrandPrizeParent)
        .Into(game.coach->GrandPrizeCanvas)
        .Children(Label("Grand Prize", type::Heading(40)).DockTop(70, 6), Rays(240).At(0, -10),
            Icon("noto/money-bag", 140).At(0, -4).Into(game.grandPrizeGold),
            Label("", type::Prize(54)).At(0, -88).Set<Text>([](Text& text) {
                text.SetText("+" + SecretBox::GrandPrize.AmountString());
            }));
}

/// What the game scales is a holder, apart from the button that dips when it is pressed.
View Growing(View&& button, Ref<Node>& holder, bool shown) {
    // The scale agrees with the active state: a hidden holder waits at 0, so that
    // `ScaleBottomButton` can grow it from nothing.
    return View().Scaled(shown ? 1.f : 0.f).Hidden(!shown).Into(holder).Children(button);
}

View BottomButtons(Game& game) {
    const Vec2 size{520, 150};
    View price = Row({.gap = Gap::Tiny}, Icon(RewardSprite(RewardTypes::Coin), 70),
        Label("", type::Strong(Tone::Orange)).Width(100).Into(game.continueCoinAmountText));
    // Kept in a variable because the price and the word Free are both added inside the button's
    // first child. `OfferContinue` shows one of them at a time.
    View resume =
        kit::Button("Continue", {Tone::Orange, {620, 150}, {}, Call(game, &Game::ContinueAndRetryButtonClicked)});
    resume.GetNode().Child(0).Add(price.Into(game.continueCoinPart));
    resume.GetNode().Child(0).Add(Label("Free", type::Prize(60)).Width(160).Into(game.continueFreePart));
    // The three holders are given no position, so they share one place, and the view shrinks one
    // before it grows another there.
    return View("Buttons")
        .Size(size)
        .With<Canvas>(SecretBoxOrder::Buttons)
        .Into(game.coach->BottomBtnCanvas)
        .Children(Growing(kit::Button("Start", {.size = size, .onClick = Call(game, &Game::PlayButtonClicked)}),
                      game.PlayBtn, true),
            Growing(kit::Button("Collect", {.size = size, .onClick = Call(game, &Game::CollectButtonClicked)}),
                game.ClaimButton, false),
            Growing(std::move(resume), game.ContinueBtn, false));
}

View Intro() {
    return View("Intro").Children(
        Label("Pick the cans, dodge the bomb, and clear all 30 steps!", type::Strong(SecretBoxTone))
            .Size(900, 150)
            .At(0, 450),
        Repeat(SecretBox::GiftCount, [](int i) {
            return Bobbing(SecretBoxCan(2 * i).At(GiftX(i), GiftHeight + 80), {0, 10}, 1.6f + i * 0.3f);
        }));
}

View Arrow() {
    return Bobbing(Icon("tutorial/arrow", 120).At(0, 60), {0, 25}, 2);
}

View Coaching(SecretBoxCoach& coach) {
    // The catcher is on the shade's canvas at 2500. It covers the screen at 1000, while a lit
    // canvas at 2505 stays in front of it and can still be tapped. The message and the arrows, at
    // 2510, are in front of both.
    View catcher = Shield().Named("Tap to go on").Hidden().Into(coach.ButtonToCatchTouch);
    // `dm::` is needed because `kit` has a `Button` too, and the using directive would make the
    // bare name ambiguous.
    catcher.Add<dm::Button>().onClick.Add(coach, &SecretBoxCoach::OnTutorialButtonClick);
    View message = Plate(look::Bubble())
                       .Size(900, 190)
                       .Anchor(Place::Bottom)
                       .Hidden()
                       .Into(coach.MessagePopup)
                       .Children(Label("").Stretch(Insets::Symmetric(36, 12)).Into(coach.MessagePopupText));
    return Layer("Coach", SecretBoxOrder::Shade)
        .Children(Plate(color::Shade.WithAlpha(0)).Stretch().Into(coach.BlackBG), catcher,
            View()
                .Size(Canvas::Reference)
                .With<Canvas>(SecretBoxOrder::Message)
                .Children(View()
                              .Hidden()
                              .Into(coach.SmallArrowsParentTransform)
                              .Children(Repeat(SecretBox::GiftCount,
                                  [](int i) {
                                      return View().At(GiftX(i), GiftHeight + 210).Scaled(0.7f).Children(Arrow());
                                  })),
                    message, View().Hidden().Into(coach.bigArrow).Children(Arrow())));
}

View Table(Game& game) {
    // The instance is dereferenced while the tree is being built, so the controller must exist by
    // then.
    const Action help = Call(*Qor_MeowMysteryController::instance, &Qor_MeowMysteryController::MoreInfoClicked);
    return View("Table")
        .Size(Canvas::Reference)
        .Children(Plate("secret_box/pantry").Size(2400, 2800), Icon("noto/cat", 190).At(400, 334),
            Ribbon(SecretBox::Title, SecretBoxTone, 680).At(0, 850),
            HintButton(help).Anchor(Place::Center, {-450, 850}),
            CloseButton(Call(game, &Game::_ClickedOnCloseBtn)).At(450, 850), Steps().At(0, 630).Into(game.stepBar),
            Intro().Into(game.tutorialParent),
            Label("Pick a can!", type::Title(SecretBoxTone)).At(0, 460).Hidden().Into(game.tutorialHerderTextObject),
            Label("You found the bomb!", type::Title(Tone::Red)).At(0, 460).Hidden().Into(game.gloveFoundText),
            View("Center").At(0, GiftHeight).Into(game.centerPosTransform),
            Repeat(SecretBox::GiftCount,
                [&](int i) {
                    // The gifts are added in index order, so the index given to `SecretBoxGift` is
                    // also the place in `myGiftStands`, where the view looks a stand up by it.
                    return SecretBoxGift(game, i)
                        .At(GiftX(i), GiftHeight)
                        .Into(game.myGiftStands)
                        .Into(game.coach->giftCanvases);
                }),
            Label("New Stage!", type::Prize(130)).At(0, 20).With<CanvasGroup>(0.f).Into(game.newStageText),
            Board().At(-155, -390).Into(game.board), GrandPrize(game).At(375, -390),
            Pill(RewardSprite(RewardTypes::Coin))
                .At(0, -630)
                .Hidden()
                .Into(game.diamondPart)
                .Into(game.youHaveDiamondAmount),
            BottomButtons(game).At(0, -820),
            RewardIcon({}, 250)
                .Scaled(0.6f)
                .With<Qor_MoveItemInfo>()
                .With<Canvas>(SecretBoxOrder::Flight)
                .Hidden()
                .Into(game.moveItem));
}

}  // namespace

View SecretBoxGame() {
    View root = View("MeowMysteryView").Stretch();
    Game& game = root.Add<Game>(SecretBox::LoadSteps());
    // Must be set before `Table` runs, as its parts write their canvases into the coach.
    game.coach = root.Add<SecretBoxCoach>();
    const OverlayStyle style{
        Call(game, &Game::_ClickedOnCloseBtn), PopUpAnimationType::ONLY_FADE_ANIMATION, SecretBoxOrder::Screen};
    return root.Children(
        Overlay("Game", style, Shield(ShadesOf(SecretBoxTone).ink).Children(Table(game))).Into(game.detector),
        Coaching(*game.coach), SecretBoxGameOver(game).Into(game.gameOverPanel),
        SecretBoxExit(game).Into(game.exitPanelDetector));
}

}  // namespace dm
