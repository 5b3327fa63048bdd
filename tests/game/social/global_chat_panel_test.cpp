/*
 * Drives the chat panel with typed texts and requests for lives, then checks the toast, the input
 * field, the countdown label and the messages that the room holds. The fixture brings a player
 * online, starts the chat service and only then builds a bare tree of nodes for the panel to work
 * on. A test acts on the panel, lets some time run so that a post can come back through the
 * service, and reads the outcome. The last test posts through the service itself, because it needs
 * two senders and a fixed time.
 */
#include "game/social/global_chat/global_chat_panel.hpp"

#include <limits>

#include "engine/ui/text_field.hpp"
#include "game/core/prefs.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/global_chat/install.hpp"
#include "game/social/lasting_service_test.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

using testing::ElementsAre;

/// Anna ("1") at the World tab's bars, the room heard.
class GlobalChatPanel : public LastingServiceTest<Qor_GlobalChatManager, InstallGlobalChat,
                            &Qor_GlobalChatManager::InitializeGlobalChatManager> {
protected:
    GlobalChatPanel() {
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}});
        GoOnline();
        StartService();
        Node& node = Spawn(View("Bars").Children(kit::InputField("Type a message").Named("Field"), View("Ask"),
            View("Wait").Children(kit::Label("")), View("Buttons"), View("Typing")));
        // The panel's references are set by hand from the named nodes, all of them before Run
        // gives the panel its first frames.
        panel = node.Add<Qor_GlobalChatUIPanel>();
        panel->input = node.Find("Field")->Get<TextField>();
        panel->requestLifeParent = node.Find("Ask");
        panel->requestLifeTimerParent = node.Find("Wait");
        panel->requestLifeTimerText = node.Find("Wait")->GetInChildren<Text>();
        panel->bottombar1 = node.Find("Buttons");
        panel->bottombar2 = node.Find("Typing");
        Run();
    }

    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }
    // Reads the room as the service holds it, not what the panel tried to send, so a refused or
    // failed message never counts as posted.
    static std::vector<std::string> Posted() {
        std::vector<std::string> texts;
        for (const GlobalChatData& message : Service().currentGlobalChatData) texts.push_back(message.chatMessage);
        return texts;
    }
    void Send(const std::string& typed) {
        panel->input->SetText(typed);
        panel->OnSend_ChatMessage();
        Run(0.3f);
    }

    Ref<Qor_GlobalChatUIPanel> panel;
};

TEST_F(GlobalChatPanel, ATextIsPostedTrimmedAndWhatCannotBeSentSaysWhy) {
    // The first case loses its four-byte character and the spaces around the rest, which leaves
    // "Hi" for another try. Blanks alone stay as typed, and an empty field gets a toast of its
    // own.
    const struct {
        const char *typed, *toast, *left;
    } refused[] = {
        {"Hi \xf0\x9f\x98\x80 ", "Invalid Characters!", "Hi"},
        {"   ", "Invalid Characters!", "   "},
        {"", "Please Enter Message!", ""},
    };
    for (const auto& c : refused) {
        Send(c.typed);
        EXPECT_EQ(Toast(), c.toast) << c.typed;
        EXPECT_EQ(panel->input->GetText(), c.left) << c.typed;
    }
    EXPECT_TRUE(Posted().empty());

    Send("  hi  ");
    Send("Crème brûlée");
    // Accented letters pass unchanged, so the character check must not be narrowed to ASCII.
    EXPECT_THAT(Posted(), ElementsAre("hi", "Crème brûlée"));
    EXPECT_EQ(panel->input->GetText(), "");
}

TEST_F(GlobalChatPanel, ASubmittedTextIsSentOnceAndNotAgainWithTheNextSend) {
    panel->messageToSend = "from the keyboard";
    panel->OnSend_ChatMessage();
    Run(0.3f);
    // The input field was never filled here. If the panel kept messageToSend after the first send,
    // this empty one would post it again instead of asking for a message.
    Send("");
    EXPECT_EQ(Toast(), "Please Enter Message!");
    EXPECT_THAT(Posted(), ElementsAre("from the keyboard"));
}

TEST_F(GlobalChatPanel, ARequestForLivesWaitsItsRestTimeAndResumesFromTheRecordAfterAReinstall) {
    EXPECT_TRUE(panel->CanRequestLife());
    panel->OnButtonClick_RequestLifeFromGameFriend();
    Run(1.1f);
    // No heart of the five is given yet and no helper follows the last slash; with one from player
    // 1 it would read "1/5/1".
    EXPECT_THAT(Posted(), ElementsAre("0/5/"));
    EXPECT_FALSE(panel->requestLifeParent->IsActiveSelf());
    EXPECT_EQ(panel->requestLifeTimerText->GetText(), "01:59:59");
    // Pressed again during the wait, the button posts nothing: the room still holds one message.
    panel->OnButtonClick_RequestLifeFromGameFriend();
    Run(0.3f);
    EXPECT_EQ(Posted().size(), 1u);

    // The key has gone with the app; the player's record keeps the time.
    const int64_t asked = std::stoll(SPrefs::GetString(Qor_GlobalChatUIPanel::AskHeartKey));
    SPrefs::DeleteKey(Qor_GlobalChatUIPanel::AskHeartKey);
    Qor_CurrentUser::User()->GlobalLifetime = asked;
    panel->SetRequestTimerUI();
    EXPECT_FALSE(panel->CanRequestLife());
    EXPECT_TRUE(panel->requestLifeTimerParent->IsActiveSelf());

    clock.Advance(TimeSpan::FromMinutes(120));
    panel->SetRequestTimerUI();
    EXPECT_TRUE(panel->CanRequestLife());
    EXPECT_TRUE(panel->requestLifeParent->IsActiveSelf());

    // A time past now, as a broken clock or an old peer's write leaves it, holds the next request for no while.
    for (const int64_t later : {std::numeric_limits<int64_t>::max(), clock.UtcNow().AddDays(3000).ticks}) {
        // The largest value would overflow if a wait were added to it, while the other is a date
        // that can still be reckoned with.
        Qor_CurrentUser::User()->GlobalLifetime = later;
        panel->SetRequestTimerUI();
        EXPECT_TRUE(panel->CanRequestLife()) << later;
        EXPECT_TRUE(panel->requestLifeParent->IsActiveSelf()) << later;
    }
}

TEST_F(GlobalChatPanel, AMessageOrARequestForLivesThatTheCloudDidNotTakeIsToldAndBlocksNothing) {
    // As the server refuses what is sent too soon after others.
    Faults::Get().Arm("cloud.write");
    Send("hello");
    ExpectError("A global chat message could not be sent");
    EXPECT_EQ(Toast(), "Your message was not sent. Please try again in a few seconds!");
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(panel->input->GetText(), "hello") << "kept for another try";
    // Sent without retyping, so this passes only if the field really kept the text.
    panel->OnSend_ChatMessage();
    Run(0.3f);
    EXPECT_THAT(Posted(), ElementsAre("hello"));

    // The wait goes into the player's record first.
    Faults::Get().Arm("cloud.write", 1, 1);
    panel->OnButtonClick_RequestLifeFromGameFriend();
    Run(1.1f);
    ExpectError("A global chat message could not be sent");
    EXPECT_EQ(Toast(), "Your message was not sent. Please try again in a few seconds!");
    EXPECT_EQ(Posted().size(), 1u);
    ASSERT_TRUE(panel->CanRequestLife()) << "no wait follows a request that nobody can see";
    EXPECT_TRUE(panel->requestLifeParent->IsActiveSelf());
    // The record held the wait before the post failed, so the panel has to take it back there as
    // well as on screen.
    EXPECT_EQ(Qor_CurrentUser::User()->GlobalLifetime, 0);

    panel->OnButtonClick_RequestLifeFromGameFriend();
    Run(1.1f);
    EXPECT_THAT(Posted(), ElementsAre("hello", "0/5/"));
    EXPECT_FALSE(panel->CanRequestLife());
    EXPECT_EQ(panel->requestLifeTimerText->GetText(), "01:59:59");
}

// Two players may ask in the same second: a change of one is not the other's.
TEST_F(GlobalChatPanel, AChangedRequestTakesThePlaceOfItsSendersOwnAlone) {
    PutUser("2");
    const int64_t second = clock.UtcNow().UnixSeconds();
    for (const char* sender : {"1", "2"}) {
        GlobalChatData request(sender, MessageType::RequestingHeartType, "0/5/");
        request.chatTime = second;
        ASSERT_TRUE(Await(Service().OnSendGlobalChatMessage(request)));
    }
    Run(0.3f);
    // Same sender and same second as the request of player 2, which is what makes it a replacement
    // and not a third message.
    GlobalChatData helped("2", MessageType::RequestingHeartType, "1/5/1");
    helped.chatTime = second;
    ASSERT_TRUE(Await(Service().OnSendGlobalChatMessage(helped)));
    Run(0.3f);
    std::vector<std::string> lines;
    for (const GlobalChatData& message : Service().currentGlobalChatData)
        lines.push_back(message.chatUserID + ":" + message.chatMessage);
    // Both lines share one second, so their order is left open.
    EXPECT_THAT(lines, testing::UnorderedElementsAre("1:0/5/", "2:1/5/1"));
}

}  // namespace
}  // namespace dm
