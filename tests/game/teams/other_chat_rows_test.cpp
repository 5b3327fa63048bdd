/*
 * Checks how a tap on a chat row's help button answers another player's request for lives, in the
 * world chat and in the private chat with a friend. A typical test stores a request, binds a row
 * to a copy of it, taps, and then lets time run. Before the run it sees what the tap shows at
 * once; after it, what the cloud holds and what became of the row, the help counts and the quest
 * counter. The bound copy and the stored request are separate, so a test can make them differ. The
 * second fixture plays one request out between two devices.
 */
#include "game/teams/ui/chat/other_chat_rows.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/core/game_delegates.hpp"
#include "game/social/friends/friends_cloud.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends/install.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/global_chat/install.hpp"
#include "game/teams/chat_fixture.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"
#include "support/two_devices.hpp"

namespace dm {
namespace {

using enum MessageType;

/// With the global chat and the friends service running, and one row of each of their chats on screen.
class OtherChatRows : public ChatFixture {
protected:
    // The services are installed and the rows spawned before the managers are started. The
    // constructor returns once both managers report themselves initialized, so a test can post and
    // bind straight away.
    OtherChatRows() {
        Node& lasting = Spawn(View("Lasting"));
        InstallGlobalChat(lasting);
        InstallFriends(lasting);
        Spawn(View("Chat").With<Canvas>().Children(
            GlobalChatRow().Size(1080, 300).Into(global), PlaymateChatRow().Size(1080, 300).Into(playmate)));
        Run();
        Room().InitializeGlobalChatManager();
        // The friends manager may already have begun during the run above. The two flags keep it
        // from being started a second time.
        if (!Friends().isInitializing && !Friends().isInitialized) Friends().InitializeGameFriendsManagerData();
        RunUntil([] { return Room().isInitialized && Friends().isInitialized; });
        // A help counts for the quests when this delegate fires, so the counter tells a help that
        // was really given from one that merely changed the row.
        Qor_GameDelegates::onSendHeartHelp.Add(*global, [this] { ++questHelps; });
    }

    static Qor_GlobalChatManager& Room() { return *Qor_GlobalChatManager::Instance; }
    static Qor_GameFriendsManager& Friends() { return *Qor_GameFriendsManager::Instance; }

    // Sends a message in anybody's name, dated a minute back, and waits for it to be stored and
    // heard. The returned copy keeps the text as first sent, so binding it again after a help
    // gives the row an outdated request.
    GlobalChatData Post(const std::string& sender, MessageType type, std::string text) {
        GlobalChatData message(sender, type, std::move(text));
        message.chatTime = clock.UtcNow().UnixSeconds() - 60;
        EXPECT_TRUE(Await(Room().OnSendGlobalChatMessage(message)));
        Run(0.3f);
        return message;
    }
    // Hands the row its entry as a list would. Nothing is stored or looked up here, so the message
    // may be outdated or may never have been sent.
    void Bind(const GlobalChatData& message) {
        global->UpdateData(std::make_shared<GlobalChatInfiniteScrollData>(message));
    }
    /// The global messages stored in the sender's document.
    std::vector<GlobalChatData> RoomOf(const std::string& sender) {
        std::vector<GlobalChatData> messages;
        // The loop runs over a data member of a temporary snapshot, which keeps the snapshot alive
        // until the loop ends. Fields that do not decode as a message are skipped.
        for (const auto& [name, value] : OnlineTest::Stored(Paths::GetGlobalChatUserDoc(sender)).fields)
            if (auto message = GlobalChatData::Decode(sender, name, value)) messages.push_back(*message);
        return messages;
    }

    /// Befriends "2", whose request for lives then shows on the playmate row; gives the friendship's id.
    std::string ShowPlaymatesRequest() {
        Await(Friends().AddNewGameFriend("2"));
        Run(0.5f);
        const GameFriendshipData* friendship = Friends().GetGameFriendshipDataWithUser("2");
        if (!friendship) {
            // A fatal assertion needs a function that returns void, so the failure is recorded by
            // hand and an empty id returned. Callers must check for it before they go on.
            ADD_FAILURE() << "no friendship with 2";
            return "";
        }
        const std::string id = friendship->friendshipUniqueID;
        GameFriendChatData request("2", static_cast<int>(RequestingHeartType), "0/5/");
        request.chatTime = clock.UtcNow().UnixSeconds() - 60;
        // The request goes into the stored friendship before the row is bound to it, with the same
        // sender, text and time, so that a help tapped on the row finds the request it answers.
        Await(Friends().UpdateGameFriendshipDataWithGameFriendshipId(
            id, [request](GameFriendshipData& chat) { chat.gameFriendChatDatas.push_back(request); }));
        Run(0.3f);
        playmate->UpdateData(std::make_shared<PlayMatesChatInifiniteScrollData>(id, request));
        return id;
    }

    // Both rows are filled in by the constructor's view and stand outside any list, so they change
    // their entry when a test gives them another one.
    Ref<Qor_GlobalChatMessage> global;
    Ref<Qor_PlaymatePrivateMessage> playmate;
    /// The helps counted towards the quests.
    int questHelps = 0;
};

// Follows one help through its stages: what the tap draws, what is written to the two players'
// documents, and what the row shows when it is bound to the text that the room heard.
TEST_F(OtherChatRows, AHelpInTheGlobalChatCountsAtOnceAndIsWrittenBackWithAnAnswer) {
    const GlobalChatData request = Post("2", RequestingHeartType, "0/5/");
    Bind(request);
    // A row draws another player's message on its left side and the player's own on its right. The
    // tests of helping therefore look at the left.
    auto& other = global->HeartTypeBlock.LeftSide;
    // The text "0/5/" holds the hearts given, the hearts asked for and the givers. The row shows
    // ten for each heart, so none of five reads 0/50.
    EXPECT_EQ(other.textbox->GetText(), "0/50");

    global->HelpBtnClick();
    // No time has run since the tap, so these values come from the row itself and not from the
    // cloud. One heart of five reads 10/50 and fills 1/5 = 0.2 of the picture.
    EXPECT_EQ(other.textbox->GetText(), "10/50");
    EXPECT_FLOAT_EQ(other.FillHeart->fillAmount, 0.2f);
    EXPECT_FALSE(other.Btn->IsInteractable());
    Run(0.5f);

    const std::vector<GlobalChatData> bobs = RoomOf("2");
    ASSERT_EQ(bobs.size(), 1u);
    const auto written = Qor_ChatHandler::GetHeartCountFromStringFormat(bobs[0].chatMessage);
    ASSERT_EQ(written.givers.size(), 1u);
    // A giver's key starts with the place in the order of giving, then the player's id: "1_1" is
    // the first giver, player 1.
    EXPECT_TRUE(written.givers.begin()->first.starts_with("1_1"));
    const std::vector<GlobalChatData> annas = RoomOf("1");
    ASSERT_EQ(annas.size(), 1u);
    EXPECT_EQ(annas[0].chatMessageType, HelpType);
    // The answer is a message of its own in the helper's document, and its text is the id of the
    // player who was helped.
    EXPECT_EQ(annas[0].chatMessage, "2");
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");

    // The room hears the request's new text, and its list binds the row to it again.
    const auto heard =
        std::ranges::find(Room().currentGlobalChatData, RequestingHeartType, &GlobalChatData::chatMessageType);
    ASSERT_NE(heard, Room().currentGlobalChatData.end());
    Bind(*heard);
    EXPECT_EQ(other.textbox->GetText(), "10/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
    EXPECT_FALSE(other.Btn->IsInteractable());
}

// A message is named by its sender and second: a help given in the second of the helper's own line takes the next,
// and neither takes the other's place.
TEST_F(OtherChatRows, AWorldHelpGivenInTheSecondOfTheHelpersLineLeavesTheLine) {
    const GlobalChatData request = Post("2", RequestingHeartType, "0/5/");
    // Moves the clock to the start of the next second: at 0.3 s into a second it adds 0.7 s, and
    // exactly on a second it adds a whole one. The line is sent there, and the tap 0.3 s later
    // still falls within the same second.
    clock.Advance(TimeSpan{TimeSpan::TicksPerSecond - clock.UtcNow().ticks % TimeSpan::TicksPerSecond});
    const GlobalChatData line("1", ChatType, "hello");
    ASSERT_TRUE(Await(Room().OnSendGlobalChatMessage(line)));
    Run(0.3f);
    Bind(request);
    global->HelpBtnClick();
    Run(0.5f);
    std::vector<MessageType> annas;
    for (const GlobalChatData& message : RoomOf("1")) annas.push_back(message.chatMessageType);
    // The order counts here too: the line comes before the help among the fields of the document.
    EXPECT_THAT(annas, testing::ElementsAre(ChatType, HelpType));
}

TEST_F(OtherChatRows, AWorldHelpReadsSentAtOnceAndLeavesTheLabelOfARequestBoundMeanwhileAlone) {
    const GlobalChatData first = Post("2", RequestingHeartType, "0/5/");
    const GlobalChatData second = Post("3", RequestingHeartType, "0/5/");
    auto& other = global->HeartTypeBlock.LeftSide;
    // The users are being read, which the help's end waits for.
    Qor_APIHandler::isUpdateUsers = true;
    Bind(first);
    global->HelpBtnClick();
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
    // The list binds the row to another request meanwhile.
    Bind(second);
    // The first help can now finish while the row shows the second request. Its end must not write
    // "Sent" on a row that has moved on, or player 3's request could no longer be helped.
    Qor_APIHandler::isUpdateUsers = false;
    Run(0.5f);
    EXPECT_EQ(other.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(other.Btn->IsInteractable());
}

TEST_F(OtherChatRows, AWorldHelpThatIsNotWrittenShowsTheRequestAsItStandsToBeHelpedAgain) {
    Bind(Post("2", RequestingHeartType, "0/5/"));
    auto& other = global->HeartTypeBlock.LeftSide;
    const UserRecord asker = global->msgUser;
    // Taken before the tap, which raises both counts at once. The asker's record is held as well,
    // so that its count can be read again after the failure.
    const int helps = Qor_CurrentUser::User()->Help, requests = asker->Request;
    // The fault spends itself on one write: the second tap below goes through with nothing to
    // disarm.
    Faults::Get().Arm("cloud.write");
    global->HelpBtnClick();
    Run(0.5f);
    ExpectError("The cloud database failed");
    // The counts that the tap raised fall again, and the quests count nothing.
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps);
    EXPECT_EQ(asker->Request, requests);
    EXPECT_EQ(questHelps, 0);
    EXPECT_EQ(other.textbox->GetText(), "0/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(other.Btn->IsInteractable());
    // The row alone could look right while the cloud kept half a help, so the stored text is
    // checked for givers as well.
    const auto stored = Qor_ChatHandler::GetHeartCountFromStringFormat(RoomOf("2").at(0).chatMessage);
    EXPECT_TRUE(stored.givers.empty());

    // Helped again, it counts once.
    global->HelpBtnClick();
    Run(0.5f);
    EXPECT_EQ(Qor_ChatHandler::GetHeartCountFromStringFormat(RoomOf("2").at(0).chatMessage).givers.size(), 1u);
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps + 1);
    EXPECT_EQ(questHelps, 1);
}

// Refused, a help wrote nothing, and the player is told so: the row offers it again, as it does for one unheard.
TEST_F(OtherChatRows, AWorldOrPlaymateHelpThatTheCloudRefusesSaysSoAndIsOfferedAgain) {
    const auto toast = [] { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); };
    Bind(Post("2", RequestingHeartType, "0/5/"));
    global->HelpBtnClick();
    // Armed after the tap but before time runs, so the refusal meets the write that the tap has
    // set going.
    Faults::Get().Arm("cloud.refusal");
    Run(0.5f);
    EXPECT_EQ(toast(), "The help could not be sent. Please try again!");
    EXPECT_EQ(global->HeartTypeBlock.LeftSide.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(global->HeartTypeBlock.LeftSide.Btn->IsInteractable());
    EXPECT_TRUE(Qor_ChatHandler::GetHeartCountFromStringFormat(RoomOf("2").at(0).chatMessage).givers.empty());

    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    // Replaces the first refusal's message, so that the same words found below can come from the
    // second refusal alone.
    Qor_ToastMessageController::ShowToastMessage("-");
    playmate->HelpBtnClick();
    Faults::Get().Arm("cloud.refusal");
    Run(0.5f);
    EXPECT_EQ(toast(), "The help could not be sent. Please try again!");
    EXPECT_EQ(playmate->HeartTypeBlock.LeftSide.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(playmate->HeartTypeBlock.LeftSide.Btn->IsInteractable());
    // One entry is the request itself; a second would be an answer to a help that was refused.
    EXPECT_EQ(Friends().GetGameFriendshipDataWithFriendShipId(id)->gameFriendChatDatas.size(), 1u);
    EXPECT_EQ(questHelps, 0);
    ExpectError("Too many writes");
}

TEST_F(OtherChatRows, AHelpWrittenBackKeepsOneThatCameMeanwhile) {
    const GlobalChatData request = Post("2", RequestingHeartType, "0/5/");
    Bind(request);
    // Cleo's help reaches the room, but not yet this row.
    GlobalChatData helped = request;
    // The copy keeps the request's sender and time, so sending it replaces the stored request
    // instead of adding another. Its text becomes one heart of five, given by player 3.
    helped.chatMessage = Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5, {{"1_3", 5}});
    Await(Room().OnSendGlobalChatMessage(helped));
    Run(0.3f);
    global->HelpBtnClick();
    Run(0.5f);
    const auto written = Qor_ChatHandler::GetHeartCountFromStringFormat(RoomOf("2").at(0).chatMessage);
    EXPECT_EQ(written.givers.size(), 2u);
    // The row still held "0/5/" at the tap. Player 1 can come second only if the help was added to
    // the stored text; writing back the row's own text would have lost player 3's heart.
    EXPECT_TRUE(written.givers.contains("2_1"));
}

TEST_F(OtherChatRows, OfflineOrSignedOutAHelpChangesNothing) {
    Bind(Post("2", RequestingHeartType, "1/5/{1_3:5},"));
    // The first pass is offline but signed in, the second online but signed out. The sign-out is
    // not undone, so it has to come last for each condition to be tested alone.
    for (const bool offline : {true, false}) {
        Device::Get().SetOnline(!offline);
        if (!offline) Qor_GameUtilities::SetLogout();
        global->HelpBtnClick();
        Run(0.3f);
        EXPECT_EQ(global->HeartTypeBlock.LeftSide.textbox->GetText(), "10/50");
        EXPECT_TRUE(global->HeartTypeBlock.LeftSide.Btn->IsInteractable());
    }
    Device::Get().SetOnline(true);
    EXPECT_TRUE(RoomOf("1").empty());
}

TEST_F(OtherChatRows, AStrangerIsDrawnAsAPlayerAndAWrongEntryHidesTheRow) {
    GlobalChatData stranger("9", ChatType, "hello from far away");
    Bind(stranger);
    EXPECT_TRUE(global->GetNode().IsActiveSelf());
    EXPECT_EQ(global->msgUser->ID, "9");
    // A record written by PutUser with its defaults would read "Player9" and level 5. The name and
    // level seen here are those the row falls back on for a sender it has no record of.
    EXPECT_EQ(global->chatTypeBlock.LeftSide.playernameTextbox->GetText(), "Player");
    EXPECT_EQ(global->msgUser->reachLevel, 4);

    // A request without its total asks for five.
    Bind(GlobalChatData("2", RequestingHeartType, "3"));
    EXPECT_EQ(global->HeartTypeBlock.LeftSide.textbox->GetText(), "0/50");

    // One entry is empty and the other belongs to the team chat, so neither holds a world message.
    for (const ScrollEntry& wrong :
        {ScrollEntry(), ScrollEntry(std::make_shared<ChatInifiniteScrollData>(ChatMessage{}))}) {
        // The pass before has hidden the row. Without showing it again, the second entry would
        // pass the check whatever the row did with it.
        global->GetNode().SetActive(true);
        global->UpdateData(wrong);
        EXPECT_FALSE(global->GetNode().IsActiveSelf());
        EXPECT_TRUE(global->canTurnOffMessage);
    }
}

TEST_F(OtherChatRows, APlaymateRowFollowsItsFriendshipAndWritesItsHelpIntoIt) {
    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    auto& other = playmate->HeartTypeBlock.LeftSide;
    EXPECT_EQ(other.textbox->GetText(), "0/50");

    // Cleo's help, say, changes the stored text: the row redraws from it.
    Await(Friends().UpdateGameFriendshipDataWithGameFriendshipId(
        id, [&](GameFriendshipData& chat) { chat.gameFriendChatDatas.back().chatMessage = "1/5/{1_3:5},"; }));
    Run(0.3f);
    // Nothing has bound the row again since the change, so it must have heard of it from the
    // friendship.
    EXPECT_EQ(other.textbox->GetText(), "10/50");

    playmate->HelpBtnClick();
    Run(0.5f);
    const GameFriendshipData& stored = *Friends().GetGameFriendshipDataWithFriendShipId(id);
    ASSERT_EQ(stored.gameFriendChatDatas.size(), 2u);
    const auto written = Qor_ChatHandler::GetHeartCountFromStringFormat(stored.gameFriendChatDatas[0].chatMessage);
    EXPECT_EQ(written.givers.size(), 2u);
    EXPECT_TRUE(written.givers.contains("2_1"));
    EXPECT_EQ(stored.gameFriendChatDatas[1].chatMessageType, static_cast<int>(HelpType));
    EXPECT_EQ(stored.gameFriendChatDatas[1].chatMessage, "2");
    // The helper's own answer is not a new message to herself.
    EXPECT_EQ(stored.GetNewMessagesCount("1"), 0);
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
}

TEST_F(OtherChatRows, APlaymateHelpThatIsNotWrittenShowsTheRequestAsItStandsToBeHelpedAgain) {
    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    auto& other = playmate->HeartTypeBlock.LeftSide;
    const UserRecord asker = playmate->msgUser;
    const int helps = Qor_CurrentUser::User()->Help, requests = asker->Request;

    Faults::Get().Arm("cloud.write");
    playmate->HelpBtnClick();
    // The label changes with the tap, before the write is tried, so the failure has to turn it
    // back.
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
    Run(0.5f);
    ExpectError("The cloud database failed");
    EXPECT_EQ(other.textbox->GetText(), "0/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(other.Btn->IsInteractable());
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps);
    EXPECT_EQ(asker->Request, requests);
    // Neither the held friendship nor the stored one shows a help that was never stored.
    const std::optional<GameFriendshipData> stored = friends_cloud::ReadFriendship(OnlineTest::Stored(
        friends_cloud::FriendshipDocument(id))[Qor_GameFriendsManager::DataStructure::DocumentGameFriendShipData]);
    for (const GameFriendshipData* chat : {Friends().GetGameFriendshipDataWithFriendShipId(id), &*stored}) {
        ASSERT_TRUE(chat);
        ASSERT_EQ(chat->gameFriendChatDatas.size(), 1u);
        EXPECT_EQ(chat->gameFriendChatDatas[0].chatMessage, "0/5/");
    }
    EXPECT_EQ(questHelps, 0);

    // Helped again, it counts once.
    playmate->HelpBtnClick();
    Run(0.5f);
    EXPECT_EQ(Friends().GetGameFriendshipDataWithFriendShipId(id)->gameFriendChatDatas.size(), 2u);
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps + 1);
    EXPECT_EQ(questHelps, 1);
}

// While the player's help is on its way, the chat may hear the request as it stood before it, with another line that
// came first: a row drawn from that copy counts her help all the same, and never shows the count before it.
TEST_F(OtherChatRows, ARowDrawnFromACopyHeardBeforeThePlayersHelpArrivesCountsTheHelpOnItsWay) {
    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    // Copied before the tap, so it still reads "0/5/" when the rows are drawn again.
    const GameFriendChatData request = Friends().GetGameFriendshipDataWithFriendShipId(id)->gameFriendChatDatas.at(0);
    const GlobalChatData worldRequest = Post("3", RequestingHeartType, "0/5/");
    Bind(worldRequest);
    playmate->HelpBtnClick();
    global->HelpBtnClick();
    // Both rows share this base, so one check serves both chats; the last argument names the chat
    // and the moment in a failure's output.
    const auto expectHelpShown = [](Qor_MainMessage& row, const char* when) {
        auto& other = row.HeartTypeBlock.LeftSide;
        EXPECT_EQ(other.textbox->GetText(), "10/50") << when;
        EXPECT_FALSE(other.Btn->IsInteractable()) << when;
        EXPECT_EQ(other.BtnLabel->GetText(), "Sent") << when;
    };
    // No time has run since the taps, so neither help is stored yet. Both rows get the text from
    // before the help, "0/5/", and must add the heart on its way to show 10/50.
    playmate->UpdateData(std::make_shared<PlayMatesChatInifiniteScrollData>(id, request));
    playmate->UpdateMessage(request.chatMessage);
    Bind(worldRequest);
    expectHelpShown(*playmate, "playmate, drawn again");
    expectHelpShown(*global, "world, drawn again");
    Run(0.5f);
    expectHelpShown(*playmate, "playmate, stored");
    expectHelpShown(*global, "world, stored");
    // One for each chat: drawing a row again must not count its help again.
    EXPECT_EQ(questHelps, 2);
}

// A list takes its rows away as the player scrolls or closes the chat. A help whose row went at once, before it was
// written, is on its way no longer and takes back the counts of its tap: drawn again, the request offers it again.
TEST_F(OtherChatRows, AHelpWhoseRowIsTakenAwayBeforeItIsWrittenIsTakenBack) {
    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    const GameFriendChatData request = Friends().GetGameFriendshipDataWithFriendShipId(id)->gameFriendChatDatas.at(0);
    const UserRecord asker = playmate->msgUser;
    const int helps = Qor_CurrentUser::User()->Help, requests = asker->Request;
    playmate->HelpBtnClick();
    // No time runs between the tap and this, so the help has not been written when its row goes.
    playmate->GetNode().SetActive(false);
    Run(0.5f);
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps) << "nothing was written";
    EXPECT_EQ(asker->Request, requests);
    EXPECT_EQ(questHelps, 0);
    playmate->GetNode().SetActive(true);
    playmate->UpdateData(std::make_shared<PlayMatesChatInifiniteScrollData>(id, request));
    playmate->UpdateMessage(request.chatMessage);
    auto& other = playmate->HeartTypeBlock.LeftSide;
    EXPECT_EQ(other.textbox->GetText(), "0/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(other.Btn->IsInteractable());
}

// The row shows the request as it stood before the player's help was stored, as a copy heard late or his other game
// would: the stored request takes no second help from him, which would pay the asker twice.
TEST_F(OtherChatRows, APlaymateRequestThatCountsTheHelperAlreadyTakesNoSecondHelp) {
    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    const GameFriendChatData request = Friends().GetGameFriendshipDataWithFriendShipId(id)->gameFriendChatDatas.at(0);
    playmate->HelpBtnClick();
    Run(0.5f);
    // Read after the first help has counted, so an unchanged number below means that the second
    // tap added nothing.
    const int helps = Qor_CurrentUser::User()->Help;

    playmate->UpdateData(std::make_shared<PlayMatesChatInifiniteScrollData>(id, request));
    auto& other = playmate->HeartTypeBlock.LeftSide;
    // With the first help stored, none is on its way, and the old copy names no giver, so the row
    // offers help again. Were the button off, the tap below would prove nothing about the stored
    // request.
    ASSERT_TRUE(other.Btn->IsInteractable());
    playmate->HelpBtnClick();
    Run(0.5f);
    // Read from the cloud itself rather than from the manager, since the stored request is what
    // must keep a single giver.
    const std::optional<GameFriendshipData> stored = friends_cloud::ReadFriendship(OnlineTest::Stored(
        friends_cloud::FriendshipDocument(id))[Qor_GameFriendsManager::DataStructure::DocumentGameFriendShipData]);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->gameFriendChatDatas.size(), 2u) << "one answer";
    EXPECT_EQ(
        Qor_ChatHandler::GetHeartCountFromStringFormat(stored->gameFriendChatDatas[0].chatMessage).givers.size(), 1u);
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps);
    EXPECT_EQ(questHelps, 1);
    // The refused second tap also corrects the row, which goes from the old copy's 0/50 to the
    // stored 10/50.
    EXPECT_EQ(other.textbox->GetText(), "10/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
}

// The same in the world chat, where the room may not yet have heard the help either: the stored request decides.
TEST_F(OtherChatRows, AWorldRequestThatCountsTheHelperAlreadyTakesNoSecondHelp) {
    const GlobalChatData request = Post("2", RequestingHeartType, "0/5/");
    Bind(request);
    global->HelpBtnClick();
    Run(0.5f);
    const int helps = Qor_CurrentUser::User()->Help;

    // The old copy reads "0/5/" and the first help is no longer on its way, so the button is on
    // although the stored request already names the player.
    Bind(request);
    auto& other = global->HeartTypeBlock.LeftSide;
    ASSERT_TRUE(other.Btn->IsInteractable());
    global->HelpBtnClick();
    Run(0.5f);
    EXPECT_EQ(Qor_ChatHandler::GetHeartCountFromStringFormat(RoomOf("2").at(0).chatMessage).givers.size(), 1u);
    EXPECT_EQ(RoomOf("1").size(), 1u) << "one answer";
    EXPECT_EQ(Qor_CurrentUser::User()->Help, helps);
    EXPECT_EQ(questHelps, 1);
    EXPECT_EQ(other.textbox->GetText(), "10/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
}

// A row still shows a request that its chat no longer holds: nothing of the help is written, so it counts nowhere.
TEST_F(OtherChatRows, AHelpOfARequestThatHasGoneCountsNowhereInEitherChat) {
    const std::string id = ShowPlaymatesRequest();
    ASSERT_FALSE(id.empty());
    GameFriendChatData gone("2", static_cast<int>(RequestingHeartType), "0/5/");
    // Sender and text match the stored request, which is dated about a minute back. The time, an
    // hour back, is what makes this a request that the friendship does not hold.
    gone.chatTime = clock.UtcNow().UnixSeconds() - 3600;
    playmate->UpdateData(std::make_shared<PlayMatesChatInifiniteScrollData>(id, gone));
    // This one is bound without ever being sent, so the sender's document has no request for the
    // help to be added to.
    GlobalChatData unlisted("2", RequestingHeartType, "0/5/");
    unlisted.chatTime = clock.UtcNow().UnixSeconds() - 3600;
    Bind(unlisted);

    // The rows are of different types, and a braced list in a loop needs a single one, hence the
    // casts to their common base.
    for (Qor_MainMessage* row :
        {static_cast<Qor_MainMessage*>(playmate.Get()), static_cast<Qor_MainMessage*>(global.Get())}) {
        const UserRecord asker = row->msgUser;
        const int helps = Qor_CurrentUser::User()->Help, requests = asker->Request;
        row->HelpBtnClick();
        Run(0.5f);
        EXPECT_EQ(Qor_CurrentUser::User()->Help, helps);
        EXPECT_EQ(asker->Request, requests);
    }
    EXPECT_EQ(questHelps, 0);
    EXPECT_EQ(Friends().GetGameFriendshipDataWithFriendShipId(id)->gameFriendChatDatas.size(), 1u);
    EXPECT_TRUE(RoomOf("1").empty());
}

TEST_F(OtherChatRows, APlaymateInvitationToATeamNotCachedShowsOnceTheTeamIsRead) {
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = "U";
    team->TeamName = "Upper Crust";
    // Leader, member list and member count have to agree: player 2 is the leader and the one
    // member.
    team->Leader = team->TeamUserIDs = "2";
    team->Member = 1;
    Await(Qor_TeamManager::AddNewTeamToServer(team));
    // Adding the team may have put it among the cached teams. Taking it out makes the row read it
    // from the cloud.
    Qor_AllTeams::Teams.erase("U");
    Await(Friends().AddNewGameFriend("2"));
    Run(0.5f);
    const std::string id = Friends().GetGameFriendshipDataWithUser("2")->friendshipUniqueID;
    // An invitation carries the team's id as its text, so the name shown below has to come from
    // the team's own data.
    GameFriendChatData invitation("2", static_cast<int>(RequestInviteToJoinTeam), "U");
    Await(Friends().SendChatToGameFriend(invitation, id));

    Ref<kit::LiveList> list;
    Spawn(View("Private").With<Canvas>().Children(PlaymateChatList(id).Size(1080, 1600).Into(list)));
    Run(1);
    // The invitation is the sole message of this new friendship, so it is the first row. A row may
    // have no cell, hence the check before it is used.
    const Ref<Node> cell = list->rows->CellOf(0);
    ASSERT_TRUE(cell);
    const auto& shown = cell->Get<Qor_PlaymatePrivateMessage>()->requestInviteToTeamBlock.LeftSide;
    EXPECT_EQ(shown.textbox->GetText(), "Team Upper Crust is looking for members.Get free Life here.");
}

}  // namespace
}  // namespace dm

namespace dm {
namespace {

/// A device that shows the world chat, as its panel does.
class WorldChatOnTwoDevices : public OnlineTest {
protected:
    // Signs the device in, stores a record for the other player, and then opens the chat. It
    // returns once the room is ready, so messages can be sent right after it.
    void ShowRoom(const std::string& id, const std::string& name, const std::string& other) {
        GoOnline(id, name);
        PutUser(other);
        InstallGlobalChat(Spawn(View("Lasting")));
        Spawn(View("Chat").With<Canvas>().Children(GlobalChatList().Size(1080, 1600).Into(list)));
        Run(1);
        // The condition may be asked before the manager exists, so the instance is checked before
        // its flag is read.
        RunUntil([] { return Qor_GlobalChatManager::Instance && Qor_GlobalChatManager::Instance->isInitialized; });
    }

    /// The shown row of the request for lives.
    Qor_GlobalChatMessage* Request() {
        // Looks through the first four rows by type, since the answer to a help is a message too
        // and can shift the request. A row may have no cell yet. The result may be null, and the
        // test asks again after time has run instead of keeping the pointer.
        for (int index = 0; index < 4; ++index) {
            const Ref<Node> cell = list->rows->CellOf(index);
            auto* row = cell ? cell->Get<Qor_GlobalChatMessage>().Get() : nullptr;
            if (row && row->selectType == MessageType::RequestingHeartType) return row;
        }
        return nullptr;
    }

    Ref<kit::LiveList> list;
};

TEST_F(WorldChatOnTwoDevices, AHelpShowsOnTheRequestersOwnRow) {
    TwoDevices on;
    on.First([&] { ShowRoom("1", "Anna", "2"); });
    on.Second([&] {
        ShowRoom("2", "Bert", "1");
        GlobalChatData request("2", MessageType::RequestingHeartType, "0/5/");
        Await(Qor_GlobalChatManager::Instance->OnSendGlobalChatMessage(request));
        Run(0.5f);
        ASSERT_TRUE(Request());
        // On the asker's own device the request is drawn on the right side; the helper's device
        // draws the same request on the left.
        EXPECT_EQ(Request()->HeartTypeBlock.RightSide.textbox->GetText(), "0/50");
    });
    on.First([&] {
        Run(0.5f);
        ASSERT_TRUE(Request());
        Request()->HelpBtnClick();
        Run(0.5f);
        EXPECT_EQ(Request()->HeartTypeBlock.LeftSide.textbox->GetText(), "10/50");
        EXPECT_EQ(Request()->HeartTypeBlock.LeftSide.BtnLabel->GetText(), "Sent");
    });
    on.Second([&] {
        // Gives the asker's device time to hear the changed request. Nothing is tapped or bound
        // here, so the new count can have come only through the cloud.
        Run(0.5f);
        ASSERT_TRUE(Request());
        EXPECT_EQ(Request()->HeartTypeBlock.RightSide.textbox->GetText(), "10/50");
        EXPECT_FLOAT_EQ(Request()->HeartTypeBlock.RightSide.FillHeart->fillAmount, 0.2f);
    });
}

}  // namespace
}  // namespace dm
