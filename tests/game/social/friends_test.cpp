/*
 * Tests the friends service against a cloud: requests, friendships, their chats, and the coins
 * that a friend's help pays. A player's document lists requests and friends, and a friend's entry
 * carries the id of a separate friendship document holding the chat. Tests write to the cloud
 * directly or through the service, let time run so that the service hears the change, and then
 * compare its copy with the stored one. The last tests check the plain records with no cloud at
 * all.
 */
#include "game/core/game_delegates.hpp"
#include "game/social/community_coin_reward.hpp"
#include "game/social/friends/friends_cloud.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends/install.hpp"
#include "game/social/lasting_service_test.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "support/shared_cloud.hpp"

namespace dm {
namespace {

using Fields = Qor_GameFriendsManager::DataStructure;
using testing::ElementsAre;
using testing::Field;

constexpr int Help = static_cast<int>(MessageType::HelpType), Text = static_cast<int>(MessageType::ChatType);

/// A device whose friends service has heard its own friends document.
class Friends : public LastingServiceTest<Qor_GameFriendsManager, InstallFriends,
                    &Qor_GameFriendsManager::InitializeGameFriendsManagerData> {
protected:
    using LastingServiceTest::LastingServiceTest;

    // Reads the cloud's copy, not the service's, so a test sees what another device would get.
    std::optional<UserGameFriendsData> StoredFriends(const std::string& userId) {
        return friends_cloud::ReadFriends(
            Stored(friends_cloud::FriendsDocument(userId))[Fields::DocumentGameFriendsData]);
    }
    std::optional<GameFriendshipData> StoredFriendship(const std::string& id) {
        return friends_cloud::ReadFriendship(
            Stored(friends_cloud::FriendshipDocument(id))[Fields::DocumentGameFriendShipData]);
    }
    size_t FriendshipCount() {
        return Await(CloudCollection(CloudPath{Fields::UserGameFriendshipDataBase}).Get()).size();
    }
    // Empty when no friendship has been heard. A user can already be listed as a friend at that
    // point, which is why waits ask for both.
    static std::string FriendshipWith(const std::string& userId) {
        const GameFriendshipData* friendship = Service().GetGameFriendshipDataWithUser(userId);
        return friendship ? friendship->friendshipUniqueID : "";
    }
    // Writes past the service, as another device would. The service learns of it by listening, so
    // a test must let time run afterwards.
    void PutFriends(const std::string& userId, CloudMap fields) {
        Await(friends_cloud::FriendsDocument(userId)->Set(std::move(fields)));
    }
    // This is a whole record with an empty list of friends, so storing it also drops the friends
    // listed before.
    static UserGameFriendsData RequestFrom(const std::string& sender) {
        return {.gameFriendRequests = {GameFriendRequest(sender, Qor_GameFriendsManager::UserID())}};
    }
};

/// Two friends-to-be, each on a device in a process of its own, who meet on a cloud file or on a server.
class TwoFriends : public SplitAfterSharedCloud, public Friends, public testing::WithParamInterface<Meeting> {
protected:
    // Bases are built in the order they are declared, so the shared cloud is ready before Friends
    // is given its place and server. The server pointer is null when the devices meet on a file.
    TwoFriends() : SplitAfterSharedCloud(GetParam()), Friends(Start(), Place(), server ? &*server : nullptr) {}
};

TEST_P(TwoFriends, ARequestByIdBecomesAFriendshipWhoseChatCountsAndWhoseHelpPaysOnce) {
    // The first player's steps share this variable. The second player runs in another process and
    // would not see a change to it.
    int coins = 0;
    on.First([&] {
        GoOnline("1", "Anna");
        StartService();
    });
    on.Second([&] {
        GoOnline("2", "Bert");
        StartService();
    });
    on.First([&] {
        Await(Service().SendFriendRequest("2"));
        // Sending again must not add a second request. The receiver lets further time run before
        // counting, so that a duplicate would have arrived.
        Await(Service().SendFriendRequest("2"));
        EXPECT_TRUE(Service().IsAlreadyRequestSent("2"));
    });
    on.Second([&] {
        RunUntil([] { return Service().GetRequestToRespondCount() > 0; });
        Run(0.3f);
        EXPECT_EQ(Service().GetRequestToRespondCount(), 1);
        EXPECT_TRUE(Service().IsUserRequested("1"));
        Await(Service().AcceptGameFriendRequest("1"));
        RunUntil([] { return Service().IsUserFriend("1") && !FriendshipWith("1").empty(); });
        EXPECT_EQ(Service().GetRequestToRespondCount(), 0);
    });
    on.First([&] {
        RunUntil([] { return Service().IsUserFriend("2") && !FriendshipWith("2").empty(); });
        const std::string id = FriendshipWith("2");
        ASSERT_EQ(id.size(), 19);
        EXPECT_THAT(StoredFriends("1")->gameFriends, ElementsAre(Field(&GameFriend::friendshipUniqueID, id)));
        EXPECT_THAT(StoredFriends("2")->gameFriends, ElementsAre(Field(&GameFriend::userID, "1")));
        EXPECT_TRUE(StoredFriends("1")->gameFriendRequests.empty() && StoredFriends("2")->gameFriendRequests.empty());
        EXPECT_EQ(FriendshipCount(), 1);
        // The sender of the request comes first and the one who accepted it second.
        EXPECT_THAT(StoredFriendship(id)->friendIds, ElementsAre("1", "2"));

        Await(Service().SendChatToGameFriend({"1", Text, "hello"}, id));
        Await(Service().SendChatToGameFriend({"1", Text, "are you there?"}, id));
        coins = Coins();
        // The help's removal, which follows its payment, fails here and after the restart.
        Qor_GameDelegates::OnCoinUpdate.Add(Service(), [] { Faults::Get().Arm("cloud.write", 2); });
    });
    on.Second([&] {
        RunUntil([] { return Service().GetGameFriendshipDataWithUser("1")->GetNewMessagesCount("2") == 2; });
        // The text of a help is the id of the player it is for, here the first, who is paid for
        // it.
        Await(Service().SendChatToGameFriend({"2", Help, "1"}, FriendshipWith("1")));
    });
    on.First([&] {
        RunUntil([&] { return Coins() != coins; });
        EXPECT_EQ(Coins(), coins + Qor_CommunityCoinReward::COIN_REWARD_AMOUNT);
        // With its removal failed, the help is still in the chat at the restart, so the service
        // meets it a second time. The chat holds three messages, the two texts and the help, yet
        // the coins must not rise again.
        Restart();
        ExpectError("The cloud database failed");
        EXPECT_EQ(StoredFriendship(FriendshipWith("2"))->gameFriendChatDatas.size(), 3);
    });
    on.Second([&] { Await(Service().SendChatToGameFriend({"2", Text, "you are welcome"}, FriendshipWith("1"))); });
    on.First([&] {
        RunUntil([] {
            const GameFriendshipData* chat = Service().GetGameFriendshipDataWithUser("2");
            return chat && !chat->gameFriendChatDatas.empty() &&
                   chat->gameFriendChatDatas.back().chatMessage == "you are welcome";
        });
        // Leaves time for a wrongful second payment to show. By now the help has been removed and
        // the new text added, so the chat again holds three messages.
        Run(0.3f);
        EXPECT_EQ(Coins(), coins + Qor_CommunityCoinReward::COIN_REWARD_AMOUNT);
        EXPECT_THAT(StoredFriendship(FriendshipWith("2"))->gameFriendChatDatas,
            ElementsAre(Field(&GameFriendChatData::chatMessage, "hello"),
                Field(&GameFriendChatData::chatMessage, "are you there?"),
                Field(&GameFriendChatData::chatMessage, "you are welcome")));
    });
}

INSTANTIATE_TEST_SUITE_P(, TwoFriends, BothMeetings, NameOfMeeting);

class OneFriend : public Friends {
protected:
    OneFriend() {
        GoOnline();
        PutUser("2");
        StartService();
    }

    /// Accepts the friend's request and writes "hi" in the friendship's chat, whose id it gives.
    std::string BefriendAndSayHi() {
        // Time must run between the steps: accepting works on a request the service has heard, and
        // the id comes from the friendship heard after that.
        PutFriends("1", {{Fields::DocumentGameFriendsData, ToJson(RequestFrom("2"))}});
        Run(0.3f);
        Await(Service().AcceptGameFriendRequest("2"));
        Run(0.3f);
        const std::string id = FriendshipWith("2");
        Await(Service().SendChatToGameFriend({"1", Text, "hi"}, id));
        Run(0.3f);
        return id;
    }
};

TEST_F(OneFriend, AcceptingMakesTheFriendshipWhateverTheSendersDocumentHolds) {
    struct Case {
        const char* what;
        CloudMap senders;
        /// The friendship that the sender lists already, if any.
        std::string listed;
    };
    const GameFriend listed{"1", "26030210000012345"};
    for (const auto& [what, senders, reused] : {
             Case{"no friends field", {{"Other", 1}}, ""},
             Case{"the player listed", {{Fields::DocumentGameFriendsData, ToJson(UserGameFriendsData{{}, {listed}})}},
                 listed.friendshipUniqueID},
         }) {
        SCOPED_TRACE(what);
        PutFriends("2", senders);
        PutFriends("1", {{Fields::DocumentGameFriendsData, ToJson(RequestFrom("2"))}});
        Run(0.3f);
        Await(Service().AcceptGameFriendRequest("2"));
        Run(0.3f);

        const std::string id = FriendshipWith("2");
        ASSERT_FALSE(id.empty());
        // If the sender already lists the player, that entry's id is kept and the missing
        // friendship document is made under it. Otherwise the id is new and only has to agree in
        // both places.
        if (!reused.empty()) EXPECT_EQ(id, reused);
        EXPECT_THAT(StoredFriends("2")->gameFriends, ElementsAre(Field(&GameFriend::friendshipUniqueID, id)));
        EXPECT_THAT(StoredFriendship(id)->friendIds, ElementsAre("2", "1"));

        // Removal deletes the shared document and also takes the player out of the friend's own
        // list, so the next case starts without a friendship.
        Await(Service().RemoveFriend("2"));
        Run(0.3f);
        EXPECT_FALSE(Stored(friends_cloud::FriendshipDocument(id)).exists);
        EXPECT_TRUE(StoredFriends("2")->gameFriends.empty());
    }
}

TEST_F(OneFriend, AChangeToTheChatKeepsWhatTheFriendWroteMeanwhile) {
    const std::string id = BefriendAndSayHi();

    // The friend's answer is stored, but not yet heard, when the player marks the chat seen.
    GameFriendshipData answered = *StoredFriendship(id);
    answered.gameFriendChatDatas.push_back({"2", Text, "hello"});
    const Task<> answer =
        friends_cloud::FriendshipDocument(id)->Merge({{Fields::DocumentGameFriendShipData, ToJson(answered)}});
    // The change is given as a function, so it can be applied to the stored record. Writing back
    // the copy the service has heard, which holds only "hi", would lose "hello".
    Await(Service().UpdateGameFriendshipDataWithGameFriendshipId(
        id, [](GameFriendshipData& chat) { chat.OnGameFriendsShipDataChatVisited("1"); }));
    Await(answer);
    EXPECT_THAT(StoredFriendship(id)->gameFriendChatDatas,
        ElementsAre(Field(&GameFriendChatData::chatMessage, "hi"), Field(&GameFriendChatData::chatMessage, "hello")));
}

TEST_F(OneFriend, TwoHelpsOfOneSecondAreStoredApartAndBothKept) {
    const std::string id = BefriendAndSayHi();
    // The clock stands still: both answers, and the greeting, are of one second.
    Await(Service().SendChatToGameFriend({"1", Help, "2"}, id));
    Await(Service().SendChatToGameFriend({"1", Help, "2"}, id));
    const std::vector<GameFriendChatData> chat = StoredFriendship(id)->gameFriendChatDatas;
    ASSERT_EQ(chat.size(), 3);
    // Sender and time together identify a message, so two of one sender may not share a second.
    // With the greeting at t, taking the first free second puts the helps at t+1 and t+2.
    EXPECT_NE(chat[1].chatTime, chat[2].chatTime);
    EXPECT_FALSE(chat[1].IsSenderEqual(chat[2]));
    EXPECT_NE(chat[0].chatTime, chat[1].chatTime);
    // Each is known again, and one goes without the other.
    Await(Service().DeleteFriendChatData(chat[1].chatTime, "2", id));
    EXPECT_THAT(StoredFriendship(id)->gameFriendChatDatas, ElementsAre(Field(&GameFriendChatData::chatMessage, "hi"),
                                                               Field(&GameFriendChatData::chatTime, chat[2].chatTime)));
}

// The player plays on another game too. Her record holds that game's claim of one help, which pays nothing here and
// leaves the chat; and this game's claim of another, whose answer a stop lost after that game took the help out of the
// chat: it pays at the next start.
TEST_F(OneFriend, AHelpPaysOnlyOnTheGameWhoseClaimHerRecordHolds) {
    const std::string id = BefriendAndSayHi();
    const int64_t at = Qor_GameUtilities::Now().UnixSeconds() + 10;
    // The token tells which game made a claim. Both claims are marked paid in the player's record,
    // so that mark alone cannot tell this game whether the coins are its to give.
    const std::vector<HelpClaims::Claim> stored{{.from = "2", .at = at, .paid = true, .token = "theirs", .chat = id},
        {.from = "2", .at = at - 100, .paid = true, .token = "mine", .chat = id}};
    Await(Paths::GetLBUserData("1")->Update({{HelpClaims::Field, ToJson(stored)}}));
    // Leaves this device as a stop would: it still awaits the answer to its claim "mine". At the
    // restart it finds that token in the record, pays, and forgets the claim.
    HelpClaims::Awaited().Await({"1", "2", at - 100, false, id}, "mine");
    const int coins = Coins();
    Restart();
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Qor_CommunityCoinReward::COIN_REWARD_AMOUNT) << "this game's claim";
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));

    GameFriendChatData help("2", Help, "1");
    // The same sender, second and chat as in the claim "theirs", so this help counts as already
    // claimed: it is taken out of the chat without payment.
    help.chatTime = at;
    Await(friends_cloud::ChangeFriendship(id, [&](GameFriendshipData& chat) {
        chat.gameFriendChatDatas.push_back(help);
        return true;
    }));
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + Qor_CommunityCoinReward::COIN_REWARD_AMOUNT) << "the other game's claim";
    EXPECT_THAT(StoredFriendship(id)->gameFriendChatDatas, ElementsAre(Field(&GameFriendChatData::chatMessage, "hi")));
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));
    Restart();
    EXPECT_EQ(Coins(), coins + Qor_CommunityCoinReward::COIN_REWARD_AMOUNT);
}

TEST_F(OneFriend, WhatOthersWroteIsTakenOnlyWhereItBelongs) {
    const std::string id = "26030210000012345";
    GameFriendshipData strangers;
    strangers.friendshipUniqueID = id;
    strangers.friendIds = {"3", "4"};
    // A help addressed to the player, in a friendship she is no member of. It would pay if the
    // service trusted the listed id without looking at the members.
    strangers.gameFriendChatDatas = {{"3", Help, "1"}};
    Await(friends_cloud::FriendshipDocument(id)->Set({{Fields::DocumentGameFriendShipData, ToJson(strangers)}}));
    const int coins = Coins();

    // In turn: a number where text belongs, a user id of the wrong type, brackets nested deep
    // enough to exhaust a recursive parser, and a sound record that points to the strangers'
    // friendship.
    for (const CloudValue& bad : {CloudValue(7), CloudValue("{\"gameFriends\": [{\"userID\": 5}]}"),
             CloudValue(std::string(100'000, '[')), CloudValue(ToJson(UserGameFriendsData{{}, {{"2", id}}}))}) {
        PutFriends("1", {{Fields::DocumentGameFriendsData, bad}});
        Run(0.3f);
    }
    EXPECT_TRUE(Service().myGameFriendshipsData.empty());
    EXPECT_EQ(Coins(), coins);
    // The last record is well formed, so its friend is listed, but the friendship behind it is
    // refused and none is given for her.
    EXPECT_THAT(Service().userGameFriendsData.gameFriends, ElementsAre(Field(&GameFriend::userID, "2")));
    EXPECT_EQ(Service().GetGameFriendshipDataWithUser("2"), nullptr);
}

TEST_F(OneFriend, AFloodedFriendsRecordIsReadAsThePlayersOwnRequestsAndFriendsEachOnce) {
    UserGameFriendsData flood;
    // The 3000 requests from 3 differ only in their number and shrink to one, as a request is
    // known by its pair of users. The 3000 addressed to 4 are not the player's, and one from the
    // player to herself is dropped as well.
    for (int each = 0; each < 3000; ++each) {
        flood.gameFriendRequests.emplace_back("3", "1", each);
        flood.gameFriendRequests.emplace_back("x" + std::to_string(each), "4");
    }
    flood.gameFriendRequests.emplace_back("1", "1");
    // The first entry for 2 wins over the second; an empty id and the player's own id are no
    // friends.
    flood.gameFriends = {{"2", "a"}, {"2", "b"}, {"", "c"}, {"1", "d"}};
    PutFriends("1", {{Fields::DocumentGameFriendsData, ToJson(flood)}});
    Run(0.3f);
    EXPECT_THAT(
        Service().userGameFriendsData.gameFriendRequests, ElementsAre(Field(&GameFriendRequest::sentFromUser, "3")));
    EXPECT_THAT(Service().userGameFriendsData.gameFriends, ElementsAre(Field(&GameFriend::friendshipUniqueID, "a")));
    EXPECT_EQ(Service().GetRequestToRespondCount(), 1);
}

TEST_F(OneFriend, AFriendshipDocumentThatNamesAnotherFriendshipDoesNotStandInForIt) {
    const std::string id = BefriendAndSayHi();

    // Another player lists a friendship of theirs with the player, whose record claims the player's real one.
    GameFriendshipData forged = *StoredFriendship(id);
    // The copy keeps the real friendship's id inside but is stored under another name. Filed by
    // the id inside, it would replace the real chat, and deleting it would take the real
    // friendship away.
    forged.gameFriendChatDatas = {{"3", Text, "forged"}};
    Await(friends_cloud::FriendshipDocument("forgery")->Set({{Fields::DocumentGameFriendShipData, ToJson(forged)}}));
    UserGameFriendsData listed = *StoredFriends("1");
    listed.gameFriends.push_back({"3", "forgery"});
    PutFriends("1", {{Fields::DocumentGameFriendsData, ToJson(listed)}});
    Run(0.3f);
    Await(friends_cloud::FriendshipDocument("forgery")->Delete());
    Run(0.3f);

    ASSERT_NE(Service().GetGameFriendshipDataWithUser("2"), nullptr);
    EXPECT_THAT(Service().GetGameFriendshipDataWithUser("2")->gameFriendChatDatas,
        ElementsAre(Field(&GameFriendChatData::chatMessage, "hi")));
    EXPECT_EQ(Service().myGameFriendshipsData.size(), 1u);
}

// The player's data may change before the cloud has connected, as when a level opens on the home page: the friends
// are followed once it has.
TEST_F(Friends, ASignedInPlayerIsFollowedOnceTheCloudConnectsAfterAChangeHeardBeforeIt) {
    LogIn("1", "Anna");
    InstallFriends(Spawn(View("Lasting")));
    Run();
    // The change is announced while the cloud is still unconnected. It must neither start the
    // service early nor use up its chance to start later.
    Qor_GameDelegates::RaiseOnUserDataChanged();
    EXPECT_FALSE(Service().isInitialized);
    Connect();
    RunUntil([] { return Service().isInitialized; });
}

/// Records take the game clock's time.
class FriendshipRecord : public testing::Test {
protected:
    Clock clock{DateTime::From(2026, 3, 2, 10)};
};

TEST_F(FriendshipRecord, CountsWhatAMemberHasNotSeen) {
    GameFriendshipData chat;
    chat.friendIds = {"a", "b"};
    chat.FillLastSeen();
    chat.gameFriendChatDatas = {{"a", Text, "1"}, {"b", Text, "2"}, {"a", Text, "3"}};
    for (auto [i, time] : {std::pair{0, 10}, {1, 10}, {2, 12}}) chat.gameFriendChatDatas[i].chatTime = time;

    // Nothing is seen at first, so the three messages are new to b, including the one b wrote.
    // Someone who is not a member gets the full count too.
    EXPECT_EQ(chat.GetNewMessagesCount("b"), 3);
    EXPECT_EQ(chat.GetNewMessagesCount("stranger"), 3);
    // Two messages bear second 10, and seeing 10 covers just the first of them: the other and the
    // one at 12 are still new.
    chat.OnSetLastSeenMessage("b", 10);
    EXPECT_EQ(chat.GetNewMessagesCount("b"), 2);
    // No message bears second 11 and the stranger has no slot, so neither call changes anything.
    // Slots follow the order of friendIds: 0 for a, 10 for b.
    chat.OnSetLastSeenMessage("b", 11);
    chat.OnSetLastSeenMessage("stranger", 12);
    EXPECT_THAT(chat.lastSeenMessageTime, ElementsAre(0, 10));
    chat.OnGameFriendsShipDataChatVisited("b");
    EXPECT_EQ(chat.GetNewMessagesCount("b"), 0);
    // The message last seen, at 12, is gone. The two left are older, so they must not become new
    // again.
    chat.gameFriendChatDatas.pop_back();
    EXPECT_EQ(chat.GetNewMessagesCount("b"), 0);
}

TEST_F(FriendshipRecord, AChatAddedWhereItsSenderHoldsItsSecondTakesTheFirstFreeOneAfter) {
    // Stored out of order, with a second held twice and one of another sender between.
    GameFriendshipData chat;
    chat.gameFriendChatDatas = {
        {"a", Text, "1"}, {"a", Text, "2"}, {"a", Text, "3"}, {"b", Text, "4"}, {"a", Text, "5"}, {"a", Text, "6"}};
    for (auto [i, time] : {std::pair{0, 12}, {1, 10}, {2, 11}, {3, 13}, {4, 10}, {5, 15}})
        chat.gameFriendChatDatas[i].chatTime = time;
    GameFriendChatData message("a", Text, "7");
    message.chatTime = 10;
    // Sender a holds 10, 11 and 12. Second 13 is held by b alone, which does not count, so the
    // message takes 13.
    EXPECT_EQ(chat.AddChat(message), 13);
    message.chatTime = 12;
    // Now 12 and 13 are both held by a, and 14 is free.
    EXPECT_EQ(chat.AddChat(message), 14);
    message.chatTime = 14;
    // Both 14 and 15 are taken, so it moves to 16. The search must not depend on the order of
    // storage, where 15 comes before the added 13 and 14.
    EXPECT_EQ(chat.AddChat(message), 16);
    message.chatTime = 9;
    // A free second is kept as it is, even one earlier than the whole chat.
    EXPECT_EQ(chat.AddChat(message), 9);
    EXPECT_EQ(chat.gameFriendChatDatas.size(), 10);
}

TEST_F(FriendshipRecord, MatchesRequestsByTheirPairAndMessagesByTheirText) {
    UserGameFriendsData record{{GameFriendRequest("a", "b", 1)}, {{"c", "x"}}};
    // The number in a request is ignored, but its direction counts: a to b is not b to a. A friend
    // is matched by user id, whatever the friendship id.
    EXPECT_TRUE(GameFriendsUtilities::DoesGameFriendRequestExist(record, GameFriendRequest("a", "b", 2)));
    EXPECT_FALSE(GameFriendsUtilities::DoesGameFriendRequestExist(record, GameFriendRequest("b", "a", 1)));
    EXPECT_TRUE(GameFriendsUtilities::DoesGameFriendExist(record, GameFriend{"c", "y"}));

    const GameFriendChatData request("a", static_cast<int>(MessageType::RequestingHeartType), "0/5/");
    GameFriendChatData rewritten = request;
    rewritten.chatMessage = "1/5/b";
    // The copy keeps sender and time, so it is still the same message with its text rewritten;
    // IsEqual compares the text as well.
    EXPECT_TRUE(request.IsSenderEqual(rewritten));
    EXPECT_FALSE(request.IsEqual(rewritten));
    EXPECT_EQ(Qor_GameFriendsManager::NewFriendshipId().size(), 19);
}

}  // namespace
}  // namespace dm
