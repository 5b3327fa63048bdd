/*
 * Builds the view trees of the sign-in, account and clock popups and ties their widgets to the
 * components that run them. Each builder makes a root, adds the component to it, then lays out the
 * widgets: `Into` hands a widget to a field of the component, and `Call` binds a tap to one of its
 * methods. Four builders share the dialog frame of `AccountPopup`; the invitation is a panel at
 * the bottom of the screen with a layer of its own.
 */
#include "game/backend/layouts.hpp"

#include "game/backend/account/account_panels.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

/// Above the popups of the features that ask for an account.
constexpr Sorting AccountSorting{SortingLayer::superLayer, 200};
constexpr Vec2 WideButton{760, 150};

// Puts a dialog on an overlay with the account sorting. `onBack` is separate from the style's
// `onClose`, so a popup can answer the back action without having a close action. Each content
// view is moved from, even one passed as a named variable, so the caller must not use it
// afterwards.
template <class... Views>
View AccountPopup(const std::string& title, const kit::FrameStyle& style, Action onBack, Views&&... content) {
    return kit::Overlay(title, {.onBack = std::move(onBack), .sorting = AccountSorting},
        kit::Dialog(title, style, std::move(content)...));
}

}  // namespace

View LoginPopupLayout() {
    using Popup = Qor_CommonLoginPopup;
    View root("LoginPopup");
    // The component has to exist before the widgets, since the calls and the `Into` targets below
    // refer to it.
    auto& popup = root.Add<Popup>();
    const Action close = Call(popup, &Popup::HidePanel);
    // The message starts empty and is reached through `popup.message`. Each button is bound twice,
    // once as the button and once as its text. The last `Into` belongs to the whole popup, not to
    // the Apple button.
    return root.Children(AccountPopup("Save Progress", {.onClose = close, .picture = "noto/locked-with-key"}, close,
        kit::Label("").Into(popup.message),
        kit::Button("Sign in with Google", {Tone::Blue, WideButton, {}, Call(popup, &Popup::GoogleLoginBtnClick)})
            .Into(popup.googleloginBtn)
            .Into(popup.googleLoginText),
        kit::Button(
            "Sign In with Apple ID", {Tone::Brown, WideButton, {}, Call(popup, &Popup::SignInWithAppleButtonPressed)})
            .Into(popup.iosloginBtn)
            .Into(popup.iosLoginText))
            .Into(popup.detector));
}

// No close action is given here: both the back action and the OK button run `OnClick`, so the
// popup is left through the same handler either way.
View SignInSuccessLayout() {
    View root("SignInSuccess");
    auto& popup = root.Add<Qor_SignInSuccessPopup>();
    const Action confirm = Call(popup, &Qor_SignInSuccessPopup::OnClick);
    return root.Children(AccountPopup("Signed In!", {.tone = Tone::Green, .picture = "noto/party-popper"}, confirm,
        kit::Label("Your progress is saved. Sign in on any device to carry on there."),
        kit::Button("OK", {.onClick = confirm}))
            .Into(popup.detector));
}

View MultipleSessionLayout() {
    using Popup = Qor_MultipleSessionPopupUI;
    View root("MultipleSession");
    auto& popup = root.Add<Popup>();
    const Action close = Call(popup, &Popup::Close);
    // Both messages are built, and each has its own field, so that the component can tell them
    // apart. OK and close run different methods.
    View view = AccountPopup("Account In Use", {.onClose = close, .picture = "noto/mobile-phone"}, close,
        kit::Label("Your account is being used on another device.").Into(popup.logoutNotAllowedText),
        kit::Label("Your account is being used on another device. Carry on here instead?")
            .Into(popup.logoutAllowedText),
        kit::Button("OK", {.onClick = Call(popup, &Popup::OnButtonClick_OK)}));
    // The close button is made inside the dialog, so it can only be picked up by its node name.
    // The string must match the name the kit gives that node.
    popup.closeButton = view.GetNode().Find("Close");
    return root.Children(view.Into(popup.detector));
}

View SignInInvitationLayout() {
    using Panel = Qor_SignInWithGoogleLevelPanel;
    View root = kit::Layer("SignInInvitation", {SortingLayer::UI, 90});
    auto& panel = root.Add<Panel>();
    // As low as the tab bar, so that the play button above it stays whole; the page above is dimmed, and a tap on
    // it closes the panel.
    View shield = kit::Shield(kit::color::Shade.WithAlpha(0.5f)).Stretch({-2000, -5000, -2000, 0});
    shield.Add<dm::Button>().onClick.Add(panel, &Panel::ClosePanel);
    // The component sits on the root and only this child starts hidden, so the component can bring
    // it up through `panel.Panel`. The shield is a child of the panel too, so the dimming comes
    // and goes with it.
    return root.Children(View("Panel")
            .Size(1000, 260)
            .Pin(Place::Bottom)
            .Hidden()
            .Into(panel.Panel)
            .Children(std::move(shield),
                kit::Plate(kit::look::Frame())
                    .Stretch({0, 20, 0, 20})
                    .With<HitArea>()
                    .Children(kit::Icon("noto/locked-with-key", 150).Anchor(Place::Left, {110, 0}),
                        kit::Label("Don't lose your progress!", kit::type::Heading(44)).Size(380, 130).At(-90, 0),
                        kit::Button("Sign In", {.tone = Tone::Blue,
                                                   .size = {300, 120},
                                                   .onClick = Call(panel, &Panel::OnSignInButtonClick)})
                            .At(250, -10),
                        kit::CloseButton(Call(panel, &Panel::ClosePanel)).Anchor(Place::TopRight, {-30, -10}))));
}

// The dialog and the hourglass layer are siblings under the root, each with its own field, so one
// can show while the other is hidden. The two caption lines start empty and get their text when
// the popup opens.
View ClockPopupLayout() {
    using Popup = Qor_TimeMismatchPopUpUI;
    View root("ClockPopup");
    auto& popup = root.Add<Popup>();
    const Action close = Call(popup, &Popup::OnClosePopUpCompletely);
    return root.Children(AccountPopup("Check Your Clock", {.onClose = close, .picture = "noto/alarm-clock"}, close,
                             kit::Label("Your device's date and time look wrong. Please set them to automatic."),
                             kit::Label("", kit::type::Caption()).Into(popup.serverTimeText),
                             kit::Label("", kit::type::Caption()).Into(popup.deviceTimeText),
                             kit::Button("OK", {.onClick = Call(popup, &Popup::OnButtonClick_Ok)}))
                             .Into(popup.popUpDetector),
        kit::Layer("Checking", AccountSorting)
            .Hidden()
            .Into(popup.loadingDetectorObject)
            .Children(kit::Spinning(kit::Icon("noto/hourglass-not-done", 200), 2)));
}

}  // namespace dm
