/*
 * Drives popups, toasts, notices, the popup router and the level start sequence through simulated
 * frames, and checks what ends up visible and which taps get through. The base fixture builds a
 * scene with one canvas controller and the shared UI; the others add a store or a router with two
 * popups on top of it. A test flips a switch, lets seconds pass, then reads scales, active flags
 * or tap counters. Input blocking and toasts are reached through statics, so their state carries
 * over between the steps of a test. The waits are part of what is tested: many expectations hold
 * only between two moments of an animation.
 */
#include "engine/render/draw_order.hpp"
#include "engine/text/text.hpp"
#include "game/home/panels/install.hpp"
#include "game/home/panels/notices.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/install.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/panels/notices.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/store/key_value_store.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

class PopupsTest : public UiTest {
protected:
    // The blocker's reference is filled while the scene is still being put together, so the
    // controller already has it when Show brings the scene up. It starts hidden, which leaves
    // input open until a test blocks it.
    PopupsTest() {
        View scene("Scene");
        auto& controller = scene.Add<Qor_UICanvasController>();
        InstallSharedUi(scene.GetNode());
        Show(scene.Children(View().Hidden().Into(controller.InputBlocker)));
    }

    /// One that the back key closes.
    Qor_PopOnOffHelper& AddPopup(PopUpAnimationType animation = PopUpAnimationType::DEFAULT) {
        auto& detector =
            *Show(kit::Overlay("Test", {.animation = animation}, Counter(clicks))).GetInChildren<Qor_PopOnOffHelper>();
        // The back key asks for a close through this callback, and switching the popup off is the
        // whole answer here. It captures the detector by reference and is held by that same
        // detector, so it must not be copied to anything that lives longer.
        detector.OnTryClose = [&detector] { detector.SetActive(false); };
        return detector;
    }

    void PressBack() {
        Input::Get().PressKey(Key::Back);
        RunFrames();
    }

    // Counts taps on the content of every popup that AddPopup makes, so a test with several popups
    // can't tell from it which one was hit.
    int clicks = 0;
};

TEST_F(PopupsTest, EveryAnimationEndsFullyShownThenLeavesTheScreenFree) {
    int behind = 0;
    // Lies behind the popups of the loop. It should count a tap only once the popup in front has
    // gone.
    Show(Counter(behind, 900));
    // Relies on the kinds being numbered from 0 with ONLY_FADE_ANIMATION last; a kind added after
    // that one would not be run.
    for (int kind = 0; kind <= static_cast<int>(PopUpAnimationType::ONLY_FADE_ANIMATION); ++kind) {
        SCOPED_TRACE(kind);
        Qor_PopOnOffHelper& detector = AddPopup(static_cast<PopUpAnimationType>(kind));
        int closes = clicks = behind = 0;
        detector.instance->SetCloseAction([&] { ++closes; });
        // The second round starts from whatever the first closing left behind, so a scale or fade
        // that isn't reset fails there.
        for (int round = 1; round <= 2; ++round) {
            detector.SetActive(true);
            RunSeconds(0.6f);
            EXPECT_EQ(detector.instance->GetNode().Scale(), Vec2(1));
            // The middle hits the content and the far point hits the surroundings, which call the
            // close action. That action only counts, so the popup stays open until
            // SetActive(false).
            Tap({});
            Tap({400, 400});
            detector.SetActive(false);
            RunSeconds(0.6f);
            Tap({});
            // All three counters move in step: 1, 1, 1 after the first round and 2, 2, 2 after the
            // second. A tap that leaked through the open popup would put the last one ahead.
            EXPECT_EQ(std::tuple(clicks, closes, behind), std::tuple(round, round, round));
        }
    }
}

TEST_F(PopupsTest, AScreenReportThatFailsStillLetsThePopupOpenAndClose) {
    Qor_PopOnOffHelper& detector = AddPopup();
    // Throws while the popup is being shown. Full scale after 0.6 seconds proves that the opening
    // went on regardless, and the back key that closing still works.
    ui_hooks::screenShown.Add(detector, [](const std::string&) { throw std::runtime_error("no session"); });
    detector.SetActive(true);
    RunSeconds(0.6f);
    EXPECT_EQ(detector.instance->GetNode().Scale(), Vec2(1));
    PressBack();
    RunSeconds(0.6f);
    EXPECT_FALSE(detector.instance->IsActiveSelf());
}

TEST_F(PopupsTest, ThePanelFollowsItsSwitchHoweverFastThatIsFlipped) {
    Qor_PopOnOffHelper& detector = AddPopup(PopUpAnimationType::ONLY_FADE_ANIMATION);
    detector.SetActive(true);
    // No frame runs between on and off, so the panel has to cope with a close that comes before
    // its opening has got anywhere.
    detector.SetActive(false);
    Tap({});
    EXPECT_EQ(clicks, 0) << "a closing popup takes no taps";

    // Reopened with just one tap since the close. A closing fade that kept running would hide the
    // panel or leave it deaf to the tap below.
    detector.SetActive(true);
    RunSeconds(1);
    Tap({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupsTest, BackClosesTheLatestPopupUnlessItIsTooSoonOrBlocked) {
    int unanswered = 0;
    ui_hooks::backWithNothingOpen.Add(canvas, [&] { ++unanswered; });
    // The popup opened second is created first, so creation order and opening order differ. Back
    // has to follow the opening order.
    Qor_PopOnOffHelper &second = AddPopup(), &first = AddPopup();
    first.SetActive(true);
    second.SetActive(true);
    // Comes straight after the opening and is ignored as too soon. The next press, half a second
    // later, is ignored because input is blocked, so both popups are still open.
    PressBack();
    RunSeconds(0.5f);
    Qor_UICanvasController::BlockInput(true);
    PressBack();
    RunSeconds(0.5f);
    EXPECT_TRUE(second.IsActiveSelf());

    Qor_UICanvasController::EnableInput();
    PressBack();
    // Follows the press that closed the second popup too closely, so the first one must survive
    // it.
    PressBack();
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_TRUE(first.IsActiveSelf());

    // The first press closes the remaining popup and the second finds nothing open. That makes one
    // unanswered press in the whole test: those ignored earlier must not be reported as such.
    for (int press = 0; press < 2; ++press) {
        RunSeconds(0.5f);
        PressBack();
    }
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(unanswered, 1);
}

TEST_F(PopupsTest, TheBlockerIsOneSwitchAndAControllerLaidOutWithoutOneOnlyLogs) {
    Qor_UICanvasController::BlockInput(true);
    Qor_UICanvasController::BlockInput(true);
    // Blocking is not counted: one release undoes two blocks.
    Qor_UICanvasController::BlockInput(false);
    EXPECT_TRUE(Qor_UICanvasController::CanInteractWithUi());

    auto& bare = Spawn<Qor_UICanvasController>();
    RunFrames();
    // The static calls below go to the current instance, so they test the bare controller only if
    // it has taken over from the fixture's.
    ASSERT_EQ(Qor_UICanvasController::instance, &bare);
    Qor_UICanvasController::BlockInput(true);
    EXPECT_TRUE(Qor_UICanvasController::CanInteractWithUi());
    // These calls carry no expectation; they only have to get by without the parts that this
    // controller was never given.
    bare.SetMainCanvasState(false);
    bare.SetHeartCanvasOrder(3);
    Qor_UICanvasController::EnableInput();
}

TEST_F(PopupsTest, TheNoInternetPopupSetsItselfUpWhenActivatedBeforeAnyRouterDid) {
    const auto popup = Show(InternetConnectionLayout()).Get<Qor_InternetConnetionPopup>();
    // If the layout had already set the popup up, the activation below would prove nothing.
    ASSERT_FALSE(popup->IsInitilized);
    popup->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(popup->IsInitilized && popup->isPopupOn && popup->IsActiveSelf());
    EXPECT_EQ(popup->Popup->Scale(), Vec2(1));
}

TEST_F(PopupsTest, ASecondToastKeepsTheFirstOnesSchedule) {
    const auto toast = Qor_ToastMessageController::THIS->toastMessage;
    Qor_ToastMessageController::ShowToastMessage("Soup");
    // Kept as a number because both messages use the same toast object, whose width changes with
    // the second text.
    const float narrow = toast->GetNode().Size().x;
    RunSeconds(0.7f);
    Qor_ToastMessageController::ShowToastMessage("Soup of the day");
    EXPECT_GT(toast->GetNode().Size().x, narrow);
    EXPECT_EQ(toast->canvasgroup->alpha, 1);
    // This is 1.35 seconds after the first message and the toast is still up; at 1.45 it is gone.
    // Had the second message restarted the schedule at 0.7, the toast would last until about 2.1.
    RunSeconds(0.65f);
    EXPECT_TRUE(toast->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(toast->IsActiveSelf());
}

/// The notices that come at any time keep what they have shown in the store.
class NoticesTest : public PopupsTest {
protected:
    // Built after the base constructor has run, so nothing set up there can count on it; the
    // notices are installed later, in the test.
    KeyValueStore store;
};

TEST_F(NoticesTest, AToastIsDrawnInFrontOfOne) {
    View holder("Holder");
    InstallNotices(holder.GetNode());
    Show(std::move(holder));
    Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
    RunSeconds(0.6f);
    Qor_ToastMessageController::ShowToastMessage("Soup");
    RunSeconds(0.7f);
    const Node& notice = Qor_InternetConnectionPopUpUI::Instance->GetNode();
    const Node& toast = Qor_ToastMessageController::THIS->toastMessage->message->GetNode();
    const std::vector<DrawItem>& order = CollectDrawOrder();
    // The last drawn of what the node holds, or -1.
    const auto place = [&](const Node& node) {
        std::ptrdiff_t last = -1;
        for (std::ptrdiff_t index = 0; index < std::ssize(order); ++index) {
            const Node& drawn = order[index].drawable->GetNode();
            // Later matches overwrite earlier ones, so the result is the topmost piece of the node
            // or of anything beneath it.
            if (&drawn == &node || drawn.IsChildOf(node)) last = index;
        }
        return last;
    };
    // A notice that isn't drawn gives -1, and any drawn toast would then pass the comparison
    // below.
    ASSERT_GE(place(notice), 0);
    EXPECT_GT(place(toast), place(notice));
}

class RouterTest : public PopupsTest {
protected:
    struct Counted : Qor_PopupView {
        void Show() override {
            Qor_PopupView::Show();
            // Counted after the base call, so a Show that throws is not counted.
            ++shows;
        }
        int shows = 0;
    };
    static constexpr SelectPopup Chat = SelectPopup::Qor_ChatPopup, Info = SelectPopup::Qor_InfoPopup;

    // Must stay declared before the router. Members are initialised in this order, and the
    // router's initialiser fills both references; declared after it, they would be reset to empty.
    Ref<Counted> chat, info;
    Qor_PopupManager& router = *Show(View().Stretch().With<Qor_PopupManager>().Children(
                                         kit::RoutedPopup(Chat, View().With<Counted>(), Box(400, 400)).Into(chat),
                                         kit::RoutedPopup(Info, View().With<Counted>(), Box(400, 400)).Into(info)))
                                    .Get<Qor_PopupManager>();
};

TEST_F(RouterTest, APopupOpensOverOrInPlaceOfTheOthersOnceTheDataRests) {
    bool fetching = true, filled = false;
    ui_hooks::isFetching.AnswerWith(canvas, [&] { return fetching; });
    router.WhichPopupOn(Chat, false);
    // Records whether the popup was really on at the moment of the callback, not just that the
    // callback came.
    router.WhenOpen(Chat, [&] { filled = chat->isPopupOn; });
    RunSeconds(1);
    EXPECT_FALSE(router.CheckAnyPopupOpen());

    // Once fetching ends, the waiting chat popup and the newly requested info popup both open,
    // since false lets a popup join the others.
    fetching = false;
    router.WhichPopupOn(Info, false);
    RunSeconds(1);
    EXPECT_TRUE(filled);
    EXPECT_EQ(router.CheckActivatePopupCount(), 2);

    // With true the popup replaces the others: info goes, and chat, though already open, is shown
    // a second time.
    router.WhichPopupOn(Chat, true);
    RunSeconds(1);
    EXPECT_FALSE(router.CheckIsPopupOn(Info));
    EXPECT_EQ(chat->shows, 2);
}

TEST_F(RouterTest, EveryKindSurvivesBeingReopenedAndClosesOnATapOutside) {
    for (int kind = 0; kind <= static_cast<int>(Qor_SelectPopupAnimation::MoveRightToLeft); ++kind) {
        SCOPED_TRACE(kind);
        chat->popupAnim = static_cast<Qor_SelectPopupAnimation>(kind);
        // Shown directly and then again through the router with no frame between, so each
        // animation has to stand being restarted at its very beginning.
        chat->Show();
        router.WhichPopupOn(Chat, true);
        RunSeconds(1.5f);
        Tap({});
        ASSERT_TRUE(chat->isPopupOn && !chat->IsClosing);
        // Only the scaling kind and the one without animation come to full size; the others keep their own.
        const bool fullSize = kind <= static_cast<int>(Qor_SelectPopupAnimation::Scale);
        EXPECT_EQ(chat->Popup->Scale(), Vec2(fullSize ? 1 : chat->PopupUpScale));
        EXPECT_EQ(chat->Popup->AnchoredPosition(), Vec2());
        EXPECT_EQ(chat->Background->Get<CanvasGroup>()->alpha, 1);

        Tap({400, 400});
        RunSeconds(0.5f);
        EXPECT_FALSE(chat->IsActiveSelf());
    }
}

TEST_F(RouterTest, APopupWaitsAtItsEntryAndLeavesFromTheMiddleOnTheOtherSide) {
    using enum Qor_SelectPopupAnimation;
    struct Case {
        Qor_SelectPopupAnimation kind;
        Vec2 entry, exit;
    };
    for (const auto& [kind, entry, exit] : {Case{MoveLeftToRight, {-3000, 0}, {3000, 0}},
             Case{MoveTopToBottom, {0, 1100}, {0, -1100}}, Case{Scale, {}, {}}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        info->popupAnim = kind;
        // Derives the waiting position, scale and fade from popupAnim, so the kind is set first.
        // The same popup serves each case and must lose what the last one left.
        info->Initilized();
        EXPECT_EQ(info->initialPopupPosition, entry);
        EXPECT_EQ(info->Popup->Scale(), Vec2(kind == Scale ? 0 : 0.7f));
        EXPECT_EQ(info->Background->Get<CanvasGroup>()->alpha, 0.1f);
        if (kind == Scale) continue;

        info->Show();
        RunSeconds(0.1f);
        // Closing 0.1 seconds into the entry puts the popup in the middle at once, so it doesn't
        // leave from halfway in.
        info->CloseClick();
        EXPECT_EQ(info->Popup->AnchoredPosition(), Vec2());
        RunSeconds(0.2f);
        // Partway out, only the axis of travel may have changed. For an exit of {3000, 0}, x must
        // have left 0 while y is still 0.
        EXPECT_EQ(info->Popup->AnchoredPosition().x == 0, exit.x == 0);
        EXPECT_EQ(info->Popup->AnchoredPosition().y == 0, exit.y == 0);
        RunSeconds(0.3f);
        EXPECT_EQ(info->Popup->AnchoredPosition(), exit);
        EXPECT_FALSE(info->IsActiveSelf());
    }
}

TEST_F(PopupsTest, APopupTaggedAsTheCommonPanelHidesItsParentsFrameWhenSetUp) {
    Ref<Qor_PopupView> popup;
    Ref<Image> frame, header;
    // Into(popup) runs before the arguments of the Children call that follows it, because C++17
    // evaluates the object of a call first. That is why popup-> can be used inside them.
    Node& parent = Show(View("Frame").With<Image>().Into(frame).Children(View("Header").With<Image>().Into(header),
        View("Panel")
            .Tagged(std::string(Qor_PopupView::CommonPanelTag))
            .With<Qor_PopupView>()
            .Into(popup)
            .Children(View("Backdrop").Into(popup->Background), View("Popup").Into(popup->Popup))));
    popup->Initilized();
    EXPECT_FALSE(frame->IsEnabled());
    EXPECT_FALSE(header->IsEnabled());
    EXPECT_FALSE(parent.Child(0).IsActiveSelf());
    EXPECT_FALSE(popup->IsActiveSelf());
}

struct Step : BaseLevelSceneStartAnimation {
    bool CheckForAnimationPlay() override { return wants; }
    void OnPlayAnimation(Action onOver) override {
        // The base takes the callback before the step can fail, so a broken step throws after it
        // has been started.
        BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
        if (broken) throw std::runtime_error("burnt");
        played = true;
    }
    bool wants = true, broken = false, played = false;
};

TEST_F(PopupsTest, TheStartSequenceSkipsABrokenStepAndEndsAtOneThatDeclines) {
    auto& runner = Spawn<Qor_LevelSceneStartAnimationPlayerSystem>();
    Step &broken = Spawn<Step>(), &plays = Spawn<Step>(), &declines = Spawn<Step>(), &last = Spawn<Step>();
    runner.levelSceneStartAnimations = {broken, plays, declines, last};
    // Both steps may block input. The broken one never reports its end, yet input has to be open
    // again when the sequence is over.
    broken.broken = broken.CanBlocker = plays.CanBlocker = true;
    int overs = 0;
    runner.OnPlayLevelSceneStartAnimationSystem([&] { ++overs; }, true);
    RunFrames(3);
    ExpectError("burnt");
    ASSERT_TRUE(plays.played);
    EXPECT_FALSE(Qor_UICanvasController::CanInteractWithUi());

    // Changed only while the earlier step is still playing, so the runner has to ask each step
    // when its turn comes. The refusal ends the whole sequence: the last step is willing but never
    // plays.
    declines.wants = false;
    plays.OnAnimationOver();
    EXPECT_FALSE(last.played);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(Qor_UICanvasController::CanInteractWithUi());
}

}  // namespace
}  // namespace dm
