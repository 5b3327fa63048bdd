/*
 * Checks how a chat bubble dresses and grows, and how a theme overlay follows its player's VIP
 * state. Both fixtures build a small view, keep references to the nodes they will look at, and
 * hand the component to the test. The tests drive it by direct calls, by switching its node off
 * and on, or by raising static events. State carries over between the steps of a test, so their
 * order is part of what is checked.
 */
#include "game/teams/ui/chat/chat_bubble.hpp"

#include "engine/ui/image.hpp"
#include "game/economy/vip/vip.hpp"
#include "game/teams/ui/chat/chat_theme.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

const Sprite Normal("kit/tail"), Vip("chat/vip_border"), Other("chat/vip_arrow");

class ChatBubbleTest : public UiTest {
protected:
    /// A bubble with a background and a VIP decoration, shown.
    Qor_MsgBlockAnim& Make(std::vector<Sprite> frames, bool withBackground = true) {
        View view("Bubble");
        View decoration("Crown");
        Qor_MsgBlockAnim& bubble = view.Add<Qor_MsgBlockAnim>();
        if (withBackground) bubble.BackImg = &view.Add<Image>();
        bubble.NormalBox = Normal;
        bubble.VipFrames = std::move(frames);
        // The null entry makes SetMsgBox step over an empty slot and still switch the crown.
        bubble.VipObjects = {&decoration.GetNode(), nullptr};
        crown = &decoration.GetNode();
        Show(view.Size(400, 100).Children(std::move(decoration)));
        return bubble;
    }

    Ref<Node> crown;
};

TEST_F(ChatBubbleTest, AVipSenderGetsTheSecondFrameAndTheDecorations) {
    // With {Other, Vip, Other} the answer is index 1, which rules out both the first frame and the
    // last. An empty list has no second frame, so the background falls back to NormalBox while the
    // crown still follows.
    const std::pair<std::vector<Sprite>, Sprite> cases[] = {
        {{Other, Vip}, Vip}, {{Other, Vip, Other}, Vip}, {{}, Normal}};
    for (const auto& [frames, background] : cases) {
        Qor_MsgBlockAnim& bubble = Make(frames);
        bubble.SetMsgBox(true);
        EXPECT_EQ(bubble.BackImg->sprite, background);
        EXPECT_TRUE(crown->IsActiveSelf());
        bubble.SetMsgBox(false);
        EXPECT_EQ(bubble.BackImg->sprite, Normal);
        EXPECT_FALSE(crown->IsActiveSelf());
    }
}

TEST_F(ChatBubbleTest, GrowsFromHalfWidthEachTimeItIsShownAndKeepsItsDress) {
    Qor_MsgBlockAnim& bubble = Make({Other, Vip});
    Node& node = bubble.GetNode();
    EXPECT_LT(node.Scale().x, 0.75f);
    RunSeconds(0.1f);
    EXPECT_GT(node.Scale().x, 0.6f);
    EXPECT_LT(node.Scale().x, 1);
    RunSeconds(0.15f);
    EXPECT_EQ(node.Scale(), Vec2(1));

    node.SetActive(false);
    EXPECT_EQ(node.Scale(), Vec2(0.5f, 1));
    // A row drawn while hidden dresses its bubble again as it is shown.
    bubble.SetMsgBox(true);
    // Spoils the sprite by hand, so that Vip can come back only through the dressing done on
    // showing.
    bubble.BackImg->sprite = Normal;
    node.SetActive(true);
    EXPECT_EQ(bubble.BackImg->sprite, Vip);
    RunFrames();
    EXPECT_LT(node.Scale().x, 1);

    // Shown twice without being hidden, it only snaps to full size.
    bubble.OnEnable();
    EXPECT_EQ(node.Scale(), Vec2(1));
}

// As a row that draws a line shown before has it: even before its first frame, the bubble keeps its full size while it
// is on screen, and grows in again once it has been hidden and shown.
TEST_F(ChatBubbleTest, ShownGrownItKeepsItsFullSizeUntilItIsHiddenAndShownAgain) {
    View view("Bubble");
    Qor_MsgBlockAnim& bubble = view.Add<Qor_MsgBlockAnim>();
    Node& node = canvas.Add(view.Size(400, 100));
    // Called before a frame has run, when the growth from half width is still due. The 0.1 s that
    // follow fall within the usual growth, so a width that stays at 1 shows it was skipped.
    bubble.ShowGrown();
    EXPECT_EQ(node.Scale(), Vec2(1));
    RunSeconds(0.1f);
    EXPECT_EQ(node.Scale(), Vec2(1)) << "its first frame left it grown";

    bubble.OnEnable();
    EXPECT_EQ(node.Scale(), Vec2(1));
    node.SetActive(false);
    node.SetActive(true);
    RunFrames();
    EXPECT_LT(node.Scale().x, 1);
    RunSeconds(0.25f);
    EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(ChatBubbleTest, WithoutABackgroundOnlyTheDecorationsFollow) {
    Qor_MsgBlockAnim& bubble = Make({Other, Vip}, false);
    bubble.SetMsgBox(true);
    EXPECT_TRUE(crown->IsActiveSelf());
    // IsSet stays false without a background, though the crown was switched. Showing the bubble
    // again then does not dress it, and the crown turned off by hand stays off.
    EXPECT_FALSE(bubble.IsSet());
    crown->SetActive(false);
    bubble.GetNode().SetActive(false);
    bubble.GetNode().SetActive(true);
    EXPECT_FALSE(crown->IsActiveSelf());
}

class ChatThemeTest : public UiTest {
protected:
    Qor_ChatThemeAssigner& Make(bool withOverlay = true) {
        View view("Theme");
        Qor_ChatThemeAssigner& theme = view.Add<Qor_ChatThemeAssigner>();
        View border = View("Border").With<Image>(), arrow = View("Arrow").With<Image>();
        theme.borderImage = border.GetNode().Get<Image>();
        theme.arrowImage = arrow.GetNode().Get<Image>();
        theme.vipMessageTheme = VipChatTheme();
        View overlay("Overlay");
        // The images sit under the overlay in either case; withOverlay decides only whether the
        // assigner is told of it.
        if (withOverlay) theme.parentObject = &overlay.GetNode();
        Show(view.Children(overlay.Children(std::move(border), std::move(arrow))));
        return theme;
    }

    static UserRecord Player(bool vip) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->IsVIP = vip;
        return user;
    }
};

TEST_F(ChatThemeTest, FollowsItsPlayersVipStateWhenTheOfferChanges) {
    Qor_ChatThemeAssigner& theme = Make();
    theme.OnInitializeChatThemeAssigner(Player(true));
    // Shown, it waits for a change.
    EXPECT_FALSE(theme.borderImage->sprite);
    Qor_VIPPassManager::onVIPOfferStateChanged();
    EXPECT_TRUE(theme.parentObject->IsActiveSelf());
    EXPECT_EQ(theme.borderImage->sprite, Sprite("chat/vip_border"));
    EXPECT_EQ(theme.arrowImage->sprite, Sprite("chat/vip_arrow"));

    theme.OnInitializeChatThemeAssigner(Player(false));
    Qor_ChatThemeAssigner::RaiseOnCheckForThemeChange();
    EXPECT_FALSE(theme.parentObject->IsActiveSelf());

    // Hidden, it no longer listens.
    theme.OnInitializeChatThemeAssigner(Player(true));
    // The overlay is off from the step before and the player is now a VIP, so an assigner that
    // still listened would switch it on here.
    theme.GetNode().SetActive(false);
    Qor_VIPPassManager::onVIPOfferStateChanged();
    EXPECT_FALSE(theme.parentObject->IsActiveSelf());
}

TEST_F(ChatThemeTest, CopiesWhatTheThemeHasEvenWithoutAnOverlay) {
    Qor_ChatThemeAssigner& theme = Make(false);
    theme.borderImage->sprite = Normal;
    // An empty sprite in the theme is passed over, so Normal stays on the border while the arrow
    // is replaced. The check also has to get by with a null parentObject.
    theme.vipMessageTheme.chatBorderImage = {};
    theme.OnInitializeChatThemeAssigner(Player(true));
    theme.CheckForChatThemesChanges();
    EXPECT_EQ(theme.borderImage->sprite, Normal);
    EXPECT_EQ(theme.arrowImage->sprite, Sprite("chat/vip_arrow"));
}

}  // namespace
}  // namespace dm
