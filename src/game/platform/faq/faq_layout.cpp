/*
 * Builds the help screen and the two templates that fill it, a topic card and a question card.
 * Topics and questions are two pages in one clipped area, and an animator on that area slides one
 * out while the other comes in. The builders also add the controller components and store node
 * references in them, so the panel code depends on the wiring done here.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/platform/faq/faq_panel.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/links.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using Panel = Qor_FAQPanelController;

constexpr float SlideTime = 0.25f, SlideLength = 1500;

/// One page slides out to the side `away`, and the other in from the opposite one.
AnimationClip Slide(std::string name, Ref<Node> leaving, Ref<Node> coming, float away) {
    // With away = -1500 the leaving page moves from 0 to -1500 while the coming one moves from
    // 1500 to 0. The extra key at 0.9 of the time holds the leaving page shown until 0.225 s, and
    // the last key hides it once it is out.
    return {.name = std::move(name),
        .tracks = {{leaving, Property::X, Curve{{0, 0}, {SlideTime, away}}},
            {leaving, Property::Shown, Curve{{0, 1}, {SlideTime * 0.9f, 1}, {SlideTime, 0}}},
            {coming, Property::X, Curve{{0, -away}, {SlideTime, 0}}}, {coming, Property::Shown, Curve{{0, 1}}}}};
}

View Topics(Panel& panel) {
    // The inner column stays empty here; the panel's Start() fills it through SelectionContent.
    // Without a support address the button and its caption are hidden together.
    return kit::Scroller(kit::Column({.gap = kit::Gap::Medium}, kit::Column({}).Into(panel.SelectionContent),
        kit::Column({},
            kit::Button("Live Support",
                {kit::Tone::Blue, {620, 140}, "noto/speech-balloon", Call(panel, &Panel::ClickOnSupportButton)}),
            kit::Label("", kit::type::Caption()).Into(panel.supportLinkText))
            .Hidden(SettingPanelLinks::LiveSupportLink().empty())));
}

View Questions(Panel& panel) {
    constexpr float HeadHeight = 130;
    View view("Questions");
    auto& field = view.Add<Qor_FAQFieldView>();
    panel.fAQFieldView = field;
    // The back button has to start hidden: TryClosePanel() reads its active state to tell whether
    // a topic is open.
    return view.Children(
        kit::Label("", kit::type::Heading(64)).DockTop(HeadHeight).StretchX(140, 140).Into(field.headerText),
        kit::IconButton("Back", "noto/backhand-index-pointing-left", Call(panel, &Panel::ClickedOnBackButton))
            .Pin(Place::TopLeft)
            .Hidden()
            .Into(panel.backButton),
        kit::Scroller(kit::Column({}).Into(field.content)).Stretch({0, HeadHeight + kit::Gap::Small, 0, 0}));
}

}  // namespace

View FaqLayout() {
    View root = View("Help").Stretch();
    Panel& panel = root.Add<Panel>();
    panel.select_Sprite = kit::look::Card(kit::Tone::Teal);
    panel.unselect_Sprite = kit::look::Card();
    panel.sprites = {"noto/magnifying-glass-tilted-left", "noto/joystick", "noto/light-bulb", "noto/coin",
        "noto/trophy", "noto/cloud"};

    Ref<Node> topics, questions;
    // Into() has to fill both references before the clips below take them as the targets of their
    // tracks.
    View pages = View("Pages").With<ClipMask>().Children(
        Topics(panel).Stretch().Into(topics), Questions(panel).Stretch().Hidden().Into(questions));
    panel.panelAnimator = pages.Add<Animator>();
    // Unscaled time lets the slides run while game time is slowed or stopped.
    panel.panelAnimator->unscaledTime = true;
    panel.panelAnimator->clips = {Slide(Panel::Animation_moveIn, topics, questions, -SlideLength),
        Slide(Panel::Animation_InfoGoOut, questions, topics, SlideLength)};

    // The controller sits on the root and shows or hides the screen below it, so it stays
    // reachable through its instance while the screen is closed.
    return root.Children(kit::FullScreen("Help And Support",
        {.onClose = Call(panel, &Panel::TryClosePanel), .tone = kit::Tone::Teal, .picture = "noto/ring-buoy"},
        std::move(pages))
            .Into(panel.panel));
}

View FaqTopicLayout() {
    View view = kit::Card().Named("Topic");
    auto& button = view.Add<Qor_FAQSelectionButton>();
    // The same colour as the label starts with, so a button that was unselected looks like one not
    // yet chosen.
    button.defaultColor = kit::type::Heading().color;
    button.selectColor = kit::ShadesOf(kit::Tone::Teal).ink;
    return kit::Tappable(
        view.Into(button.baseImage)
            .Children(kit::Icon({}, 130).Into(button.Icon),
                kit::Label("", kit::type::Heading(), Place::Left).Flex().Into(button.text), kit::Icon("kit/arrow", 56)),
        Call(button, &Qor_FAQSelectionButton::OnButton_Clicked));
}

// The tap goes to the caller and not to the section, since opening one question has to close
// another, and only the list knows which is open.
View FaqQuestionLayout(Action onClick) {
    View view = kit::Column({.padding = {kit::Gap::Large, kit::Gap::Medium, kit::Gap::Large, 36}})
                    .Named("Question")
                    .With<Image>(kit::look::Card());
    auto& section = view.Add<Qor_FAQFieldSection>();
    return kit::Tappable(
        view.Children(kit::Row({}, kit::Label("", kit::type::Heading(48), Place::Left).Flex().Into(section.defination),
                          kit::Icon("kit/arrow", 56).Into(section.arrowImage)),
            kit::Label("", kit::type::Body(42), Place::Left).Hidden().Into(section.answer)),
        std::move(onClick));
}

}  // namespace dm
