/*
 * Builds the widget trees of the profile editor and the sign-out question, and wires them to their
 * components. A component is added to its node first, and Into then fills its references as the
 * children are made. The editor's avatar and frame choices are not built here: it receives two
 * templates that make one block per call, and the picker grids start empty.
 */
#include "engine/text/text.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/social/profile/edit_profile.hpp"
#include "game/social/profile/layouts.hpp"
#include "game/social/profile/logout_popup.hpp"
#include "game/social/profile/picture_loaders.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;
using Editor = Qor_EditProfilePopup;

// Five blocks of 150 take 750 of the picker's 820, which leaves 70 for the gaps, so a larger block
// needs a wider picker or fewer columns.
constexpr float PickerWidth = 820, PickerHeight = 560, BlockSize = 150;

/// One choice: its picture, a lock over it while it is closed, and a ring while it is chosen.
View SelectBlock(bool isAccount) {
    View view = View("Choice").Size(BlockSize);
    auto& block = view.Add<Qor_SelectBlock>();
    view.Children(Plate(look::Well()).Stretch(), Icon({}, BlockSize - 30).Into(block.img));
    // The loader sits on an overlay node of its own, above the built-in picture. Its NoPicture
    // deactivates the node it sits on, so a missing account picture removes this overlay and not
    // the whole choice.
    if (isAccount) {
        View account = View("AccountPicture").Stretch();
        auto& loader = account.Add<Qor_NewProfilePicScript>();
        block.newProfile = loader;
        view.Children(std::move(account).Children(Icon({}, BlockSize - 30).Hidden().Into(loader.imageToUpdate),
            Icon("noto/hourglass-not-done", 60).Hidden().Into(loader.Loader)));
    }
    // Later children lie over earlier ones, so the ring and the lock follow the pictures. The lock
    // part has its own image in lockedImage, dimmed by the shade, with the lock icon on top.
    view.Children(Plate(look::Ring(Tone::Teal, 12)).Stretch().Hidden().Into(block.select),
        View("Locked")
            .Stretch()
            .Hidden()
            .Into(block.locked)
            .Children(Icon({}, BlockSize - 30).Into(block.lockedImage),
                Plate(kit::color::Shade.WithAlpha(0.55f)).Stretch(), Icon("noto/locked", 70)));
    return Tappable(std::move(view), Call(block, &Qor_SelectBlock::OnClick)).Named("Choice");
}

View Picker(Ref<Node>& content, Ref<ScrollView>& scroller, Ref<Node>& page, const char* name) {
    View grid = Grid(5, {.gap = Gap::Small}).Into(content);
    View scroll = Scroller(std::move(grid)).Size(PickerWidth, PickerHeight);
    // Taken before scroll is moved into the page, since a moved-from view can't be relied on for
    // its node.
    scroller = scroll.GetNode().Get<ScrollView>();
    return View(name).Size(PickerWidth, PickerHeight).Into(page).Children(std::move(scroll));
}

View Preview(Editor& popup) {
    View preview = View("Preview").Size(230).Children(
        Plate(look::Well()).Stretch(), Icon(TeamModule().AvtarSpritePicList[1], 170).Into(popup.profileImg));
    // Both this node and the image inside it start hidden. The setter's ShowPicture activates the
    // image alone, so this node must be activated too before an account picture can be seen.
    View account = View("AccountPreview").Stretch().Hidden();
    auto& setter = account.Add<Qor_ProfilePictureSetter>();
    popup.newProfile = setter;
    return std::move(preview).Children(std::move(account).Children(Icon({}, 170).Hidden().Into(setter.imageToUpdate)),
        Plate(TeamModule().AvtarFrameList[0]).Stretch().Into(popup.FrameImg));
}

/// The player's country, as the shop and the records know it.
View Country() {
    View label = Label("", type::Body(), Place::Left).Size(PickerWidth - 200, 70);
    auto& country = label.Add<Qor_SetCurrentCountry>();
    country.plainText = label.GetNode().Get<Text>();
    return Row({.gap = Gap::Small}, Icon("noto/globe-showing-europe-africa", 64), std::move(label));
}

View Fields(Editor& popup) {
    // The handlers keep the chosen position, not the label, so the order matters: Female, third in
    // the list, gives genderIndex 2, in step with Qor_Gender, and Pisces gives zodiacSignIndex 12.
    // Position 0 means no answer in both.
    const std::vector<std::string> genders = {"Not Given", "Male", "Female"};
    const std::vector<std::string> signs = {"Not Given", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
        "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    View gender = DropdownButton(genders).Named("Gender").Size(400, 100).Into(popup.genderDropDown);
    View zodiac = DropdownButton(signs).Named("Zodiac").Size(400, 100).Into(popup.zodiacSignDropDown);
    // Must follow the two lines above, where Into fills the dropdown references.
    popup.genderDropDown->onValueChanged.Add(popup, &Editor::OnGenderDropdownValueChanged);
    popup.zodiacSignDropDown->onValueChanged.Add(popup, &Editor::OnZodiacDropdownValueChanged);
    return Column({.gap = Gap::Small},
        Row({.gap = Gap::Medium}, Preview(popup),
            Column({.gap = Gap::Small},
                InputField("Your name", Editor::NameLimit).Named("ProfileName").Size(570, 100).Into(popup.EditName),
                InputField("Your slogan").Named("ProfileSlogan").Size(570, 100).Into(popup.EditSlogan))),
        Row({.gap = Gap::Small}, std::move(gender), std::move(zodiac)), Country());
}

}  // namespace

View EditProfileLayout() {
    View root("EditProfile");
    auto& popup = root.Add<Editor>();
    popup.avatarBlockTemplate = [] { return SelectBlock(true); };
    popup.frameBlockTemplate = [] { return SelectBlock(false); };
    View tabs = Tabs({"Avatars", "Frames"}).Width(PickerWidth).Named("ProfileTabs").Into(popup.pageTabs);
    // Page 0 holds the avatars and page 1 the frames. The listener reads the page references when
    // a tab is selected, not now, because the pickers that fill them are built further down.
    popup.pageTabs->onSelected.Add(popup, [&popup](int page) {
        popup.ProfileBlock->SetActive(page == 0);
        popup.FrameBlock->SetActive(page != 0);
    });
    // The frame page starts hidden to match the first tab. The loading panel comes after both
    // pages, so it covers whichever is active.
    View pickers =
        View("Pickers")
            .Size(PickerWidth, PickerHeight)
            .Children(Picker(popup.ProfileContent, popup.ProfileScrollview, popup.ProfileBlock, "AvatarPage"),
                Picker(popup.FrameContent, popup.FrameScrollview, popup.FrameBlock, "FramePage").Hidden(),
                Plate(look::Card())
                    .Stretch()
                    .Hidden()
                    .Into(popup.loadingPanel)
                    .Children(Icon("noto/hourglass-not-done", 160)));
    View body = Dialog("Edit Profile", {.onClose = Call(popup, &Editor::CloseClick), .tone = Tone::Blue}, Fields(popup),
        std::move(tabs), std::move(pickers),
        kit::Button("Save",
            {.size = {360, 130}, .icon = "noto/check-mark-button", .onClick = Call(popup, &Editor::SaveChangesClick)})
            .Named("SaveProfile"));
    return RoutedPopup(SelectPopup::Qor_EditProfilePopup, std::move(root), std::move(body));
}

// Closing the dialog and answering No both run NoClick; only Yes signs out.
View LogoutPopupLayout() {
    View root("Logout");
    auto& popup = root.Add<Qor_ExitPopup>();
    View body = Dialog("Logout",
        {.onClose = Call(popup, &Qor_ExitPopup::NoClick), .tone = Tone::Red, .picture = "noto/door", .width = 760},
        Label("Do you want to Logout?", type::Heading(), Place::Center).Size(640, 120),
        Row({.gap = Gap::Medium},
            kit::Button(
                "Yes", {.tone = Tone::Red, .size = {300, 130}, .onClick = Call(popup, &Qor_ExitPopup::LogOutClick)})
                .Named("LogoutYes"),
            kit::Button("No", {.size = {300, 130}, .onClick = Call(popup, &Qor_ExitPopup::NoClick)})
                .Named("LogoutNo")));
    return RoutedPopup(SelectPopup::Qor_ExitPopup, std::move(root), std::move(body));
}

}  // namespace dm
