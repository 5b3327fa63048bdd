/*
 * Builds the views of the pass and connects them to the components that drive them. A builder
 * makes its nodes, and Into stores the parts that are needed later in the controller or in a
 * component added on the spot. Because of this, the order of statements often matters: a ref can
 * be used directly only after the Into that fills it, while an action may read it later, when it
 * runs. Texts that join several terms go through Composed, which writes them again when the
 * language changes.
 */
#include "game/economy/season_pass/season_pass_layout.hpp"

#include "base/parse.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/text_field.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/season_pass/season_pass_button.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_help.hpp"
#include "game/economy/season_pass/season_pass_leaderboard.hpp"
#include "game/events/framework/views/date_texts.hpp"
#include "game/platform/language/languages.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/rewards/claimers.hpp"
#include "game/ui/rewards/layouts.hpp"

namespace dm {
namespace {

using Controller = Qor_DazirPassController;
using kit::Tone;

View NamedSentence(const Controller& pass, const char* term) {
    // The name is captured by value because the lambda runs again long after this call. The term
    // is kept as a bare pointer, so it has to be a literal or something else that lives as long as
    // the label.
    return Composed(
        [name = pass.seasonPassData.passName, term] { return Golden(Translate(name)) + " " + Translate(term); });
}

/// In English the pass's name stands in gold at the head of the sentence; other languages have a sentence of their own.
View PurchaseBanner(const Controller& pass) {
    return Composed([name = pass.seasonPassData.passName] {
        // Checked inside the lambda, so a change of language also switches between the two forms
        // of the sentence.
        if (Qor_LanguageCollection::currntLangaugeId() != Qor_LanguageCollection::EnglishId)
            return Translate("Dora Diro gives you access to special rewards and bonuses!");
        return Golden(Translate(name)) + " " + Translate("gives you access to special rewards!");
    });
}

View Point(Sprite picture, std::string term) {
    return kit::Card(
        kit::Icon(std::move(picture), 110), kit::Label(std::move(term), kit::type::Body(40), Place::Left).Flex());
}

// Takes a pointer to member and not the popup itself. The close action is made while the popup is
// still being built, before Into has stored it in the controller, so the ref may only be read when
// the action runs.
Action Closing(Controller& pass, Ref<Qor_PopOnOffHelper> Controller::* popup) {
    return Guard(pass, [&pass, popup] { (pass.*popup)->SetActive(false); });
}

}  // namespace

// Takes the kit's ranking row and adds two components to it: the picture controller, which the tap
// goes through, and the detail component, which SetData fills. Both point at parts that the kit
// row already holds, so only the gender sign and the crown are new nodes.
View SeasonPassRankingRow() {
    using Row = Qor_DazirPassLeaderBoardPlayerDetail;
    View view = kit::LeaderboardRow(
        "noto/star", kit::Label("", kit::type::Caption(), Place::Left).Named("Completed").Size(300, 48));
    const kit::RankRow& ranks = *view.GetNode().Get<kit::RankRow>();
    auto& profile = view.Add<Qor_ProfilePictureController>();
    profile.AvtarImgSprite = ranks.picture;
    profile.FrameImg = ranks.frame;
    AddPlayerNameLook(*ranks.name);

    auto& row = view.Add<Row>();
    // Looked up by the name given to the label above and dereferenced at once, so the two strings
    // must stay equal.
    row.completedInTimeText = view.GetNode().Find("Completed")->Get<Text>();
    Node& avatar = *ranks.frame->GetNode().Parent();
    View gender = kit::Icon("noto/male-sign", 46).Anchor(Place::BottomRight, {-2, 2}).Named("Gender");
    auto& sign = gender.Add<Qor_ThemeChanger>();
    sign.ImageComponent = gender.GetNode().Get<Image>();
    // SetData chooses a look by its index in this list, so the order of the two entries matters.
    sign.theameDataList = {{.sprite = "noto/male-sign"}, {.sprite = "noto/female-sign"}};
    row.UserGenderSign = sign;
    avatar.Add(std::move(gender));
    avatar.Add(
        kit::Icon("noto/crown", 52).Anchor(Place::TopLeft, {4, -4}).Rotated(20).Named("Vip").Into(row.VipObject));
    // The action holds the row's picture controller and not a player. AboutUserClick reads the
    // user at the moment of the tap, so a row that has been bound again opens the player it shows
    // now.
    return kit::Tappable(
        std::move(view), Guard(profile, [&profile] { Qor_DazirPassLeaderBoardPanel::AboutUserClick(profile); }));
}

namespace {

// Golden writes these names into its markup and NameGoldenTextStyles registers styles under them.
// Both have to use the same constants, or the markup would refer to names that have no style.
constexpr auto GoldenMaterial = "Test POETSENONE-REGULAR SDF Material Golden", GoldenGradient = "GoldenGradient";

/// The period's bounds as the pass writes them.
class Qor_XmasPassDatesParser : public Qor_EventDateParser {
public:
    Qor_XmasPassDatesParser()
        : Qor_EventDateParser([] {
              const Ref<Controller> pass = Controller::instance;
              // The controller, or its current period, may be absent when the dates are asked for;
              // the answer is then an empty pair.
              if (!pass || !pass->Period()) return Dates{};
              return Dates{pass->Period()->start.ToString(), pass->Period()->end.ToString()};
          }) {}
};

}  // namespace

View Composed(std::function<std::string()> compose, const TextStyle& style) {
    return kit::Label("", style).Set<Text>([&](Text& text) {
        text.SetText(compose());
        // The listener is registered under the text and keeps its own copy of compose, since the
        // parameter is gone by the time a language change comes.
        Language::changed.Add(text, [&text, compose] { text.SetText(compose()); });
    });
}

std::string Golden(std::string_view text) {
    return Format("<material={0}><gradient={1}>{2}</gradient></material>", GoldenMaterial, GoldenGradient, text);
}

void NameGoldenTextStyles() {
    NameTextStyle(GoldenMaterial, kit::type::Prize());
    NameTextStyle(GoldenGradient, kit::type::Prize());
}

// The rewards under "At once:" are read from the paid side of step 0, so they follow the table.
// The two points below them are fixed text and do not change with it.
View SeasonPassPurchasePanel(Controller& pass) {
    const Qor_DazirPassData& data = pass.seasonPassData;
    return kit::Popup(data.passName, {Call(pass, &Controller::ClosePurchasePopupWithClose), SeasonPassTone, data.icon},
        kit::TimerPill().Width(360).Into(pass.timerTexts), PurchaseBanner(pass),
        kit::Card(kit::Label("At once:", kit::type::Heading(48)), RewardRow(data.passRewardData.Step(0).paid, 110)),
        Point("noto/wrapped-gift", "A golden reward at every stage, and the Bonus Bank"),
        Point("noto/crown", "A golden frame for you, and a gift for your team"),
        StoreButton(Qor_DazirPassData::ProductId))
        .Into(pass.seasonPassPurchasePanelDetector);
}

View SeasonPassHelpPanel(Controller& pass) {
    using Help = Qor_DazirPassHelpUIPanel;
    const Qor_DazirPassData& data = pass.seasonPassData;
    View root = View("SeasonPassHelp").Stretch();
    Help& help = root.Add<Help>();
    pass.seasonPassHelpPanel = help;

    // Arguments are built in no set order, and the hints come in the order in which they are wired.
    View win = Point("noto/magnifying-glass-tilted-left", "Win a level to earn a key.").Into(help.hints);
    View unlock = Point(SeasonPassKeyPicture, "Keys unlock the stages, one after another.").Into(help.hints);
    View activate = Point(data.icon, "Activate the pass for a second reward at every stage.").Into(help.hints);
    View bottomInfo = NamedSentence(pass, "Pass gives you access to special rewards and bonuses!").Into(help.hints);
    // One action serves both the popup's close button and Continue, so neither can end the
    // entrance early.
    const Action close = Call(help, &Help::TryClosePanel);
    return root.Children(kit::Popup(data.passName, {close, SeasonPassTone, data.icon}, win, unlock, activate,
        bottomInfo, EventDates<Qor_XmasPassDatesParser>(),
        kit::Button("Continue", {.onClick = close}).Into(help.continueButton))
            .Into(help.detector));
}

View SeasonPassLeaderBoard(Controller& pass) {
    using Board = Qor_DazirPassLeaderBoardPanel;
    View root = View("SeasonPassLeaderBoard").Stretch();
    // The component goes on the outer node, while detector is the popup inside it, the part that
    // opening and closing switch. The list receives the row builder as a function, and the panel's
    // Awake later gives it the records to show.
    Board& board = root.Add<Board>();
    pass.leaderBoard = board;
    return root.Children(kit::Popup("Pass Holders",
        {.onClose = Call(board, &Board::OnButtonClick_Close), .tone = SeasonPassTone, .width = 980},
        View("Ranking").Height(960).Children(
            kit::OnlineList(SeasonPassRankingRow, {.emptyText = "No records yet. Be the first!"})
                .Stretch()
                .Into(board.infiniteScroll)))
            .Into(board.detector));
}

View SeasonPassSummary(Controller& pass) {
    // Into has to come first, because the title in the next statement is reached through the ref
    // that it fills.
    View summary = RewardSummaryLayout().Into(pass.seasonPassCollectionSummaryView);
    pass.seasonPassCollectionSummaryView->topParent->GetInChildren<Text>()->SetTerm(
        "{0} Ended !", {Translate(pass.seasonPassData.passName)});
    return kit::Layer("SeasonPassSummary", {SortingLayer::superLayer, 0}).Children(summary);
}

View SeasonPassCheatPanel(Controller& pass) {
    Ref<TextField> keysCount;
    // The field must exist before addKeys is made: the lambda copies the ref, and a copy taken
    // earlier would still be empty. Input that does not parse as a number adds 0 keys.
    View field = kit::InputField("Keys", 4).Into(keysCount);
    const Action addKeys =
        Guard(pass, [&pass, keysCount] { pass.AddSeasonPassKeys(ParseInt(keysCount->GetText()).value_or(0)); });
    return kit::Popup("Pass Tester", {.onClose = Closing(pass, &Controller::cheatPanel), .tone = Tone::Grey}, field,
        kit::Button("Add Keys", {.onClick = addKeys}),
        kit::Button("Show Summary", {.tone = Tone::Blue, .onClick = Call(pass, &Controller::OnTestAnimation)}),
        kit::Button("Hearts Sooner", {.tone = Tone::Blue, .onClick = Call(pass, &Controller::IncreaseMinuteTime)}),
        kit::Button("Reset Lives", {.tone = Tone::Blue, .onClick = Call(pass, &Controller::ResetInfiniteLifeTimer)}),
        kit::Button("Clear Pass", {.tone = Tone::Red, .onClick = Call(pass, &Controller::ClearSeasonPassPlayerData)}))
        .Into(pass.cheatPanel);
}

// Only the Activate button is given an action here; the card around it is just a picture in the
// pass's colour.
View SeasonPassShopButton(Controller& pass) {
    return kit::Card(kit::Icon(pass.seasonPassData.icon, 170),
        kit::Column({.gap = kit::Gap::Tiny},
            kit::Label(pass.seasonPassData.passName, kit::type::Heading(), Place::Left),
            kit::Label("Golden rewards all month", kit::type::Caption(), Place::Left))
            .Flex(),
        kit::Button("Activate", {Tone::Gold, {290, 124}, {}, Call(pass, &Controller::Shop_OnButtonClick_ActivatePass)}))
        .Named("SeasonPassShopButton")
        .Set<Image>([](Image& card) { card.sprite = kit::look::Card(SeasonPassTone); });
}

View SeasonPassHomeButton(Controller& pass) {
    // The button component is added a few lines further down, so the action goes through the
    // controller when tapped and does not capture the component now.
    const Action open = Guard(pass, [&pass] { pass.seasonPassMainButtonUI->OnButtonClick_OpenSeasonPass(); });
    View view = kit::SideButton("", pass.seasonPassData.icon, open).Named("SeasonPass").Hidden().Into(pass.timerTexts);
    auto& button = view.Add<Qor_DazirPassMainButtonUI>();
    pass.seasonPassMainButtonUI = button;
    return view.Children(
        kit::Badge().Into(button.notificationParent), kit::SparkleBurst().Into(button.starParticleSystem));
}

View SeasonPassKeyFlight(Controller& pass) {
    // The key's node is stored in the home button's component, which is dereferenced here and is
    // set by SeasonPassHomeButton.
    return kit::Layer("SeasonPassKey", {SortingLayer::superLayer, 0})
        .Children(
            kit::Showpiece(SeasonPassKeyPicture, 240).Hidden().Into(pass.seasonPassMainButtonUI->keyObjectParent));
}

}  // namespace dm
