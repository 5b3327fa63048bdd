/*
 * Checks the bubble's placing as plain sums on points and rectangles, then a live bubble on a
 * canvas. The live test opens it at a target, lets half a second run before it reads the buttons
 * or taps, and reopens it with another action once a tap has closed it.
 */
#include "game/social/profile/user_action_popup.hpp"

#include "engine/ui/button.hpp"
#include "game/social/profile/layouts.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using Layout = InfoPopUpLayoutType;

TEST(UserActionBubble, ItPointsAtTheElementAndOpensTowardsTheLargerHalf) {
    struct Case {
        Vec2 point;
        Layout layout;
        float degrees;
        Vec2 offset;
    };
    const Vec2 size{300, 200};
    // The vertical pair differs in x alone, so the sign of x decides there. The offset is half the
    // background's size along one axis, away from the element's side: x = -100 gives 300 / 2 = 150
    // to the right, and y = 50 gives 200 / 2 = 100 down.
    for (const auto& [point, layout, degrees, offset] :
        std::vector<Case>{{{-100, 50}, Layout::VERTICAL, 90, {150, 0}}, {{100, 50}, Layout::VERTICAL, 270, {-150, 0}},
            {{100, -50}, Layout::HORIZONTAL, 180, {0, 100}}, {{-100, 50}, Layout::HORIZONTAL, 0, {0, -100}}}) {
        EXPECT_EQ(Qor_UserActionPopup::GetRotationAccordingToUIPosition(point, layout), degrees);
        EXPECT_EQ(Qor_UserActionPopup::BackgroundOffset(point, size, layout), offset);
    }
    EXPECT_EQ(Qor_UserActionPopup::GetScaleAccordingToUIPosition({-1, -1}), Vec2(1, -1));
}

TEST(UserActionBubble, ABackgroundThatCrossesTheSafeAreaMovesBackOnOneAxisOnly) {
    const Rect safe{{-500, -900}, {500, 900}};
    // Beyond the bottom, and the left too: a vertical bubble moves up alone, so its bottom lies on the safe bottom.
    EXPECT_EQ(Qor_UserActionPopup::SafeAreaShift({{-600, -950}, {-300, -700}}, safe, Layout::VERTICAL), Vec2(0, 50));
    EXPECT_EQ(Qor_UserActionPopup::SafeAreaShift({{0, 800}, {200, 950}}, safe, Layout::VERTICAL), Vec2(0, -50));
    // The same rectangle as in the first vertical case: now the left edge counts, -500 - -600 =
    // 100 to the right, and the 50 below the bottom stays.
    EXPECT_EQ(Qor_UserActionPopup::SafeAreaShift({{-600, -950}, {-300, -700}}, safe, Layout::HORIZONTAL), Vec2(100, 0));
    EXPECT_EQ(Qor_UserActionPopup::SafeAreaShift({{0, 0}, {100, 100}}, safe, Layout::HORIZONTAL), Vec2(0, 0));
}

class UserActionPopupTest : public UiTest {
protected:
    UserActionPopupTest() {
        Show(UserActionPopupLayout());
        bubble = Qor_UserActionPopup::Instance;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // A button under an inactive parent does not count, whatever its own flag says.
        for (const auto& each : bubble->AllButtons)
            if (each.button->GetNode().IsActiveInHierarchy()) names.push_back(each.button->GetNode().name);
        return names;
    }

    Node& target = canvas.Add(View("Member").Size(400, 120).At(0, -300));
    Ref<Qor_UserActionPopup> bubble;
};

TEST_F(UserActionPopupTest, OnlyTheActionsAskedForShowEachRunsItsOwnAndTheTapThatRunsOneAlsoCloses) {
    int viewed = 0, kicked = 0;
    bubble->ShowUserActionPopup(
        {{UserPossibleAction::kick, [&] { ++kicked; }}, {UserPossibleAction::view, [&] { ++viewed; }}}, target);
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"UserActionView", "UserActionKick"})) << "in the bubble's own order";

    // A second opening while it is open is ignored.
    bubble->ShowUserActionPopup({{UserPossibleAction::block, {}}}, target);
    EXPECT_EQ(Shown().size(), 2U);

    const Ref<Button> kick = bubble->AllButtons[4].button;
    // Tap takes canvas coordinates, so the button's world centre goes through the inverse first.
    Tap(canvas.LocalToWorld().Inverse().Point(kick->GetNode().WorldRect().Center()));
    RunSeconds(0.5f);
    EXPECT_EQ(kicked, 1);
    EXPECT_EQ(viewed, 0);
    EXPECT_FALSE(bubble->mainParent->IsActiveSelf());

    bubble->ShowUserActionPopup({{UserPossibleAction::view, [&] { ++viewed; }}}, target);
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"UserActionView"});
    // Had the first opening's view action stayed, viewed would be 2 after this.
    bubble->AllButtons[0].button->onClick();
    EXPECT_EQ(viewed, 1) << "the earlier opening's action was let go";
    EXPECT_EQ(kicked, 1);
}

}  // namespace
}  // namespace dm
