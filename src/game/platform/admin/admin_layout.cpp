/*
 * Builds the staff screen for the cloud tools and ties its parts together. One root node holds the
 * panel and the three tool components, and the panel receives references to those tools, its text
 * fields and its status line. Buttons call the panel's handlers, which pass the typed text on to
 * the tools.
 */
#include "engine/ui/text_field.hpp"
#include "game/platform/admin/admin_panel.hpp"
#include "game/platform/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_CloudAdminPanel;

constexpr Vec2 RowButton{200, 108}, GridButton{380, 120};

View Heading(const char* term) {
    return kit::Label(term, kit::type::Heading(), Place::Left).Height(68);
}

// Makes a row of label, input and button. The node is named after the term, as in `User ID Field`,
// and a row without a button gets an empty view in its place.
View Field(const char* term, Ref<TextField>& field, View&& button = View("Nothing")) {
    return kit::Card(kit::Label(term, kit::type::Body(), Place::Left).Flex(),
        kit::InputField("", 40).Named(std::string(term) + " Field").Width(340).Into(field), std::move(button));
}

// Binds a button to a panel method through a member pointer, so each handler must take no
// arguments and return nothing.
View Tool(const char* term, Panel& panel, void (Panel::*handler)(), Tone tone = Tone::Teal, Vec2 size = GridButton) {
    return kit::Button(term, {tone, size, {}, Call(panel, handler)});
}

}  // namespace

View CloudAdminLayout() {
    View root = View("Cloud Admin").Stretch();
    Panel& panel = root.Add<Panel>();
    // These references have to be set before the panel's Awake, which subscribes to the `reported`
    // event of all three.
    panel.admin = root.Add<NewTeamChat::Qor_FirebaseTeamChatAdmin>();
    panel.analytics = root.Add<Qor_GetOtherUserGlobalAnylytic>();
    panel.exporter = root.Add<DevTools::Qor_GetBoosterData>();
    return root.Children(kit::Popup("Cloud Admin", {.onClose = Call(panel, &Panel::ClosePanel), .tone = Tone::Grey},
        Heading("Teams"), Field("User ID", panel.userField), Field("Team ID", panel.teamField),
        kit::Grid(2, {}, Tool("Make Leader", panel, &Panel::ChangeLeader), Tool("Add to Team", panel, &Panel::AddUser),
            Tool("Remove", panel, &Panel::RemoveUser, Tone::Red),
            Tool("Look Up", panel, &Panel::LookUpUser, Tone::Blue)),
        kit::Card(kit::Label("Test Players", kit::type::Body(), Place::Left).Flex(),
            Tool("Generate", panel, &Panel::MakeTestPlayers, Tone::Teal, RowButton),
            Tool("Upload", panel, &Panel::UploadTestPlayers, Tone::Blue, RowButton)),
        Heading("Analytics"),
        Field("Player ID", panel.analyticsUserField, Tool("Read", panel, &Panel::ReadAnalytics, Tone::Blue, RowButton)),
        Heading("Statistics"),
        Field("Most Users", panel.mostUsersField, Tool("Export", panel, &Panel::Export, Tone::Blue, RowButton)),
        kit::Label("", kit::type::Caption()).Named("Admin Status").Height(96).Into(panel.status))
            .Into(panel.detector));
}

}  // namespace dm
