/*
 * Assembles the controls that players tap, drag or type into. `Pressable` gives a view its button,
 * hit area and press animation, and `Tappable` adds the tap sound on top. The richer controls
 * attach a component first and then use `Into` to hand it the nodes it drives, so those fields are
 * filled while the tree is being built. From then on, changes reach the picture through the
 * component's events.
 */
#include "game/ui/kit/controls.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/audio_names.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/controls/tap_sound.hpp"
#include "game/ui/fitting/followers.hpp"

namespace dm::kit {
namespace {

constexpr float PressedScale = 0.93f;
constexpr const char* CaptionName = "Caption";
/// The face of a raised button is above its lip, and so is its middle.
constexpr Insets FaceMargins{20, 6, 20, 18};

// Shrinks a button while it is held and springs it back on release, always relative to the scale
// it had at rest: one resting at 1.2 goes to 1.116 and returns to 1.2. It also turns the button
// grey while it is not interactable.
class PressFeedback : public Component {
public:
    explicit PressFeedback(dm::Button& button) {
        button.onPressedChanged.Add(*this, &PressFeedback::Dip);
        button.onInteractableChanged.Add(*this, [this](bool interactable) {
            GetNode().GetOrAdd<CanvasGroup>().material = interactable ? Material() : Material::Grey();
        });
    }

private:
    // The rest scale is measured only when no motion of its own is under way. A second press
    // during the spring back, say at 0.96, would otherwise make 0.96 the new rest, and the button
    // would shrink a little with every quick tap.
    void Dip(bool pressed) {
        // A button that something else is scaling is left to that, or it would come to rest at a size in between.
        if (pressed && !motion_)
            restScale_ = tween::IsTweening(GetNode()) ? std::nullopt : std::optional(GetNode().Scale());
        // A press that was left to another animation has no rest scale, so its release is skipped
        // as well.
        if (!restScale_) return;
        motion_.Kill();
        motion_ = pressed ? tween::Scale(GetNode(), *restScale_ * PressedScale, 0.06f)
                          : tween::Scale(GetNode(), *restScale_, 0.18f).Eased(Ease::OutBack, 3);
        // Unscaled time keeps the feedback moving while the game's time is slowed or stopped.
        motion_.Unscaled();
    }

    std::optional<Vec2> restScale_;
    Tween motion_;
};

Sprite Knob() {
    return Shape{.radius = Shape::Round,
        .fill = Color::White(),
        .fillBottom = color::Parchment,
        .border = color::Bark,
        .borderWidth = 4,
        .shadow = 5};
}

/// Takes the press of a button and shows it, with no sound.
View Pressable(View&& view, Action onClick = {}) {
    // A view that already has a button keeps it, and the action is added to that one.
    dm::Button& button = view.GetNode().GetOrAdd<dm::Button>();
    view.Add<HitArea>(Vec2(TouchSize));
    view.Add<PressFeedback>(button);
    if (onClick) button.onClick.Add(button, std::move(onClick));
    return std::move(view);
}

}  // namespace

View Tappable(View&& view, Action onClick) {
    return Pressable(std::move(view), std::move(onClick)).With<Qor_TapSoundScript>();
}

View Button(std::string term, const ButtonStyle& style) {
    // The margins are 6 above and 18 below, which centres the icon and label 6 above the middle of
    // the whole plate, on the raised face.
    View face = Row({.gap = Gap::Small}).Stretch(FaceMargins);
    if (style.icon) face.Append(Icon(style.icon, style.size.y * 0.6f));
    // The text grows with the button up to a limit: a height of 160 gives 73.6, while 300 would
    // give 138 and is held to 104.
    face.Append(
        Label(term, type::Outlined(std::min(style.size.y * 0.46f, 104.f), style.tone)).Set<Text>([](Text& text) {
            text.SetWrapping(false);
        }));
    // `term` was copied into the label because it also names the node here. A button with only an
    // icon has an empty term and is named "Button".
    return Tappable(
        Plate(look::Button(style.tone)).Named(term.empty() ? "Button" : term).Size(style.size).Children(face),
        style.onClick);
}

// The plate is 8 taller than it is wide, and the icon sits 5 above its middle to leave room for
// the lip. A size of 100 gives a plate of 100 by 108 with an icon of 68.
View IconButton(std::string name, Sprite icon, Action onClick, Tone tone, float size) {
    return Tappable(Plate(look::Button(tone))
                        .Named(std::move(name))
                        .Size(size, size + 8)
                        .Children(Icon(std::move(icon), size * 0.68f).At(0, 5)),
        std::move(onClick));
}

View ArrowButton(std::string name, float heading, Action onClick) {
    View button = IconButton(std::move(name), "kit/arrow", std::move(onClick), Tone::Gold);
    // Child 0 is the icon, the one child that `IconButton` adds. Turning it alone keeps the
    // button's lip at the bottom; a child placed before it would be turned instead.
    button.GetNode().Child(0).SetRotation(heading);
    return button;
}

View CloseButton(Action onClick) {
    return Tappable(
        Plate(look::RoundButton(Tone::Red)).Named("Close").Size(112, 122).Children(Icon("kit/cross", 64).At(0, 5)),
        std::move(onClick));
}

View SideButton(std::string caption, Sprite icon, Action onClick) {
    const Sprite medallion = Shape{.radius = Shape::Round,
        .fill = color::Cream,
        .border = ShadesOf(Tone::Gold).base,
        .borderWidth = 9,
        .shadow = 6};
    // The caption's pill keeps within the button, so that side buttons in a row leave each other's captions alone.
    constexpr Vec2 Size{156, 180};
    View button = Tappable(View(caption).Size(Size), std::move(onClick));
    // The press animation from `Tappable` scales the whole button, while this effect is handed the
    // medallion alone.
    auto& squash = button.Add<Qor_NewButtonClickEffectScript>();
    squash.ChoosenClickEffectType = Qor_NewButtonClickEffectScript::ClickEffectType::ClickEffect1;
    return button.Children(Plate(medallion)
                               .Size(152)
                               .Pin(Place::Top)
                               .Into(squash.AnimatableObject)
                               .Children(Icon(std::move(icon), 104).At(0, 4)),
        Column({.padding = Insets::Symmetric(8, 4)}, Label(caption, type::Small().Sized(SideCaptionSize)))
            .With<Image>(look::DarkPill())
            .Named(CaptionName)
            .Width(Size.x)
            .Pin(Place::Bottom));
}

// Finds the pill by the name that `SideButton` gives it, so both must use `CaptionName`. Its
// height is kept, and a node without a caption is left as it is.
void WidenCaption(Node& sideButton, float width) {
    if (const Ref<Node> caption = sideButton.Find(CaptionName)) caption->SetSize({width, caption->Size().y});
}

View Switch(std::string name) {
    // At either end the knob's edge is 46 + 38 = 84 from the middle, 6 inside the track's half
    // width of 90.
    constexpr float Travel = 46;
    Ref<Node> knob;
    Ref<Image> track;
    View view = Plate(look::BarFill(Tone::Grey))
                    .Named(std::move(name))
                    .Size(180, 88)
                    .Into(track)
                    .Children(Plate(Knob()).Size(76).At(-Travel, 0).Into(knob));
    // The switch is built in its off state, grey with the knob on the left, and this handler
    // redraws it at each change.
    view.Add<Toggle>().onShownChanged.Add(*knob, [knob, track](bool on) {
        track->sprite = look::BarFill(on ? Tone::Green : Tone::Grey);
        // A quick second flip would otherwise leave two glides pulling the knob in opposite
        // directions.
        tween::Kill(*knob);
        tween::MoveLocalX(knob, on ? Travel : -Travel, 0.12f).Unscaled();
    });
    return Tappable(std::move(view));
}

View SwitchRow(const char* term, Sprite icon, Ref<Toggle>& toggle, Action onChange) {
    View picture = Icon(std::move(icon), 96);
    auto& view = picture.Add<Qor_SoundButtonComponent>();
    picture.Append(Plate(ShadesOf(Tone::Red).base).Size(112, 12).Rotated(-45).Into(view.lineObject));
    // `Into` fills `toggle` here, so the lines below, which read it, cannot move above this one.
    View row = Card(std::move(picture), Label(term, type::Heading(), Place::Left).Flex(), Switch(term).Into(toggle));
    // The events report only later changes, so the picture is given the starting state by hand.
    view.Init(toggle->IsOn());
    toggle->onShownChanged.Add(view, &Qor_SoundButtonComponent::Init);
    toggle->onValueChanged.Add(*toggle, std::move(onChange));
    return row;
}

// The hit area is wider than the bar by half of `TouchSize` on each side, so that the knob can
// still be caught when it stands at an end.
View SliderBar(float width) {
    View view =
        Plate(look::BarTrack()).Named("Slider").Size(width, 44).With<HitArea>(Vec2(width + TouchSize, TouchSize));
    Slider& slider = view.Add<Slider>();
    View fill = Plate(look::BarFill(Tone::Green)).Named("Fill").Stretch();
    // The fill is built at full stretch; its follower takes the slider to size it by.
    fill.Add<Qor_SizeDeltaFollower>().targetSlider = slider;
    return view.Children(
        View("Fill Area").Stretch(4).Children(std::move(fill)), Plate(Knob()).Size(76).Into(slider.handle));
}

View InputField(std::string placeholder, int characterLimit) {
    constexpr Insets Margins = Insets::Symmetric(Gap::Large, 0);
    View view = Plate(look::Pill()).Named(placeholder).Height(108).With<HitArea>();
    TextField& field = view.Add<TextField>();
    field.characterLimit = characterLimit;
    // The placeholder and the typed text have the same margins and alignment, so typing starts
    // where the placeholder did. The caret is a child of the typed text and starts hidden.
    return view.Children(
        Label(placeholder, type::Caption().Sized(44), Place::Left).Stretch(Margins).Into(field.placeholder),
        Label("", type::Body(), Place::Left)
            .Stretch(Margins)
            .Into(field.label)
            .Children(Plate(color::Cocoa).Size(4, 56).Hidden().Into(field.caret)));
}

View DropdownButton(std::vector<std::string> options) {
    View view = Plate(look::Pill()).Named("Dropdown").Size(480, 108);
    Dropdown& dropdown = view.Add<Dropdown>();
    dropdown.options = std::move(options);
    dropdown.makeRow = [](const std::string& option) { return Tappable(Label(option).Height(TouchSize)); };
    // `Pressable` is used instead of `Tappable` because it brings no tap sound; `DropdownClick` is
    // added at the end. The list hangs its top edge from the button's bottom edge at the button's
    // width, and the same node serves as both `list` and `rows`.
    return Pressable(view.Children(Label("").Stretch({Gap::Large, 0, 100, 0}).Into(dropdown.caption),
                         Icon("kit/arrow", 48).Rotated(-90).Anchor(Place::Right, {-60, 0}),
                         Column({.gap = 0, .padding = Insets::All(Gap::Small)})
                             .Anchor(Place::Bottom)
                             .Pivot(Place::Top)
                             .StretchX()
                             .Hidden()
                             .With<Canvas>()
                             .With<Qor_FixDropDown>()
                             .With<Image>(look::Bubble())
                             .Into(dropdown.list)
                             .Into(dropdown.rows)))
        .With<DropdownClick>();
}

// The index is stored and painted before the event fires, so listeners find the strip already up
// to date. Choosing the selected tab again fires the event again.
void TabStrip::Select(int index) {
    selected_ = index;
    Paint();
    onSelected(index);
}

void TabStrip::Paint() {
    // With no valid selection, the tabs keep the looks they have.
    if (selected_ < 0 || selected_ >= std::ssize(tabs)) return;
    // Two parts share the work: `looks` holds the plates of all the tabs, and each tab's own
    // updater holds its label and glow.
    looks->OnSelection(looks->AllSelectionButtons[selected_].ButtonUnSelected);
    for (int i = 0; i < std::ssize(tabs); ++i) i == selected_ ? tabs[i]->SelectView() : tabs[i]->UnSelectedView();
}

View Tabs(const std::vector<std::string>& terms) {
    View view = Row({.gap = Gap::Tiny}).Named("Tabs").Height(112);
    TabStrip& strip = view.Add<TabStrip>();
    strip.looks = view.Add<Qor_ButtonTab>();
    // `tabs` and `AllSelectionButtons` each gain one entry per term, in the same order, which lets
    // `Paint` use one index for both. Every tab starts with its unselected plate showing, so the
    // strip has no highlighted tab until one is selected.
    return view.Children(Repeat(static_cast<int>(terms.size()), [&](int index) {
        // This reference is used only within this pass, as adding the next entry may move the
        // earlier ones.
        Qor_ButtonTab::ButtonSelectionHolder& looks = strip.looks->AllSelectionButtons.emplace_back();
        View tab = Tappable(View(terms[index]).Flex(), Call(strip, &TabStrip::Select, index));
        auto& face = tab.Add<Qor_BtnViewUpdater>();
        face.c_button = tab.GetNode().Get<dm::Button>();
        face.selectedMat = type::Strong(Tone::Gold);
        face.unSelectedMat = type::Strong();
        strip.tabs.emplace_back(face);
        return tab.Children(Plate(look::Glow()).Stretch(-24).Hidden().Into(face.ButtonSelectedRay),
            Plate(look::Plate(Tone::Brown, 44)).Stretch().Into(looks.ButtonUnSelected),
            Plate(look::Button(Tone::Gold)).Stretch().Hidden().Into(looks.ButtonSelected),
            Label(terms[index], type::Strong()).Stretch(FaceMargins).Into(face.buttonText));
    }));
}

}  // namespace dm::kit
