/*
 * Builds the panel's view tree and ties its controls to one Qor_CheatManager on the root. The row
 * helpers store the field or toggle they make in a Ref of that component, where a handler can read
 * it. A press on a bound control runs an action that ends in Do, which drops the call on a refused
 * device. CheatPanelLayout stacks the sections in one scroller and adds the area popup beside it.
 */
#include "engine/ui/text_field.hpp"
#include "game/platform/cheats/cheats.hpp"
#include "game/platform/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Cheats = Qor_CheatManager;
using Handler = void (Cheats::*)();

constexpr Vec2 RowButton{170, 108}, GridButton{380, 120};
constexpr float FieldWidth = 230;

// Do tests the device at each press, not when the panel is built, so a button bound here needs no
// check of its own. The lambda holds the component by reference and must not run after it is gone.
Action Bind(Cheats& cheats, Handler handler) {
    return Guard(cheats, [&cheats, handler] { cheats.Do(handler); });
}

View Heading(const char* term) {
    return kit::Label(term, kit::type::Heading(), Place::Left).Height(80);
}

/// A whole number to type, and what to do with it.
View NumberRow(Cheats& cheats, const char* term, Ref<TextField>& field,
    std::initializer_list<std::pair<const char*, Handler>> buttons) {
    // The term names both views: "Coins" gives a card named Coins and a field named Coins Field,
    // so rewording a label renames them too.
    View row = kit::Card(kit::Label(term, kit::type::Body(), Place::Left).Flex(),
        kit::InputField("", 9).Named(std::string(term) + " Field").Width(FieldWidth).Into(field))
                   .Named(term);
    for (const auto& [label, handler] : buttons)
        row.Append(kit::Button(label, {Tone::Blue, RowButton, {}, Bind(cheats, handler)}));
    return row;
}

View SwitchRow(Cheats& cheats, const char* term, Sprite icon, Ref<Toggle>& toggle, void (Cheats::*handler)(bool)) {
    // The action is made before kit::SwitchRow runs and fills the Ref, so it keeps a pointer to
    // the Ref; a copy would miss the new toggle. Do deduces its argument types from the handler
    // and the value together, so a handler taking bool must be given exactly a bool.
    Ref<Toggle>* shown = &toggle;
    return kit::SwitchRow(term, std::move(icon), toggle,
        Guard(cheats, [&cheats, shown, handler] { cheats.Do(handler, (*shown)->IsOn()); }));
}

/// Buttons two a row.
View Buttons(Cheats& cheats, std::initializer_list<std::pair<const char*, Handler>> buttons, Tone tone = Tone::Teal) {
    // An odd count leaves the last row half full: the five buttons of Checks take three rows.
    View grid = kit::Grid(2, {});
    for (const auto& [label, handler] : buttons)
        grid.Append(kit::Button(label, {tone, GridButton, {}, Bind(cheats, handler)}));
    return grid;
}

View Switches(Cheats& cheats) {
    return kit::Column({},
        SwitchRow(
            cheats, "Allow Time Change", "noto/stopwatch", cheats.allowTimeChangeToggle, &Cheats::Toggle_AllowTime),
        SwitchRow(cheats, "No Ads Bought", "noto/prohibited", cheats.AdPurchaseStatus, &Cheats::Toggle_AdPurchase),
        SwitchRow(cheats, "Sale Offer Override", "noto/label", cheats.saleOfferToggle, &Cheats::ChangeSaleOfferInApp));
}

View Balances(Cheats& cheats) {
    // The label tells what a row is for, not the name of its Ref or handler: Highest Level types
    // into santaBagArchivedCount, and Level to Cloud types into carraceLevelsInputField and calls
    // AddSpringSeasonData. Go by these pairs when changing a handler.
    return kit::Column({}, Heading("Balances and Progress"),
        NumberRow(cheats, "Coins", cheats.coinAmount, {{"Set", &Cheats::ChangeCoinAmount}}),
        NumberRow(cheats, "Piggy Bank", cheats.piggyStorageAmount, {{"Set", &Cheats::ChangePiggyStorageAmount}}),
        NumberRow(cheats, "Highest Level", cheats.santaBagArchivedCount, {{"Set", &Cheats::ChangeHighestLevel}}),
        NumberRow(cheats, "Level to Cloud", cheats.carraceLevelsInputField, {{"Set", &Cheats::AddSpringSeasonData}}),
        NumberRow(cheats, "Win Streak", cheats.levelWinStreakInputField, {{"Set", &Cheats::AddWinStreak}}),
        NumberRow(cheats, "Daily Reward Day", cheats.dailyRewardStep, {{"Set", &Cheats::SetDailyReward}}),
        Buttons(cheats, {{"Areas", &Cheats::AreaCheatPanel}}));
}

View Events(Cheats& cheats) {
    // The button's word tells how the number is used. Set replaces a value, while 5 with Earlier
    // moves the match's start back five minutes.
    return kit::Column({}, Heading("Rovad Uviredo"),
        NumberRow(
            cheats, "Quest Number", cheats.completeTeamQuestIDField, {{"Finish", &Cheats::CompleteTeamQuestNumber}}),
        NumberRow(
            cheats, "Quest Progress", cheats.addProgressTeamQuestIDField, {{"Add", &Cheats::AddProgressTeamQuest}}),
        Heading("Varev Avizerir"),
        NumberRow(cheats, "Stars", cheats.teamTreasureStarsInputField, {{"Add", &Cheats::AddStars_TeamTreasure}}),
        Heading("Vuru Davura"),
        NumberRow(cheats, "Points", cheats.zivevozorEdoruField, {{"Add", &Cheats::AddZivevozorEdoruScore}}),
        NumberRow(cheats, "Duel Points", cheats.duelScoreField, {{"Set", &Cheats::SetDuelScore}}),
        NumberRow(cheats, "Duel Minutes", cheats.duelMinutesField, {{"End", &Cheats::EndDuelAsMinutes}}),
        NumberRow(cheats, "Match Minutes", cheats.matchMinutesField, {{"Earlier", &Cheats::AddMatchMinutes}}),
        NumberRow(cheats, "Match Number", cheats.matchNumberField, {{"Set", &Cheats::SetMatchNumber}}),
        Buttons(cheats, {{"1 Min Left", &Cheats::EndMatchInAMinute}}), Heading("Rod Areduzevo"),
        NumberRow(cheats, "Score", cheats.frozenQuestScoreField, {{"Add", &Cheats::AddFrozenQuestScore}}),
        NumberRow(cheats, "Minutes", cheats.frozenQuestMinutesField, {{"Add", &Cheats::AddFrozenQuestMinutes}}),
        Heading("Clear Stored Data"),
        Buttons(cheats,
            {{"Varev Avizerir", &Cheats::OnClearTeamTreasureData}, {"Vuru Davura", &Cheats::OnClearLighningClashData},
                {"Rod Areduzevo", &Cheats::OnClearFrozenQuestData}, {"Profile Picture", &Cheats::ClearProfilePicData}},
            Tone::Red));
}

View Panels(Cheats& cheats) {
    // The User ID card is put together by hand because NumberRow fixes its field at 230 wide, and
    // this one is 380 and takes longer text.
    return kit::Column({}, Heading("Panels"),
        Buttons(
            cheats, {{"Special Offer", &Cheats::OpenSpecialOfferPanel}, {"Daily Bonus", &Cheats::OpenRewardBonusPanel},
                        {"Backpack", &Cheats::OpenBoosterBackpack}, {"Inbox", &Cheats::OpenInboxPanel},
                        {"Friends", &Cheats::OpenFriendsPanel}, {"Rate Us", &Cheats::OpneRateUsNew}}),
        kit::Card(kit::Label("User ID", kit::type::Body(), Place::Left).Flex(),
            kit::InputField("", 40).Named("User ID Field").Width(380).Into(cheats.userIDForOnlineProfileField),
            kit::Button("Open", {Tone::Blue, RowButton, {}, Bind(cheats, &Cheats::OpenUserProfile)})));
}

View Checks(Cheats& cheats) {
    return kit::Column({}, Heading("Checks"),
        Buttons(cheats,
            {{"Ad Due Now", &Cheats::Add10MinInAdTimer}, {"Print Paths", &Cheats::PrintDataBasePath},
                {"Throw Exception", &Cheats::ThrowException}, {"Empty Scene", &Cheats::_Test_LoadEmptyScene},
                {"Unload Resources", &Cheats::_Test_UnloadResource}},
            Tone::Grey));
}

/// What the panel binds for events and cards that this game does not have.
View Others(Cheats& cheats) {
    // The rows still fill their Refs although the numbers change nothing, because handlers such as
    // AddInGameMinutes read their field when pressed.
    return kit::Column({}, Heading("Without Effect"),
        kit::Label("These controls only note in the log that they were used.", kit::type::Caption(), Place::Left),
        SwitchRow(cheats, "Tap to Unlock Cards", "noto/joker", cheats.tapToUnlockCardsToggle,
            &Cheats::Toggle_TapToUnlockCardMode),
        NumberRow(cheats, "Play Minutes", cheats.addGameplayMinutesField, {{"Add", &Cheats::AddInGameMinutes}}),
        NumberRow(cheats, "Season Score", cheats.springSeasonScoreField, {{"Add", &Cheats::AddSpringSeasonScore}}),
        NumberRow(cheats, "Fever Score", cheats.likeFeverScoreField, {{"Add", &Cheats::AddLikeFeverScore}}),
        NumberRow(cheats, "Star Bag", cheats.starBagArchivedCount, {{"Set", &Cheats::ChangeStarBagCount}}),
        NumberRow(cheats, "Wild Cards", cheats.addWildCardsField, {{"Add", &Cheats::AddWildCards}}),
        NumberRow(cheats, "Card Tokens", cheats.addWildCardTokensField, {{"Add", &Cheats::AddWildCardTokens}}),
        Buttons(cheats,
            {{"Tournament", &Cheats::OnClearTournamentData}, {"Car Race", &Cheats::OnClearCarRaceData},
                {"Bomb Fever", &Cheats::OnClearBombFeverData}, {"Spring Season", &Cheats::OnClearSpringSeasonData},
                {"Team Quests", &Cheats::ClearTeamQuestData}, {"Online Reward", &Cheats::OpenOnlineRewardData},
                {"Race Levels", &Cheats::AddCarraceData}},
            Tone::Grey));
}

View AreaPanel(Cheats& cheats) {
    // CheatAreapAnel is looked up at the press, since Into fills it only after the popup that
    // receives this action has been made. Closing does not pass through Do, so it is not subject
    // to the device check.
    const Action close = Guard(cheats, [&cheats] { cheats.CheatAreapAnel->SetActive(false); });
    return kit::Popup("Areas", {.onClose = close, .tone = Tone::Grey},
        NumberRow(cheats, "Area", cheats.currentAreaNunberCount, {{"Set", &Cheats::ChangeBuildArea}}),
        NumberRow(cheats, "Area Step", cheats.currentAreaStepCount, {{"Set", &Cheats::ChangeBuildAreaBuildStep}}))
        .Into(cheats.CheatAreapAnel);
}

}  // namespace

View CheatPanelLayout() {
    View root = View("Cheat Panel").Stretch();
    // The component comes first because the sections write into its Refs and their actions keep a
    // reference to it.
    Cheats& cheats = root.Add<Cheats>();
    // C++ leaves open in which order these six sections are built. That is harmless as long as no
    // two of them fill the same Ref; a shared one would end up with whichever control was made
    // last.
    root.Append(kit::Popup("Cheats", {.onClose = Call(cheats, &Cheats::ClosePanel), .tone = Tone::Grey},
        kit::Scroller(kit::Column({.gap = kit::Gap::Medium}, Switches(cheats), Balances(cheats), Events(cheats),
                          Panels(cheats), Checks(cheats), Others(cheats)))
            .Height(1180))
            .Into(cheats.detector));
    // The area popup is a sibling of the main one, outside its scroller, so it can be hidden while
    // the main popup stays open.
    return root.Children(AreaPanel(cheats));
}

}  // namespace dm
