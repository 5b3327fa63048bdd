/*
 * Builds the views of the create tab, the edit popup, the badge picker and the older create popup,
 * and ties their parts to the components that run them. Each builder stores labels, fields and
 * buttons in the component through Into, or by searching the finished nodes, so a component can
 * work only after its layout has been built. The tab and the edit popup share FormFields and pass
 * their click actions in. The older popup gets most of its buttons without actions and binds them
 * itself in Initilized.
 */
#include "game/teams/ui/found/found_layout.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/found/badge_picker.hpp"
#include "game/teams/ui/found/create_team_popup.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;

/// Narrow enough for the community page's card on the narrowest screen, beside its side tabs.
constexpr float FormWidth = 720, ValueWidth = 220;
/// Each field's value is as wide as a stepper: two of the kit's icon buttons with the value between them.
constexpr float ValueRoom = 2 * 116 + 2 * Gap::Tiny + ValueWidth;

/// The height of its row, where a long one takes a second line.
View Caption(const char* term) {
    return Label(term, type::Strong(), Place::Left);
}

/// The caption takes what the value leaves.
View FieldRow(const char* term, View&& value) {
    // The two arrows and the value take 2 * 116 + 220 = 452 of the 720, plus two tiny gaps, so a
    // caption has less than 268 to itself before it wraps. Using one value width for all rows
    // keeps their left edges in line.
    return Row({.gap = Gap::Small}, Caption(term).Flex(), std::move(value).Width(ValueRoom))
        .Width(FormWidth)
        .Height(120);
}

/// A value between two arrows.
View Stepper(const std::string& lowerName, const std::string& raiseName, View&& value, Action lower, Action raise) {
    // The names given to the arrows are how callers find the buttons again with Find, so two
    // steppers in one form need different names.
    return Row({.gap = Gap::Tiny}, ArrowButton(lowerName, 180, std::move(lower)), std::move(value).Size(ValueWidth, 96),
        ArrowButton(raiseName, 0, std::move(raise)));
}

View Value(const char* text) {
    // Callers fetch the label with GetInChildren<Text>, so the plate should hold this one text and
    // no other. The text passed in is only a first value, which the form replaces when it is
    // filled.
    return Plate(look::Well()).Children(Label(text, type::Heading(48)).Stretch());
}

/// The fields of both forms, wired into `form`; `badge` opens the picker.
View FormFields(TeamForm& form, Action changeType, Action lower, Action raise, Action badge) {
    View type = Value("Public");
    // Fetched while `type` still owns its node; further down the view is moved into the stepper
    // and must not be read again. The same goes for `level`.
    form.TeamTypeText = type.GetNode().GetInChildren<Text>();
    View level = Value("4");
    form.RequiredLevelText = level.GetNode().GetInChildren<Text>();
    View levels = Stepper("LevelDown", "LevelUp", std::move(level), std::move(lower), std::move(raise));
    // The result of Find is used unchecked, so this name must match the one given to Stepper
    // above. The level arrows are kept because SetRequiredLevel turns them on and off; the type
    // arrows are not, as nothing in the form disables them.
    form.DecreaseRequiredLvl = levels.GetNode().Find("LevelDown")->Get<dm::Button>();
    form.IncreaseRequiredLvl = levels.GetNode().Find("LevelUp")->Get<dm::Button>();
    // Each arrow needs an action of its own. The copy is made ahead of the call because the order
    // in which arguments are evaluated is not fixed, and a copy taken there could come after the
    // move.
    Action other = changeType;
    return Column({.gap = Gap::Small},
        FieldRow("Team Name", InputField("3 to 12 letters").Named("TeamNameField").Height(110).Into(form.TeamName)),
        FieldRow("Description",
            InputField("What your team is about").Named("TeamDescriptionField").Height(110).Into(form.TeamDescription)),
        FieldRow(
            "Team Type", Stepper("TypeLeft", "TypeRight", std::move(type), std::move(changeType), std::move(other))),
        FieldRow("Required Level", std::move(levels)),
        FieldRow("Team Badge", Row({.gap = Gap::Small},
                                   Tappable(View("Badge").Size(150).Children(Plate(look::Well()).Stretch(),
                                                Icon(TeamModule().TeamIconList[0], 130).Into(form.TeamBadgeImg)),
                                       badge),
                                   kit::Button("Choose", {.tone = Tone::Blue, .size = {260, 110}, .onClick = badge})
                                       .Named("ChooseBadge"))));
}

}  // namespace

// The panel already exists here, unlike in the popup builders, which add their own component to
// the root. It must outlive the view, since the buttons call into it. The price in the bottom
// label is plain text and does not follow a change of the cost in code.
View CreateTeamLayout(Qor_CreateTeamPanel& panel) {
    View view = View("CreateTeam").Stretch();
    return std::move(view).Children(
        Column({.gap = Gap::Medium}, Label("Create Team", type::Title()).Size(FormWidth, 110),
            Card(FormFields(panel.form, Call(panel, &Qor_CreateTeamPanel::ChangeTeamType),
                Call(panel, &Qor_CreateTeamPanel::DicreaseRequiredLevel),
                Call(panel, &Qor_CreateTeamPanel::IncreaseRequiredLevel),
                Call(panel, &Qor_CreateTeamPanel::TeamBadgeViewClick))),
            Row({.gap = Gap::Small},
                kit::Button("Create", {.tone = Tone::Green,
                                          .size = {360, 140},
                                          .icon = "noto/coin",
                                          .onClick = Call(panel, &Qor_CreateTeamPanel::CreateBtnClick)})
                    .Named("CreateTeamButton")
                    .Into(panel.CreateTeamBtn),
                kit::Button("Create + Ad", {.tone = Tone::Blue,
                                               .size = {360, 140},
                                               .icon = "noto/clapper-board",
                                               .onClick = Call(panel, &Qor_CreateTeamPanel::WatchAdCreateBtnClick)})
                    .Named("CreateTeamAdButton")),
            Label("A team costs 100 coins.", type::Body()).Size(FormWidth, 70))
            .Stretch());
}

View EditTeamLayout() {
    View root("EditTeam");
    // Added before the body is built, because the fields are stored in panel.form and the clicks
    // call this panel. It sits on the popup's root, where the picker's ChangeClick expects to find
    // it when it asks the router for EditTeam.
    auto& panel = root.Add<Qor_EditTeamPanel>();
    View body = Dialog("Edit Team", {.onClose = Call(panel, &Qor_PopupView::CloseClick), .tone = Tone::Blue},
        FormFields(panel.form, Call(panel, &Qor_EditTeamPanel::ChangeTeamType),
            Call(panel, &Qor_EditTeamPanel::DicreaseRequiredLevel),
            Call(panel, &Qor_EditTeamPanel::IncreaseRequiredLevel),
            Call(panel, &Qor_EditTeamPanel::TeamBadgeViewClick)),
        kit::Button("Save", {.size = {360, 140}, .onClick = Call(panel, &Qor_EditTeamPanel::ModifyBtnClick)})
            .Named("SaveTeam")
            .Into(panel.form.ChangeBtn));
    return RoutedPopup(SelectPopup::EditTeam, std::move(root), std::move(body));
}

View TeamBadgeCell() {
    // GenerateTeamBadge takes a Qor_TeamBadge from each cell it adds and uses it unchecked, so the
    // type named here must stay the same as there.
    return kit::PictureCellView<Qor_TeamBadge>("TeamBadge");
}

View TeamBadgePickerLayout() {
    View root("TeamBadges");
    auto& picker = root.Add<Qor_TeamBadgePopup>();
    View select = kit::Button(
        "Select", {.icon = "noto/check-mark-button", .onClick = Call(picker, &Qor_TeamBadgePopup::ChangeClick)})
                      .Named("SelectBadge")
                      .Into(picker.SelectBtn);
    // The picker view fills these three members. Without Content GenerateTeamBadge returns at once
    // and the grid stays empty.
    View body = kit::PicturePicker("Team Badge", Call(picker, &Qor_PopupView::CloseClick),
        {picker.Content, picker.scrollView, picker.loadingPanel}, std::move(select));
    // The id is the one that ChangeTeamBageClick asks the router for, so the two must agree.
    return RoutedPopup(SelectPopup::Qor_TeamBadgePopup, std::move(root), std::move(body));
}

View CreateTeamPopupLayout() {
    View root("CreateTeamPopup");
    auto& popup = root.Add<Qor_CreateTeamPopup>();
    const auto stepper = [](const std::string& left, const std::string& right, SubBlock& block, View&& value) {
        block.textbox = value.GetNode().GetInChildren<Text>();
        // The arrows get empty actions, as Initilized binds them later through block.LeftBtn and
        // block.RightBtn. The label is taken one line earlier because the value is moved away
        // here.
        View row = Stepper(left, right, std::move(value), {}, {});
        block.LeftBtn = row.GetNode().Find(left)->Get<dm::Button>();
        block.RightBtn = row.GetNode().Find(right)->Get<dm::Button>();
        return row;
    };
    // Until the team is founded its header reads as the community page's does for a player without a team.
    View header = Card(Icon(TeamModule().TeamIconList[0], 130).Into(popup.teamTab.img),
        Label("Create Team", type::Heading(), Place::Left).Size(460, 80).Into(popup.teamTab.nametextbox),
        IconButton("TeamInfo", "noto/information", {}).Into(popup.teamTab.i_btn));
    // Create and Save share the last row, with Save hidden at first; FlusData then shows one and
    // hides the other. "Public" and "10" stand only until FlusData writes the real values.
    View body = Dialog("Create Team", {.onClose = Call(popup, &Qor_PopupView::CloseClick), .tone = Tone::Green},
        std::move(header),
        FieldRow("Team Name", InputField("3 to 12 letters").Named("TeamNameField").Height(110).Into(popup.TeamName)),
        FieldRow("Description", InputField("What your team is about")
                                    .Named("TeamDescriptionField")
                                    .Height(110)
                                    .Into(popup.TeamDescription)),
        FieldRow("Team Type", stepper("TypeLeft", "TypeRight", popup.TeamTypeText, Value("Public"))),
        FieldRow("Required Level", stepper("LevelDown", "LevelUp", popup.RequiredLevelText, Value("10"))),
        FieldRow("Team Badge", Row({.gap = Gap::Small},
                                   View("Badge").Size(150).Children(Plate(look::Well()).Stretch(),
                                       Icon(TeamModule().TeamIconList[0], 130).Into(popup.ChangeTeamIcon)),
                                   kit::Button("Choose", {.tone = Tone::Blue, .size = {260, 110}})
                                       .Named("ChooseBadge")
                                       .Into(popup.ChangeBadgeBtn))),
        Row({.gap = Gap::Small},
            kit::Button("Create", {.size = {360, 140}, .icon = "noto/coin"})
                .Named("CreateTeamButton")
                .Into(popup.CreateBtn),
            kit::Button("Save", {.size = {360, 140}}).Named("SaveTeam").Hidden().Into(popup.ModifyTeamBtn)));
    return RoutedPopup(SelectPopup::Qor_CreateTeamPopup, std::move(root), std::move(body));
}

}  // namespace dm
