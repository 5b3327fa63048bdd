/*
 * Builds the skins popup and the backdrop that wears the chosen skins. Each category gets a page
 * with one slot for each skin in the database. A slot's view holds the parts for all its states at
 * once and hands them to the slot component, which switches them on and off. The backdrop's images
 * start empty and get their pictures from appliers.
 */
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/skins/skins_popup.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/panels/backdrops.hpp"

namespace dm {
namespace {

using kit::Tone;
using Slot = Qor_ThemeChangerSkinSlot;
using Popup = Qor_ThemeChangerPopupController;

// Shared by the previews and the backdrop, so that a skin is fitted the same way in both: walls
// repeat as tiles, shelves cover their area.
View SkinImage(ThemeCategory category, Sprite sprite = {}) {
    return View(NameOf(category))
        .With<Image>(std::move(sprite), category == ThemeCategory::Wall ? Image::Fit::Tile : Image::Fit::Cover);
}

// The tick, level, price, ad button and "Use" label share one spot at the foot of the card. They
// rely on Refresh to show the one that fits.
View SlotView(ThemeCategory category, int index) {
    constexpr float FootHeight = 112;
    const Vec2 button(220, 96);
    View view = kit::Plate(kit::look::Card()).Named(Format("{0}_Theme_{1}", NameOf(category), index)).Size(252, 350);
    Slot& slot = view.Add<Slot>(category, index);
    const ThemeSkinData& skin = slot.Skin();
    // Keeps 126 units free under the picture. A foot button reaches 116, its height of 96 plus the
    // 20 it is raised, and so stays clear of it.
    const Insets picture{16, 16, 16, FootHeight + 14};
    const auto foot = [](View&& part) -> View { return part.Pin(Place::Bottom, {0, 20}); };

    // A tap on the card itself goes to OnButtonClicked, while the buy and ad buttons have actions
    // of their own.
    return kit::Tappable(std::move(view), Call(slot, &Slot::OnButtonClicked))
        .Children(
            View("Chosen")
                .Stretch()
                .With<Image>(kit::look::Card(Tone::Green))
                .Into(slot.selectionOutline)
                .Children(foot(kit::Plate(kit::look::Disc(Tone::Green)).Size(88)).Children(kit::Icon("kit/tick", 54))),
            SkinImage(category, skin.Preview()).Stretch(picture).With<ClipMask>(24.f),
            View("Locked")
                .Stretch()
                .Into(slot.lockedOverlay)
                .Children(kit::Plate(kit::color::Shade.WithAlpha(0.45f))
                              .Stretch(picture)
                              .With<ClipMask>(24.f)
                              .Children(kit::Icon("noto/locked", 110)),
                    foot(kit::Label("", kit::type::Heading(44)).Size(button)).Set<Text>([&](Text& text) {
                        text.SetTerm("Level {0}", {skin.unlockLevel});
                    })),
            foot(kit::Label("Use", kit::type::Heading(48)).Size(button)).Into(slot.useLabel),
            foot(
                kit::Button(ToText(skin.coinCost), {Tone::Green, button, "noto/coin", Call(slot, &Slot::OnBuyClicked)}))
                .Named("Buy")
                .Into(slot.buyButton),
            foot(kit::Button("Free", {Tone::Blue, button, "kit/ad", Call(slot, &Slot::OnWatchAdClicked)}))
                .Named("WatchAd")
                .Into(slot.watchAdButton));
}

View Page(ThemeCategory category) {
    const int count = static_cast<int>(Qor_ThemeChangerThemeDatabase::Count(category));
    // The position in the grid is also the skin's index in the database, by which the slot looks
    // up its skin and its purchase.
    return kit::Grid(3, {}, Repeat(count, [=](int index) { return SlotView(category, index); }));
}

}  // namespace

View BackdropLayout() {
    const auto dressed = [](ThemeCategory category) -> View {
        // With no shelf category given, the applier takes Triple and so shows the skin's general
        // picture.
        return SkinImage(category).With<Qor_ThemeChangerPlayAreaApplier>(category);
    };
    return kit::Layer("Backdrop", {SortingLayer::Background, 0})
        .Tagged(std::string(Qor_Photographer::Tag))
        .Children(dressed(ThemeCategory::Wall).Stretch(), dressed(ThemeCategory::Shelf).DockBottom(130));
}

View SkinsLayout() {
    View view = kit::Layer("Skins", kit::PopupSorting);
    Popup& popup = view.Add<Popup>();
    // The tabs must stand in the order of ThemeCategory. SetTheme receives the tab's number and
    // shows the page of the same number, so swapped names would open the wrong page.
    View tabs = kit::Tabs({"Wall", "Shelf"});
    tabs.GetNode().Get<kit::TabStrip>()->onSelected.Add(popup, &Popup::SetTheme);
    return view.Children(kit::Popup("Themes", {.onClose = Call(popup, &Popup::HidePopup), .tone = Tone::Purple},
        kit::Pill("noto/coin").Into(popup.coins), tabs,
        Each(AllValues<ThemeCategory>(), [&](ThemeCategory category) -> View {
            return Page(category).Into(popup.pages);
        })).Into(popup.detector));
}

}  // namespace dm
