/*
 * Builds the language popup: a row for each language of the panel's own collection, which a tap
 * marks, and an OK button that applies the marked one.
 */
#include "game/platform/language/language_panel.hpp"
#include "game/platform/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View LanguagePanelLayout() {
    using Panel = Qor_MulltiLanguagePanel;
    View root = View("Languages").Stretch();
    Panel& panel = root.Add<Panel>();
    panel.SelectedSprite = kit::look::Card(kit::Tone::Green);
    panel.UnSlectedSprite = kit::look::Card();

    // Rows are made in LanguageList order and append to `buttons` and `ticks`. The panel matches
    // the three by index, so they must stay in step.
    const auto choice = [&](const Qor_Language& language) {
        View name = kit::Label("", kit::type::Heading(64)).Stretch();
        // Set as plain text, not as a term, since a language is named in itself.
        name.GetNode().Get<Text>()->SetText(language.Name);
        return kit::Tappable(
            kit::Plate(Sprite())
                .Named(std::to_string(language.Id))
                .Height(140)
                .Into(panel.buttons)
                .Children(
                    name, kit::Icon("noto/check-mark-button", 84).Anchor(Place::Right, {-84, 4}).Into(panel.ticks)),
            Call(panel, &Panel::CheckForCurrentSelectedButton, language.Id));
    };
    return root.Children(kit::Popup("Language",
        {.onClose = Call(panel, &Panel::CloseMultiLanguagePanel), .picture = "noto/globe-showing-europe-africa"},
        kit::Column({}, Each(panel._languageCollection.LanguageList, choice)),
        kit::Button("OK", {.onClick = Call(panel, &Panel::OkayBtnClicked)}))
            .Into(panel.Panel));
}

}  // namespace dm
