/*
 * Plays the friends service and the screens over it as a signed-in player would meet them: lists,
 * search, requests, private chat, team invitations and tabs. A test puts the other players'
 * records, signs in through the fixture, then either writes the friends document or calls a
 * button's handler, and reads the rows, toasts and active nodes that result. Changes travel
 * through the cloud and take time to be heard, so a run or a wait stands between a change and the
 * check of it. The screens share one service, which must be initialized before they are used.
 */
#include <algorithm>
#include <map>

#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/social/friends/friends_cloud.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends/install.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/friends_tabs.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/playmates/playmate_rows.hpp"
#include "game/social/playmates/playmates_layout.hpp"
#include "game/social/playmates/playmates_popup.hpp"
#include "game/social/playmates/request_notification.hpp"
#include "game/social/playmates/teammate_invite.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "support/two_devices.hpp"

namespace dm {
namespace {

using Fields = Qor_GameFriendsManager::DataStructure;
using Kind = PlaymatesLine::Kind;
using testing::ElementsAre;

// The chat data takes its message type as an integer, so the enum is cast once here.
constexpr int Text = static_cast<int>(MessageType::ChatType);

/// A signed-in device with the friends service and the playmates' screens.
class Playmates : public OnlineTest {
protected:
    // Connects before anyone signs in, so a test can put user records and a friends document for
    // the start to find.
    Playmates() { Connect(); }

    static Qor_GameFriendsManager& Friends() { return *Qor_GameFriendsManager::Instance; }
    // The text the toast holds at this moment. A test that expects no new toast has to show a
    // known one first and find it unchanged.
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }

    /// Signed in as `id`, with the screens up and the friends heard.
    void Start(const std::string& id, const std::string& name) {
        GoOnline(id, name);
        InstallFriends(Spawn(View("Lasting")));
        Node& screens = Spawn(View("Playmates").With<Canvas>());
        // The controllers are added first because each layout below is built around the one it is
        // given.
        playmates = &screens.Add<Qor_GamePlayMatesPopupController>();
        finder = &screens.Add<Qor_FriendsRequestPopupController>();
        chat = &screens.Add<Qor_GameFriendChatPopUpController>();
        teammates = &screens.Add<Qor_TeammateInvitePopUp>();
        inviter = &screens.Add<Qor_FriendsInviteToTeamPopUpController>();
        notification = &screens.Add<Qor_PlaymateFriendsNotificationPopUp>();
        screens.Add(PlaymatesPopupLayout(*playmates));
        screens.Add(FriendRequestPopupLayout(*finder));
        screens.Add(PlaymateChatPopupLayout(*chat));
        screens.Add(TeammateInviteLayout(*teammates));
        screens.Add(InviteToTeamPopupLayout(*inviter));
        screens.Add(RequestNotificationLayout(*notification));
        Run();
        // The service may have begun by itself during the frame above. It is started by hand if it
        // is neither under way nor done, so that it does not start twice.
        if (!Friends().isInitializing && !Friends().isInitialized) Friends().InitializeGameFriendsManagerData();
        RunUntil([] { return Friends().isInitialized; });
        // Leaves the screens a moment to take in what the service has loaded.
        Run(0.3f);
    }
    /// Anna's friends document, as another device would write it.
    void PutFriends(const UserGameFriendsData& record) {
        // The record is written whole, so a list left out of it becomes empty. A later call has to
        // name again the friends and requests that should stay.
        Await(friends_cloud::FriendsDocument("1")->Set({{Fields::DocumentGameFriendsData, ToJson(record)}}));
        Run(0.3f);
    }
    // The screen's rows in their order, as text: a heading gives its title and count, such as
    // "Playmates 3/50", and a player's row gives the ID.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const PlaymatesLine& line : playmates->lines.Rows())
            lines.push_back(line.kind == Kind::Heading ? line.title + " " + line.count : line.user->ID);
        return lines;
    }
    std::vector<std::string> Found() {
        // Waits first, since a search by id has to ask the cloud before it has rows.
        Run(0.3f);
        std::vector<std::string> ids;
        for (const auto& line : finder->lines.Rows()) ids.push_back(line.user->ID);
        return ids;
    }

    // Null until `Start` has added the screens.
    Qor_GamePlayMatesPopupController* playmates = nullptr;
    Qor_FriendsRequestPopupController* finder = nullptr;
    Qor_GameFriendChatPopUpController* chat = nullptr;
    Qor_TeammateInvitePopUp* teammates = nullptr;
    Qor_FriendsInviteToTeamPopUpController* inviter = nullptr;
    Qor_PlaymateFriendsNotificationPopUp* notification = nullptr;
};

TEST_F(Playmates, ListTheRequestsReceivedUpToTheirLimitAndTheCachedFriendsByTheirLastPlay) {
    // The last play rises with the id, from 1002 to 1008, so the friends 2, 3 and 4 must be listed
    // backwards.
    for (int i = 2; i <= 8; ++i) PutUser(std::to_string(i), {{"LastUpdateTime", 1000 + i}});
    Start("1", "Anna");
    // Small limits make the cut visible: two requests and one suggestion.
    playmates->maxfriendRequestCount = 2;
    playmates->maxSuggestedPlayersCount = 1;
    playmates->OnShowPopUp();
    Run(0.3f);
    // Nobody yet: the screen says how to find playmates, rather than suggest them alone.
    EXPECT_EQ(playmates->lines.State(), LiveState::Empty);

    // Only a request that she sent: the list shows, with its suggestion.
    PutFriends({.gameFriendRequests = {GameFriendRequest("1", "8")}});
    ASSERT_EQ(playmates->lines.State(), LiveState::Ready);
    EXPECT_EQ(Lines().at(0), "Suggested Playmates 1/1");
    // No suggestions are allowed from here, which takes their heading out of the list as well. The
    // screen is shown again for the new limit to count.
    playmates->maxSuggestedPlayersCount = 0;
    playmates->OnShowPopUp();

    // Of the five requests, 5, 6 and 7 are received from known players, the one to 8 was sent by
    // Anna, and "missing" has no record. That makes three, of which the limit shows two. Among the
    // friends "gone" has no record either, so three of the four are listed and counted.
    PutFriends({.gameFriendRequests = {GameFriendRequest("5", "1"), GameFriendRequest("1", "8"),
                    GameFriendRequest("6", "1"), GameFriendRequest("7", "1"), GameFriendRequest("missing", "1")},
        .gameFriends = {{"2", "f2"}, {"gone", "f9"}, {"4", "f4"}, {"3", "f3"}}});
    EXPECT_THAT(Lines(), ElementsAre("Friend Requests 2/3", "5", "6", "Playmates 3/50", "4", "3", "2"));
    EXPECT_EQ(playmates->playmatesShowText, "3/50");
}

TEST_F(Playmates, SuggestionsAreDrawnOnceAShowing) {
    for (const char* id : {"2", "3"}) PutUser(id);
    Start("1", "Anna");
    PutFriends({.gameFriends = {{"2", "f2"}}});
    playmates->OnShowPopUp();
    Run(0.3f);
    EXPECT_THAT(Lines(), ElementsAre("Playmates 1/50", "2", "Suggested Playmates 1/5", "3"));

    // A newcomer near her level waits for the next showing, while the rest of the screen follows the changes.
    PutUser("4");
    // The friendship with 5 is heard before the record of 5 exists; the row has to appear once the
    // record comes.
    PutFriends({.gameFriends = {{"2", "f2"}, {"5", "f5"}}});
    PutUser("5");
    Run(0.3f);
    EXPECT_THAT(Lines(), ElementsAre("Playmates 2/50", "5", "2", "Suggested Playmates 1/5", "3"));
    playmates->OnHidePopUp();
    playmates->OnShowPopUp();
    Run(0.3f);
    // The order of a draw is not part of the rule, so the test looks for both players without
    // asking who comes first.
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"Suggested Playmates 2/5", "3", "4"}));
}

TEST_F(Playmates, ARequestThatArrivesPopsUpOnceAndOnlyTheFirstOfAChange) {
    for (const char* id : {"2", "3", "4"}) PutUser(id);
    // The picture number lies past the end of its list and the frame number before the start, to
    // try both ends of the fallback checked below.
    PutUser("5", {{"AvtarPic", 999}, {"AvtarFrame", -3}, {"Gender", "Female"}});
    // This request is there before the start, so it is no news and must not open the notice.
    PutFriends({.gameFriendRequests = {GameFriendRequest("2", "1")}});
    Start("1", "Anna");
    EXPECT_FALSE(notification->popUpGameFriendRequest);

    // Three requests are new. The one to 3 is Anna's own, so the first received is from 5, and
    // that one is shown; the one from 4 gets no notice of its own.
    PutFriends({.gameFriendRequests = {GameFriendRequest("2", "1"), GameFriendRequest("1", "3"),
                    GameFriendRequest("5", "1"), GameFriendRequest("4", "1")}});
    ASSERT_TRUE(notification->popUpGameFriendRequest);
    EXPECT_EQ(notification->popUpGameFriendRequest->sentFromUser, "5");
    EXPECT_TRUE(notification->popUpTargetUIObject->IsActiveSelf());
    // Another player's numbers index nothing that is not there: the first face and frame stand in.
    EXPECT_EQ(notification->profilePictureController->AvtarImgSprite->sprite, TeamModule().AvtarSpritePicList[0]);
    EXPECT_EQ(notification->profilePictureController->FrameImg->sprite, TeamModule().AvtarFrameList[0]);
    EXPECT_EQ(notification->userNameText->GetText(), "Player5");

    notification->OnButtonClick_Reject();
    EXPECT_EQ(Toast(), "Friend Request Rejected!");
    Run(1);
    EXPECT_FALSE(notification->popUpTargetUIObject->IsActiveSelf());
    EXPECT_FALSE(Friends().IsUserRequested("5"));
    // The request was answered by the rejection, so accepting now has nothing to act on and must
    // end in the error toast.
    notification->OnButtonClick_Accept();
    EXPECT_EQ(Toast(), "Something Went Wrong ! Please Try Again Later !");
}

// The notice stands over a shade, which takes the taps meant for the page beneath: a tap on it, or the back key, puts
// the notice away unanswered, and the request waits in the playmates' list.
TEST_F(Playmates, ANoticePutAwayLeavesItsRequestToBeAnswered) {
    for (const char* id : {"5", "6"}) PutUser(id);
    Start("1", "Anna");
    // Press and release fall in different frames, so that the input is seen going down before it
    // comes up.
    const auto tapAt = [this](Vec2 at) {
        Input::Get().Press(0, at);
        Run();
        Input::Get().Release(0, at);
    };
    // Runs one way of dismissing the notice and checks that nothing was answered by it. The trace
    // names the gesture in a failure, as the same checks serve both.
    const auto putAway = [&](const std::function<void()>& gesture, const char* how) {
        SCOPED_TRACE(how);
        // A failure here leaves the lambda alone, not the whole test.
        ASSERT_TRUE(notification->popUpTargetUIObject->IsActiveSelf());
        // Gives the notice time to finish opening before the gesture, as the run after it gives
        // time to close.
        Run(0.5f);
        gesture();
        Run(0.5f);
        EXPECT_FALSE(notification->popUpTargetUIObject->IsActiveSelf());
        // The request must survive in both places: on the notice, and in the service that feeds
        // the playmates' list.
        EXPECT_TRUE(notification->popUpGameFriendRequest) << "unanswered";
        EXPECT_TRUE(Friends().IsUserRequested(notification->popUpGameFriendRequest->sentFromUser));
    };
    PutFriends({.gameFriendRequests = {GameFriendRequest("5", "1")}});
    // The middle of the screen lies on the card, where a tap must not count as one on the shade.
    tapAt(Screen::Bounds().Center());
    Run(0.5f);
    EXPECT_TRUE(notification->popUpTargetUIObject->IsActiveSelf()) << "a tap on the card";
    putAway([&] { tapAt({5, 5}); }, "a tap beside the card");
    // The request from 5 is already known; the new one from 6 brings the notice up again for the
    // second gesture.
    PutFriends({.gameFriendRequests = {GameFriendRequest("5", "1"), GameFriendRequest("6", "1")}});
    putAway([] { Input::Get().PressKey(Key::Back); }, "the back key");
    EXPECT_EQ(Friends().GetRequestToRespondCount(), 2);
}

TEST_F(Playmates, ASearchFindsByNameInTheCacheAndByIdInTheCloudButNeverThePlayerOrAFriend) {
    PutUser("2", {{"DisplayName", "Bert"}});
    PutUser("3", {{"DisplayName", "Bertha"}});
    PutUser("4", {{"DisplayName", "Berty"}});
    Start("1", "Anna");
    PutFriends({.gameFriends = {{"4", "f4"}}});
    finder->OpenPopup();
    Run(0.3f);

    const auto search = [&](const char* text) {
        finder->inputField->SetText(text);
        finder->OnButtonClick_Search();
    };
    // Matches Bert, Bertha and Berty whatever the case of the letters, but Berty is a friend and
    // is left out.
    search("bert");
    EXPECT_THAT(Found(), ElementsAre("2", "3"));
    // A number is an id: the cache's ids are never matched, and the cloud is asked.
    PutUser("77", {{"DisplayName", "Seventy"}});
    search("77");
    EXPECT_THAT(Found(), ElementsAre("77"));
    // The player's own id, a friend's id and a name that nobody has all end alike: no rows, and
    // the same advice.
    for (const char* refused : {"1", "4", "nobody"}) {
        search(refused);
        EXPECT_THAT(Found(), ElementsAre()) << refused;
        EXPECT_EQ(Toast(), "Try Entering User ID Or Exact User Name");
    }
    // Blanks are refused with a toast of their own, not with the one for a search that found
    // nobody.
    finder->inputField->SetText("   ");
    finder->OnButtonClick_Search();
    EXPECT_EQ(Toast(), "Invalid Characters!");
    EXPECT_EQ(finder->lines.State(), LiveState::Ready);
}

TEST_F(Playmates, TwoPlaymatesRequestAcceptChatAndTheReadCountStaysRead) {
    // Each block below acts as one of the two devices. What one of them writes reaches the other
    // through the cloud, so a block that needs it begins by waiting for it.
    TwoDevices on;
    on.First([&] { Start("1", "Anna"); });
    on.Second([&] { Start("2", "Bert"); });
    on.First([&] {
        finder->OpenPopup();
        finder->inputField->SetText("2");
        finder->OnButtonClick_Search();
        ASSERT_THAT(Found(), ElementsAre("2"));
        EXPECT_EQ(finder->GetFriendRequestType("2"), FriendRequestType::Add);
        Await(Friends().SendFriendRequest("2"));
        EXPECT_EQ(finder->GetFriendRequestType("2"), FriendRequestType::RequestSent);
    });
    on.Second([&] {
        RunUntil([] { return Friends().GetRequestToRespondCount() == 1; });
        ASSERT_TRUE(notification->popUpGameFriendRequest);
        notification->OnButtonClick_Accept();
        EXPECT_EQ(Toast(), "Friend Request Accepted!");
        // Accepting makes the friendship, but it has to be heard back before either side can use
        // it.
        RunUntil([] { return Friends().GetGameFriendshipDataWithUser("1"); });
    });
    on.First([&] {
        RunUntil([] { return Friends().GetGameFriendshipDataWithUser("2"); });
        // Both sides know the friendship by one id, and a message is sent to that id rather than
        // to the player.
        const std::string id = Friends().GetGameFriendshipDataWithUser("2")->friendshipUniqueID;
        for (const char* text : {"hi", "there"}) {
            Await(Friends().SendChatToGameFriend(GameFriendChatData("1", Text, text), id));
            // More than a second passes between the messages, so their times differ even when
            // counted in whole seconds.
            Run(1.1f);
        }
    });
    on.Second([&] {
        RunUntil([] { return Friends().GetGameFriendshipDataWithUser("1")->gameFriendChatDatas.size() == 2; });
        const GameFriendshipData friendship = *Friends().GetGameFriendshipDataWithUser("1");
        // The count is asked for a reader: Bert, as "2", has not read Anna's two messages.
        EXPECT_EQ(friendship.GetNewMessagesCount("2"), 2);
        chat->OnOpenPopUp(friendship);
        Run(0.5f);
        EXPECT_EQ(chat->titleText->GetText(), "Anna");
        // Asks the service again, because `friendship` is a copy taken before the chat was opened
        // and still holds the old count.
        EXPECT_EQ(Friends().GetGameFriendshipDataWithUser("1")->GetNewMessagesCount("2"), 0);
    });
    on.First([&] {
        const std::string id = Friends().GetGameFriendshipDataWithUser("2")->friendshipUniqueID;
        Await(Friends().SendChatToGameFriend(GameFriendChatData("1", Text, "again"), id));
    });
    on.Second([&] {
        // The chat is closed before the third message is awaited, so that it arrives unread.
        chat->OnClosePopUp();
        RunUntil([] { return Friends().GetGameFriendshipDataWithUser("1")->gameFriendChatDatas.size() == 3; });
        // What was read is stored: the friendship as heard again counts only the new message.
        EXPECT_EQ(Friends().GetGameFriendshipDataWithUser("1")->GetNewMessagesCount("2"), 1);

        // A tap on the chat of a friend whose friendship a start has not heard yet opens it as it comes.
        const GameFriendshipData heard = *Friends().GetGameFriendshipDataWithUser("1");
        // Empties what the service has heard, while the list of friends still names Anna. Opening
        // is then accepted but the panel stays down until the friendship is fed in below.
        Friends().myGameFriendshipsData.clear();
        EXPECT_TRUE(chat->OpenWith("1"));
        EXPECT_FALSE(chat->detector->GetNode().IsActiveSelf());
        // Hands over the saved copy as the cloud would deliver it, which must open the waiting
        // chat.
        Friends().SetUserGameFriendShipData(heard.friendshipUniqueID, ToJson(heard));
        EXPECT_TRUE(chat->detector->GetNode().IsActiveSelf());
        EXPECT_EQ(chat->titleText->GetText(), "Anna");
        EXPECT_FALSE(chat->OpenWith("3")) << "no friend";
    });
}

TEST_F(Playmates, APrivateChatDropsADeletedMessageTrimsWhatIsSentSendsAHandedTextOnceAndLogsItOnlyForDebugging) {
    PutUser("2", {{"DisplayName", "Bert"}});
    Start("1", "Anna");
    // Makes the friendship directly, without a request and its answer.
    Await(Friends().AddNewGameFriend("2"));
    RunUntil([] { return Friends().GetGameFriendshipDataWithUser("2"); });
    chat->OnOpenPopUp(*Friends().GetGameFriendshipDataWithUser("2"));
    Run(0.3f);
    std::vector<std::string> logged;
    // Keeps each line for the check below and passes it on to the sink that was there before, so
    // the test's output stays whole.
    const LogSink previous = SetLogSink([&](LogLevel level, std::string_view line) {
        logged.emplace_back(line);
        if (previous) previous(level, line);
    });
    const auto messages = [&] {
        Run(0.5f);
        std::vector<std::string> texts;
        // The rows are a type of the private chat's own. Casting to a reference throws if the list
        // holds another kind of query, instead of giving null.
        auto& query = dynamic_cast<PlaymateChatQuery&>(*chat->chat->Messages());
        for (const GameFriendChatData& message : query.Rows()) texts.push_back(message.chatMessage);
        return texts;
    };
    // White space of any script ends nothing and makes no message.
    for (const char* typed : {"see you  ", "bye\u00a0\u3000", "\u3000 \u00a0"}) {
        // Sets both places a text can come from: what the keyboard handed over and what the field
        // shows. The first two texts lose their trailing blanks, while the third is nothing but
        // blanks and is refused.
        chat->messageToSend = typed;
        chat->inputField->SetText(typed);
        chat->OnSend_ChatMessage();
        Run(0.5f);
    }
    EXPECT_EQ(Toast(), "Invalid Characters!");
    // What the keyboard handed over is sent once: the next send is of what the field holds.
    chat->messageToSend = "from the keyboard";
    chat->OnSend_ChatMessage();
    Run(0.5f);
    // Fills the field alone. If the handed text had been kept after its send, "from the keyboard"
    // would go out a second time here.
    chat->inputField->SetText("typed after");
    chat->OnSend_ChatMessage();
    Run(0.5f);
    // The sink refers to locals of this test, so the previous one must be back before they go out
    // of scope.
    SetLogSink(previous);
    EXPECT_THAT(messages(), ElementsAre("see you", "bye", "from the keyboard", "typed after"));
    EXPECT_TRUE(std::ranges::none_of(logged, [](const std::string& line) { return Contains(line, "see you"); }));

    // A copy, since the deletion below changes the list it comes from.
    const GameFriendChatData sent = Friends().GetGameFriendshipDataWithUser("2")->gameFriendChatDatas.at(0);
    // A message is picked out by its time, its text and the friendship, not by its place in the
    // list.
    Await(Friends().DeleteFriendChatData(
        sent.chatTime, sent.chatMessage, Friends().GetGameFriendshipDataWithUser("2")->friendshipUniqueID));
    EXPECT_THAT(messages(), ElementsAre("bye", "from the keyboard", "typed after"));
}

TEST_F(Playmates, AskingAPlaymateForAHeartRestsEveryPrivateChatAndSurvivesAReinstallInTheRecord) {
    PutUser("2");
    Start("1", "Anna");
    Await(Friends().AddNewGameFriend("2"));
    RunUntil([] { return Friends().GetGameFriendshipDataWithUser("2"); });
    chat->OnOpenPopUp(*Friends().GetGameFriendshipDataWithUser("2"));
    EXPECT_TRUE(chat->requestLifeParent->IsActiveSelf());
    // Asks twice in a row: the rest begins with the first, so one message is sent and the second
    // call adds none.
    chat->OnButtonClick_RequestLifeFromGameFriend();
    chat->OnButtonClick_RequestLifeFromGameFriend();
    Run(0.5f);
    EXPECT_EQ(Friends().GetGameFriendshipDataWithUser("2")->gameFriendChatDatas.size(), 1);
    EXPECT_FALSE(chat->requestLifeParent->IsActiveSelf());
    EXPECT_EQ(chat->requestLifeTimerText->GetText(), "02:00:00");

    const int64_t asked = Qor_CurrentUser::User()->PlaymateLifetime;
    EXPECT_GT(asked, 0);
    // Removes the device's own note of the request, as a reinstall would. The time in the player's
    // record has to keep the button hidden by itself.
    SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::AskHeart_TimerPrivateChat);
    chat->SetRequestTimerUI();
    EXPECT_FALSE(chat->requestLifeParent->IsActiveSelf());
    // The rest lasts two hours from the asking, so the button is due back at this moment.
    clock.Advance(TimeSpan::FromHours(2));
    chat->OnOpenPopUp(*Friends().GetGameFriendshipDataWithUser("2"));
    EXPECT_TRUE(chat->requestLifeParent->IsActiveSelf());
}

TEST_F(Playmates, TheTeammatePanelSendsAMemberStraightToThePlaymatesAndRestsTheWorldInvitation) {
    PutUser("2");
    Start("1", "Anna");
    FoundTeam("crumbs");
    Await(Qor_APIHandler::LoadAllUser());
    Run(0.3f);
    teammates->OnShowPopUp();
    Run(0.5f);
    EXPECT_TRUE(teammates->popUpTargetUIObject->IsActiveSelf());
    EXPECT_TRUE(teammates->globalButton->GetNode().IsActiveSelf());

    // A tap outside, straight after it opened, leaves it; one later closes it.
    const auto touchOutside = [&] {
        // A corner of the screen, well away from the panel.
        Input::Get().Press(0, {5, 5});
        Run();
        Input::Get().Release(0, {5, 5});
        Run(0.5f);
    };
    // Sets the opening time to now, so the first touch comes right after it and is ignored. The
    // half second that passes within that touch is enough for the second one to close the panel.
    teammates->popUpInTime = Time::Now();
    touchOutside();
    EXPECT_TRUE(teammates->popUpTargetUIObject->IsActiveSelf());
    touchOutside();
    EXPECT_FALSE(teammates->popUpTargetUIObject->IsActiveSelf());

    teammates->OnShowPopUp();
    teammates->OnButtonClick_GlobalInvite();
    Run(0.5f);
    // Inviting the world closes the panel and takes its button away; the countdown then stands at
    // a full half hour.
    EXPECT_FALSE(teammates->popUpTargetUIObject->IsActiveSelf());
    EXPECT_FALSE(teammates->globalButton->GetNode().IsActiveSelf());
    EXPECT_EQ(teammates->globalCountdownTimerText->GetText(), "00:30:00");

    // Not the leader: the playmates invitation opens, and no panel.
    Qor_CurrentTeam::Team()->Leader = "2";
    teammates->OnShowPopUp();
    Run(0.5f);
    EXPECT_FALSE(teammates->popUpTargetUIObject->IsActiveSelf());
    EXPECT_TRUE(inviter->detector->GetNode().IsActiveSelf());
}

TEST_F(Playmates, APlaymateWhoJoinedTheTeamIsStillFoundAndRefusedAndAnInviteGoesOnce) {
    PutUser("2", {{"DisplayName", "Bert"}});
    PutUser("3", {{"DisplayName", "Cleo"}});
    Start("1", "Anna");
    FoundTeam("crumbs");
    // Makes the friendships directly; the wait below lets both be heard before the popup lists
    // them.
    for (const char* id : {"2", "3"}) Await(Friends().AddNewGameFriend(id));
    RunUntil(
        [] { return Friends().GetGameFriendshipDataWithUser("2") && Friends().GetGameFriendshipDataWithUser("3"); });
    inviter->OpenPopup();
    Run(0.3f);
    const auto listed = [&] {
        Run(0.3f);
        std::vector<std::string> names;
        for (const UserRecord& user : inviter->lines.Rows()) names.push_back(user->DisplayName);
        return names;
    };
    EXPECT_THAT(listed(), ElementsAre("Bert", "Cleo"));

    // Bert joins meanwhile: the listing leaves him out, and the search still finds him. Cleo names the team in her own
    // record, which its list does not hold her in: she is none of its members, and is invited as before.
    Qor_AllUsers::GetUserDetail("2")->TeamID = "crumbs";
    // The team's members are held as one text of ids set apart by commas, so a member is added to
    // its end.
    Qor_AllTeams::GetTeamDetail("crumbs")->TeamUserIDs += ",2";
    Qor_AllUsers::GetUserDetail("3")->TeamID = "crumbs";
    // The records were changed straight in the cache, which tells nobody; the event is raised by
    // hand to have the list built again.
    Qor_GameFriendsManager::RaiseOnGameFriendsDataChanged();
    EXPECT_THAT(listed(), ElementsAre("Cleo"));
    inviter->Search("bert");
    ASSERT_THAT(listed(), ElementsAre("Bert"));

    // A row outside any list, so its button can be pressed for a player whom the listing leaves
    // out.
    auto& row = Spawn<Qor_FriendsRequest_LbUserDetails>();
    row.SetData(Qor_AllUsers::GetUserDetail("2"), 0, FriendRequestType::InviteFriend);
    row.OnButtonClick_Invite();
    EXPECT_EQ(Toast(), "Already In Team!");
    row.SetData(Qor_AllUsers::GetUserDetail("3"), 1, FriendRequestType::InviteFriend);
    row.OnButtonClick_Invite();
    EXPECT_EQ(Toast(), "Friend Invited");
    // Lets the invitation arrive in the friendship before the button is pressed again and the
    // messages are counted.
    Run(0.5f);
    row.OnButtonClick_Invite();
    EXPECT_EQ(Toast(), "Already request sent!");
    const auto& chat = Friends().GetGameFriendshipDataWithUser("3")->gameFriendChatDatas;
    // Counts the messages by their type: one invitation, although the button was pressed twice for
    // Cleo.
    EXPECT_EQ(std::ranges::count(
                  chat, static_cast<int>(MessageType::RequestInviteToJoinTeam), &GameFriendChatData::chatMessageType),
        1);
}

TEST_F(Playmates, ATeamsLineTakesAMedalForTheFirstThreeAndAsksAStrangerForAFriendshipRatherThanMakeOne) {
    PutUser("2", {{"DisplayName", "Bert"}});
    PutUser("3", {{"DisplayName", "Cleo"}});
    Start("1", "Anna");
    Node& line = Spawn(View("Line").With<Qor_FriendsPlayerDetails>());
    auto& row = *line.Get<Qor_FriendsPlayerDetails>();
    Node& medal = Spawn(View("Medal").With<Image>());
    Node& place = Spawn(View("Place"));
    // The medal, the place and the sprites are wired by hand, as no layout has built this line.
    row.rankblock.highestRankBlock = medal.Get<Image>();
    row.rankblock.rankParent = place;
    row.rankblock.rankSprites = {"noto/1st-place-medal", "noto/2nd-place-medal", "noto/3rd-place-medal"};
    // The first and last places with a medal, and the first one without.
    for (const int rank : {1, 3, 4}) {
        row.SetRank(rank);
        const bool hasMedal = rank <= 3;
        EXPECT_EQ(medal.IsActiveSelf(), hasMedal) << rank;
        EXPECT_EQ(place.IsActiveSelf(), !hasMedal) << rank;
        if (hasMedal) EXPECT_EQ(medal.Get<Image>()->sprite, row.rankblock.rankSprites[rank - 1]) << rank;
        // The rank counts from 1 and the index from 0, as do the sprites above: rank 3 takes
        // sprite 2.
        EXPECT_EQ(row.index, rank - 1);
    }

    // The line now shows Anna herself, so both taps must stop at a toast and send nothing.
    row.userDetail = Qor_AllUsers::GetUserDetail("1");
    row.OnButtonClick_ChatWithUser();
    EXPECT_EQ(Toast(), "This is You!");
    row.AboutUserClick();
    EXPECT_EQ(Toast(), "This is You!");
    EXPECT_TRUE(Friends().userGameFriendsData.gameFriendRequests.empty()) << "nobody was asked";

    row.userDetail = Qor_AllUsers::GetUserDetail("2");
    row.OnButtonClick_ChatWithUser();
    // The request counts as sent once it has been heard back; the second tap is of use after that.
    RunUntil([] { return Friends().IsAlreadyRequestSent("2"); });
    EXPECT_FALSE(Friends().IsUserFriend("2")) << "a friendship needs Bert's yes";
    row.OnButtonClick_ChatWithUser();
    EXPECT_EQ(Toast(), "Request already Send!Please wait for response!");
    Run(0.5f);
    // The second tap was refused, so there is still one request and not two.
    EXPECT_EQ(Friends().userGameFriendsData.gameFriendRequests.size(), 1U);

    // One who has asked the player already is pointed to that request.
    PutFriends({.gameFriendRequests = {GameFriendRequest("1", "2"), GameFriendRequest("3", "1")}});
    row.userDetail = Qor_AllUsers::GetUserDetail("3");
    row.OnButtonClick_ChatWithUser();
    EXPECT_EQ(Toast(), "You Already Have Friend Request from this user!");

    // In a team's members a tap on the line leaves the member to the team's own panel.
    row.currentPopup = SelectPopup::AboutJoinTeamPopup;
    row.userDetail = Qor_AllUsers::GetUserDetail("1");
    // A known text, since on Anna's own line the other taps above answer with "This is You!".
    // Finding it unchanged shows that this tap raised no toast.
    Qor_ToastMessageController::ShowToastMessage("before");
    row.OnClick();
    EXPECT_EQ(Toast(), "before");
}

TEST_F(Playmates, TheFriendsScreensTabsShowTheTeamBestFirstAndTheFinderOnlyToASignedInPlayer) {
    // Dan has the highest level but no team, so he would stand first if the tab listed players
    // from outside it.
    PutUser("2", {{"DisplayName", "Bert"}, {"ReachLevel", 40}, {"TeamID", "T"}});
    PutUser("3", {{"DisplayName", "Cleo"}, {"ReachLevel", 7}, {"TeamID", "T"}});
    PutUser("4", {{"DisplayName", "Dan"}, {"ReachLevel", 50}});
    Start("1", "Anna");
    // The founder leads the team, and the second argument adds Bert and Cleo to its list of
    // members.
    FoundTeam("T", ",2,3");
    Qor_AllUsers::GetUserDetail("1")->TeamID = "T";
    const Ref<Qor_FriendsTabs> tabs = playmates->friendsTabs;
    ASSERT_TRUE(tabs);

    playmates->OpenTab(2);
    Run(0.5f);
    auto& team = dynamic_cast<Qor_TeamTabContent&>(*tabs->tabContents[2]);
    EXPECT_TRUE(team.content->IsActiveInHierarchy());
    EXPECT_FALSE(tabs->tabContents[0]->content->IsActiveSelf());
    ASSERT_EQ(team.list->State(), LiveState::Ready);
    // Ordered by place, so the names come out in rank order however the lines are found in the
    // tree. Two lines with the same place would fall together and fail the count of three.
    std::map<int, std::string> ranked;
    for (const Ref<Qor_FriendsPlayerDetails>& line :
        team.list->GetNode().GetAllInChildren<Qor_FriendsPlayerDetails>()) {
        // Skips lines that are hidden or hold no player, which are no part of the ranking on
        // screen.
        if (line->GetNode().IsActiveInHierarchy() && line->userDetail)
            ranked[line->index] = line->userDetail->DisplayName;
    }
    std::vector<std::string> names;
    for (const auto& [place, name] : ranked) names.push_back(name);
    EXPECT_EQ(names.size(), 3U) << "Dan is not in the team";
    EXPECT_EQ(names.front(), "Bert") << "the best of the team first";
    // Level 40 stands before level 7. Anna's level is not set here, so her own place is not
    // checked.
    EXPECT_LT(std::ranges::find(names, "Bert"), std::ranges::find(names, "Cleo"));

    auto& adding = dynamic_cast<Qor_FriendsTabContent&>(*tabs->tabContents[1]);
    playmates->OpenTab(1);
    EXPECT_TRUE(adding.loggedView->IsActiveSelf());
    EXPECT_FALSE(adding.NotLoggedView->IsActiveSelf());
    EXPECT_FALSE(team.content->IsActiveSelf());
    // The reload draws others while there are others to draw.
    playmates->maxSuggestedPlayersCount = 1;
    // Opens the tab again for the limit of one to count. With a single row, a reroll has to show
    // somebody else to differ.
    playmates->OpenTab(1);
    const auto suggested = [&] {
        std::vector<std::string> ids;
        for (const PlaymatesLine& line : playmates->suggestionLines.Rows())
            if (line.kind == Kind::Suggestion) ids.push_back(line.user->ID);
        return ids;
    };
    const std::vector<std::string> first = suggested();
    ASSERT_EQ(first.size(), 1U);
    playmates->friendsTabs->GetNode().Get<Qor_AddFriends>()->OnRerollIconClicked();
    ASSERT_EQ(suggested().size(), 1U);
    EXPECT_NE(suggested(), first);

    Qor_GameUtilities::SetLogout();
    // The views are chosen as the tab opens, so it is opened again after the logout.
    playmates->OpenTab(1);
    EXPECT_FALSE(adding.loggedView->IsActiveSelf());
    EXPECT_TRUE(adding.NotLoggedView->IsActiveSelf());
}

}  // namespace
}  // namespace dm
