/*
 * Builds the testers' popup from three sections: tweens, texts and records, and sign-ins. The
 * section builders add a test component to the popup's root and wire their buttons to it, while
 * `Into` fills the references through which the components reach their target, markers, caption
 * and input field. The lab component on the same root closes the popup through `detector`.
 */
#include "engine/text/text.hpp"
#include "engine/ui/text_field.hpp"
#include "game/platform/lab/lab.hpp"
#include "game/platform/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

// Three Small buttons take 750 of a row's width and two Half ones 760, before gaps.
constexpr Vec2 Small{250, 116}, Half{380, 116};

View Heading(const char* term) {
    return kit::Label(term, kit::type::Heading(), Place::Left).Height(76);
}

View Tweens(View& root) {
    View stage = View("Stage").Height(300);
    auto& animation = root.Add<Qor_AnimationTest>();
    // A tap on the target plays the three in turn.
    View target = kit::Tappable(kit::Icon("noto/croissant", 180), Call(animation, &Qor_AnimationTest::PlayNext))
                      .Named("Tween Target")
                      .Into(animation.targetTransform);
    // Sits on the target itself, so PlayPath moves the same node that the other tweens scale and
    // turn.
    auto& demo = target.Add<Qor_DemoScript>();
    // The markers and the target are children of one stage, as PlayPath needs: it converts the
    // markers' local positions through the target's parent.
    stage.Children(View("Start").Anchor(Place::Left, {120, 0}).Into(demo.startPosObj),
        View("Middle").Anchor(Place::Center).Into(demo.middlePosObj),
        View("End").Anchor(Place::Right, {-120, 0}).Into(demo.endPosObj), std::move(target));
    const auto play = [&](const char* term, Qor_AnimationTest::AnimName name) {
        // `animation` refers to the component, so capturing it by reference holds after this
        // function returns; `name` is a parameter and has to be copied.
        return kit::Button(term, {Tone::Blue, Small, {}, Guard(animation, [&animation, name] {
                                      animation.animationName = name;
                                      animation.PlayAnimation();
                                  })});
    };
    return kit::Column({}, Heading("Tweens"), std::move(stage),
        kit::Row({}, play("Punch", Qor_AnimationTest::AnimName::num1), play("Shake", Qor_AnimationTest::AnimName::num2),
            play("Custom", Qor_AnimationTest::AnimName::num3)),
        kit::Button("Path", {Tone::Blue, Small, {}, Call(demo, &Qor_DemoScript::PlayPath)}));
}

View Records(View& root) {
    auto& record = root.Add<Qor_ParseClassTest>();
    View text = kit::Label("", kit::type::Body()).Named("Rich Text").Height(90);
    // The label starts empty and gets its text in OnEnable, which uses `myText` unchecked, so the
    // reference must be set before the label is enabled.
    text.Add<Qor_TextTest>().myText = text.GetNode().Get<Text>();
    return kit::Column({}, Heading("Texts and Records"), std::move(text),
        kit::Row({},
            kit::Button("Save Record", {Tone::Teal, Half, {}, Call(record, &Qor_ParseClassTest::SaveDataInLocal)}),
            kit::Button("Read Record", {Tone::Teal, Half, {}, Call(record, &Qor_ParseClassTest::ReadDataOnLocal)})),
        kit::Label("", kit::type::Caption()).Named("Record").Height(130).Into(record.shown));
}

View SignIns(View& root) {
    using Test = Qor_TempTestFirebase;
    auto& test = root.Add<Test>();
    return kit::Column({}, Heading("Sign-in Ids"),
        kit::Row({}, kit::Button("Google", {Tone::Grey, Small, {}, Call(test, &Test::OnGmailClick)}),
            kit::Button("Google 2", {Tone::Grey, Small, {}, Call(test, &Test::OnGmail2Click)}),
            kit::Button("Facebook", {Tone::Grey, Small, {}, Call(test, &Test::OnFacebookClick)})),
        kit::Card(kit::Button("Print Ids", {Tone::Grey, Small, {}, Call(test, &Test::PrintAllLoggedInIds)}),
            kit::InputField("", 12).Named("Id Field").Flex().Into(test.IDToDelete),
            kit::Button("Delete", {Tone::Red, {200, 108}, {}, Call(test, &Test::DeleteID)})));
}

}  // namespace

View TestLabLayout() {
    View root = View("Test Lab").Stretch();
    auto& lab = root.Add<Qor_TestLab>();
    // Built ahead of the popup, so the components join the root in this order; as arguments of one
    // call, the order of the three would be unspecified.
    View tweens = Tweens(root), records = Records(root), signIns = SignIns(root);
    return root.Children(kit::Popup("Test Lab", {.onClose = Call(lab, &Qor_TestLab::ClosePanel), .tone = Tone::Grey},
        kit::Scroller(kit::Column({.gap = kit::Gap::Medium}, std::move(tweens), std::move(records), std::move(signIns)))
            .Height(1180))
            .Into(lab.detector));
}

}  // namespace dm
