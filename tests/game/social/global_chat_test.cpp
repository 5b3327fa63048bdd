#include "game/social/community_coin_reward.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/global_chat/install.hpp"
#include "game/social/lasting_service_test.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "services/cloud/cloud_database.hpp"
#include "support/shared_cloud.hpp"

namespace dm {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int Reward = Qor_CommunityCoinReward::COIN_REWARD_AMOUNT;

/// A device whose global chat has heard the room.
class GlobalChat : public LastingServiceTest<Qor_GlobalChatManager, InstallGlobalChat,
                       &Qor_GlobalChatManager::InitializeGlobalChatManager> {
protected:
    using LastingServiceTest::LastingServiceTest;

    /// Another sender's message comes from their own device: on a server, the operator writes it for them.
    void Post(const GlobalChatData& message) {
        if (!operatorServer || message.chatUserID == Qor_CurrentUser::StoredId()) {
            ASSERT_TRUE(Await(Service().OnSendGlobalChatMessage(message)));
            return;
        }
        Write({CloudWrite::Kind::Merge, *Paths::GetGlobalChatUserDoc(message.chatUserID),
            {{message.FieldName(), ToJson(message)}}});
    }
    /// Posts the message and lets the room hear it.
    void Hear(const GlobalChatData& message) {
        Post(message);
        Run(0.3f);
    }
    /// Online, with these other players in the cloud, once the service has started; the time before it started.
    int64_t StartAmong(const std::vector<std::string>& others) {
        GoOnline();
        for (const std::string& other : others) PutUser(other);
        const int64_t now = clock.UtcNow().UnixSeconds();
        StartService();
        return now;
    }
    /// The player's request for hearts.
    void Ask(int64_t at) { Post(At("1", at, MessageType::RequestingHeartType, "0/5/")); }
    void Help(const std::string& helper, int64_t at) { Post(At(helper, at, MessageType::HelpType, "1")); }
    /// Replaces another sender's messages, as their device would.
    void SetMessagesOf(const std::string& sender, CloudMap fields) {
        Write({CloudWrite::Kind::Set, *Paths::GetGlobalChatUserDoc(sender), std::move(fields)});
    }
    void Write(CloudWrite write) {
        if (operatorServer)
            return Await(CloudDatabase::Get().CommitAsOperator({std::move(write)}, operatorServer->OperatorToken()));
        CloudBatch batch;
        batch.writes.push_back(std::move(write));
        Await(batch.Commit());
    }
    static GlobalChatData At(const std::string& sender, int64_t time, MessageType kind, const std::string& text) {
        GlobalChatData message(sender, kind, text);
        message.chatTime = time;
        return message;
    }
    /// The texts that the screen's rows show, in order.
    static std::vector<std::string> Shown(GlobalChatQuery& screen) {
        std::vector<std::string> texts;
        for (const GlobalChatData& message : screen.Rows()) texts.push_back(message.chatMessage);
        return texts;
    }
    CloudMap StoredMessages(const std::string& sender) { return Stored(Paths::GetGlobalChatUserDoc(sender)).fields; }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const GlobalChatData& message : Service().currentGlobalChatData) texts.push_back(message.chatMessage);
        return texts;
    }

    CloudServer* operatorServer = nullptr;
};

/// One device on a cloud file or on a server.
class GlobalChatOn : public SharedCloud, public GlobalChat, public testing::WithParamInterface<Meeting> {
protected:
    GlobalChatOn() : SharedCloud(GetParam()), GlobalChat(Start(), Place(), server ? &*server : nullptr) {
        operatorServer = server ? &*server : nullptr;
    }
};

/// Two devices, each in a process of its own, on a cloud file or on a server.
class TwoInGlobalChat : public SplitAfterSharedCloud, public GlobalChat, public testing::WithParamInterface<Meeting> {
protected:
    TwoInGlobalChat() : SplitAfterSharedCloud(GetParam()), GlobalChat(Start(), Place(), server ? &*server : nullptr) {
        operatorServer = server ? &*server : nullptr;
    }
};

TEST_P(TwoInGlobalChat, AMessageChangedByItsSenderShowsItsNewTextOnTheOtherDevice) {
    const std::vector<std::string> rewritten = {"1/5/2", "hello"};
    const int64_t sent = clock.UtcNow().UnixSeconds();
    on.First([&] {
        GoOnline("1", "Anna");
        PutUser("1");
        StartService();
    });
    on.Second([&] {
        GoOnline("2", "Bert");
        StartService();
    });
    on.First([&] {
        Ask(sent);
        Post(At("1", sent + 1, MessageType::ChatType, "hello"));
    });
    std::vector<std::string> changed;
    on.Second([&] {
        Qor_GlobalChatManager::onGlobalChatDataModified.Add(
            Service(), [&](const GlobalChatData& message) { changed.push_back(message.chatMessage); });
        RunUntil([] { return Texts().size() == 2; });
        EXPECT_THAT(Texts(), ElementsAre("0/5/", "hello"));
        // A helper rewrites the request in place.
        Post(At("1", sent, MessageType::RequestingHeartType, "1/5/2"));
        RunUntil([&] { return Texts() == rewritten; });
        EXPECT_THAT(changed, testing::Contains("1/5/2"));
    });
    // The server passes a write on to the listeners after it has answered it, so the sender's device may have heard
    // none of its own posts when its turn ended.
    on.First([&] { RunUntil([&] { return Texts() == rewritten; }); });
}

TEST_P(GlobalChatOn, TheRoomKeepsItsNewestMessagesAndTheCloudLosesJustTheOldest) {
    GoOnline();
    PutUser("2");
    const int64_t start = clock.UtcNow().UnixSeconds();
    CloudMap others, own;
    for (int i = 0; i < 201; ++i) {
        const GlobalChatData message =
            At(i % 2 ? "1" : "2", start - 1000 + i, MessageType::ChatType, std::to_string(i));
        (i % 2 ? own : others)[message.FieldName()] = ToJson(message);
    }
    own["junk"] = "not a message";
    Await(Paths::GetGlobalChatUserDoc("1")->Set(own));
    SetMessagesOf("2", others);

    StartService();
    RunUntil([&] { return StoredMessages("2").size() == 100; });
    EXPECT_EQ(Service().currentGlobalChatData.size(), 200);
    EXPECT_EQ(Service().currentGlobalChatData.front().chatMessage, "1");
    EXPECT_EQ(StoredMessages("2").size(), 100);
    EXPECT_FALSE(StoredMessages("2").contains(std::to_string(start - 1000)));
    EXPECT_EQ(StoredMessages("1").size(), 101);

    // At the limit nothing goes.
    Restart();
    EXPECT_EQ(Service().currentGlobalChatData.size(), 200);
    EXPECT_EQ(StoredMessages("2").size() + StoredMessages("1").size(), 201);
}

TEST_P(GlobalChatOn, AHelpPaysOnceThroughRedeliveriesAndRestarts) {
    const int64_t sent = StartAmong({"2", "3"});
    const int coins = Coins();

    Ask(sent - 1);
    Help("3", sent);
    Post(At("3", sent + 1, MessageType::HelpType, "2"));
    RunUntil([&] { return Coins() != coins; });
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Reward);
    // Its sender posts again, so the help is heard again.
    Post(At("3", sent + 2, MessageType::ChatType, "you are welcome"));
    RunUntil([] { return std::ranges::count(Texts(), "you are welcome") == 1; });
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Reward);

    // While the game is off, a new help comes from a sender who is heard before the first: it pays, and the first
    // does not, though it is heard after it.
    Service().GetNode().Destroy();
    Run();
    const GlobalChatData help = At("2", sent + 3, MessageType::HelpType, "1");
    SetMessagesOf("2", {{help.FieldName(), ToJson(help)}});
    StartService();
    EXPECT_EQ(Coins(), coins + 2 * Reward);
    Restart();
    EXPECT_EQ(Coins(), coins + 2 * Reward);
    EXPECT_TRUE(Service().heartHelpsChats.empty());
}

INSTANTIATE_TEST_SUITE_P(, GlobalChatOn, BothMeetings, NameOfMeeting);
INSTANTIATE_TEST_SUITE_P(, TwoInGlobalChat, BothMeetings, NameOfMeeting);

// A sender's later message comes as a change of the document that holds the earlier ones.
TEST_F(GlobalChat, ANewMessageOfASenderWhoIsInTheRoomIsToldAsAddedAndARewrittenOneAsChanged) {
    const int64_t sent = StartAmong({"2"});
    std::vector<std::string> added, changed;
    Qor_GlobalChatManager::onGlobalChatDataAdded.Add(
        Service(), [&](const GlobalChatData& message) { added.push_back(message.chatMessage); });
    Qor_GlobalChatManager::onGlobalChatDataModified.Add(
        Service(), [&](const GlobalChatData& message) { changed.push_back(message.chatMessage); });
    Post(At("2", sent, MessageType::ChatType, "hello"));
    Run(0.3f);
    Post(At("2", sent + 1, MessageType::ChatType, "anyone?"));
    Run(0.3f);
    Post(At("2", sent, MessageType::ChatType, "hello all"));
    Run(0.3f);
    EXPECT_THAT(added, ElementsAre("hello", "anyone?"));
    EXPECT_THAT(changed, testing::Contains("hello all"));
    EXPECT_THAT(Texts(), ElementsAre("hello all", "anyone?"));
}

// Each device stamps its messages by its own clock, which may be behind another's: the screen shows the room as it was
// read in time order, and then each message that comes at its end, whatever its second, so that no line moves.
TEST_F(GlobalChat, TheScreenShowsTheRoomByTimeAndThenEachMessageAtItsEndAsItComes) {
    const int64_t sent = StartAmong({"2", "3"});
    Post(At("2", sent + 2, MessageType::ChatType, "second"));
    Post(At("3", sent, MessageType::ChatType, "first"));
    Run(0.3f);
    GlobalChatQuery screen;
    const auto shown = [&screen] { return Shown(screen); };
    EXPECT_THAT(shown(), ElementsAre("first", "second"));

    Hear(At("3", sent + 1, MessageType::ChatType, "third, by a clock behind"));
    Hear(At("2", sent + 3, MessageType::ChatType, "fourth"));
    Hear(At("2", sent + 2, MessageType::ChatType, "second, changed"));
    EXPECT_THAT(Texts(), ElementsAre("first", "third, by a clock behind", "second, changed", "fourth"));
    EXPECT_THAT(shown(), ElementsAre("first", "second, changed", "third, by a clock behind", "fourth"));
}

// The room is read in parts, such as the messages of a sender whose record is fetched first: the part that ends the
// reading goes by its time among what came before it, as the earlier parts did.
TEST_F(GlobalChat, ThePartOfTheRoomThatEndsItsReadingGoesByTimeAmongTheRest) {
    const int64_t sent = StartAmong({"2", "3"});
    Hear(At("2", sent + 2, MessageType::ChatType, "second"));
    Qor_GlobalChatManager& room = Service();
    room.isInitializing = true;
    room.isInitialized = false;
    GlobalChatQuery screen;
    const auto shown = [&screen] { return Shown(screen); };
    EXPECT_THAT(shown(), ElementsAre("second"));

    room.currentGlobalChatData.insert(
        room.currentGlobalChatData.begin(), At("3", sent, MessageType::ChatType, "first, read last"));
    room.isInitializing = false;
    room.isInitialized = true;
    screen.Poll();
    EXPECT_THAT(shown(), ElementsAre("first, read last", "second"));
    Hear(At("3", sent + 1, MessageType::ChatType, "third, by a clock behind"));
    screen.Poll();
    EXPECT_THAT(shown(), ElementsAre("first, read last", "second", "third, by a clock behind"));
}

// A run that cannot read a helper has not heard the help: that is no sign that it has left the room.
TEST_F(GlobalChat, AHelpWhoseSenderCouldNotBeReadForARunPaysOnce) {
    const int64_t sent = StartAmong({"3", "4"});
    const int coins = Coins();
    Ask(sent - 1);
    Help("3", sent);
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Reward);

    Service().GetNode().Destroy();
    Run();
    Await(Paths::GetLBUserData("3")->Delete());
    Qor_AllUsers::Users.erase("3");
    StartService();
    Help("4", sent + 1);
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + 2 * Reward);

    PutUser("3");
    Restart();
    EXPECT_EQ(Coins(), coins + 2 * Reward);
}

TEST_F(GlobalChat, AHelpPaysOnlyAsAnAnswerToTheLatestRequestOfThePlayersOnceAHelperAndAsOftenAsItAsks) {
    const int64_t sent = StartAmong({"2", "3", "4", "5", "6", "7", "8", "9"});
    const int coins = Coins();
    const auto help = [&](int helper, int64_t at) { Help(std::to_string(helper), at); };

    // Nothing was asked for, and the player does not help herself.
    help(2, sent);
    Ask(sent + 1);
    Help("1", sent + 2);
    Run(0.3f);
    EXPECT_EQ(Coins(), coins);

    // One a helper, five at most.
    help(3, sent + 3);
    help(3, sent + 4);
    for (int helper = 4; helper <= 8; ++helper) help(helper, sent + 1 + helper);
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Qor_GlobalChatManager::HeartsAsked * Reward);

    // A help that is heard before the request it answers waits for it; a new request is answered afresh.
    help(9, sent + 21);
    help(3, sent + 22);
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Qor_GlobalChatManager::HeartsAsked * Reward);
    Ask(sent + 20);
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + (Qor_GlobalChatManager::HeartsAsked + 2) * Reward);
    Restart();
    EXPECT_EQ(Coins(), coins + (Qor_GlobalChatManager::HeartsAsked + 2) * Reward);
}

TEST_F(GlobalChat, AHelpChangedAwayAndBackPaysNoMore) {
    const int64_t sent = StartAmong({"3", "4"});
    const int coins = Coins();
    Ask(sent);
    Help("3", sent + 1);
    Run(0.3f);
    // The helper turns the help into a chat line, another help comes meanwhile, and the line turns back.
    Hear(At("3", sent + 1, MessageType::ChatType, "x"));
    Hear(At("4", sent + 2, MessageType::HelpType, "1"));
    Hear(At("3", sent + 1, MessageType::HelpType, "1"));
    EXPECT_EQ(Coins(), coins + 2 * Reward);
}

// A record left with helps that wait: each pays at the next start, once, and one already used pays nothing; one sent
// to another player who plays on this device waits for her.
TEST_F(GlobalChat, AHelpLeftWaitingInTheRecordPaysOnceAtTheNextStart) {
    GoOnline();
    const int64_t sent = clock.UtcNow().UnixSeconds();
    const GlobalChatData waiting = At("3", sent, MessageType::HelpType, "1"),
                         used = At("4", sent + 1, MessageType::HelpType, "1"),
                         hers = At("3", sent + 2, MessageType::HelpType, "5");
    SPrefs::SetString(Qor_GlobalChatManager::DataStructure::HeartHelpsLocalDBKey,
        ToJson(HeartHelpsLocalDB{{waiting, used, hers}, {used}}));
    const int coins = Coins();
    StartService();
    EXPECT_EQ(Coins(), coins + Reward);
    EXPECT_THAT(Service().heartHelpsChats, ElementsAre(hers));
    // The room holds neither, so neither stays on record as used: its claim in her record keeps it from paying again.
    EXPECT_TRUE(Service().usedHelpsChats.empty());
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));
    Restart();
    EXPECT_EQ(Coins(), coins + Reward);
}

// The player plays on another game too. Her record holds that game's claim of one help, which pays nothing here; and
// this game's claim of another, whose answer a stop lost after the help had left the pending ones: it pays at the
// start.
TEST_F(GlobalChat, AHelpPaysOnlyOnTheGameWhoseClaimHerRecordHolds) {
    GoOnline();
    PutUser("3");
    const int64_t sent = clock.UtcNow().UnixSeconds();
    const std::vector<HelpClaims::Claim> stored{
        {.from = "3", .at = sent, .paid = true, .token = "theirs", .chat = HelpClaims::WorldChat},
        {.from = "4", .at = sent - 100, .paid = true, .token = "mine", .chat = HelpClaims::WorldChat}};
    Await(Paths::GetLBUserData("1")->Update({{HelpClaims::Field, ToJson(stored)}}));
    HelpClaims::Awaited().Await({"1", "4", sent - 100, false, HelpClaims::WorldChat}, "mine");
    const int coins = Coins();
    StartService();
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + Reward) << "this game's claim";
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));

    Ask(sent - 1);
    Help("3", sent);
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + Reward) << "the other game's claim";
    EXPECT_THAT(Service().usedHelpsChats, ElementsAre(At("3", sent, MessageType::HelpType, "1")));
    EXPECT_TRUE(Service().heartHelpsChats.empty());
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));
    Restart();
    EXPECT_EQ(Coins(), coins + Reward);
}

// Her other game was paid for Cleo's help to her request. A second help of Cleo's to it, stamped before the first as
// Cleo's other game may stamp it, is the one that this game hears: it pays nothing, here or after a restart.
TEST_F(GlobalChat, ASecondHelpOfAHelperToARequestThatHerOtherGamePaidPaysNothing) {
    const int64_t sent = StartAmong({"3"});
    const int coins = Coins();
    const Json theirs = Json::array({Json{{"from", "3"}, {"at", sent + 5}, {"paid", true}, {"token", "theirs"},
        {"chat", HelpClaims::WorldChat}, {"request", sent}}});
    Await(Paths::GetLBUserData("1")->Update({{HelpClaims::Field, theirs.dump()}}));
    Ask(sent);
    Help("3", sent + 2);
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));
    Restart();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
}

// The same help, taken in by this game as its last run stopped before its claim went out: claimed at the next start,
// it answers the request that the room holds, which her other game was paid for by its helper, and pays nothing.
TEST_F(GlobalChat, ASecondHelpThatAStopLeftWaitingPaysNothingWhereHerOtherGameWasPaidForItsHelper) {
    GoOnline();
    PutUser("3");
    const int64_t sent = clock.UtcNow().UnixSeconds();
    const GlobalChatData request = At("1", sent, MessageType::RequestingHeartType, "0/5/"),
                         second = At("3", sent + 2, MessageType::HelpType, "1");
    for (const GlobalChatData& message : {request, second})
        Write({CloudWrite::Kind::Merge, *Paths::GetGlobalChatUserDoc(message.chatUserID),
            {{message.FieldName(), ToJson(message)}}});
    const Json theirs = Json::array({Json{{"from", "3"}, {"at", sent + 5}, {"paid", true}, {"token", "theirs"},
        {"chat", HelpClaims::WorldChat}, {"request", sent}}});
    Await(Paths::GetLBUserData("1")->Update({{HelpClaims::Field, theirs.dump()}}));
    SPrefs::SetString(
        Qor_GlobalChatManager::DataStructure::HeartHelpsLocalDBKey, ToJson(HeartHelpsLocalDB{{second}, {}}));
    const int coins = Coins();
    StartService();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Service().heartHelpsChats.empty());
    Restart();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(GlobalChat, AFloodedSendersDocumentIsReadForAsManyOfItsNewestMessagesAsTheRoomHolds) {
    GoOnline();
    PutUser("2");
    const int64_t start = clock.UtcNow().UnixSeconds();
    CloudMap flood;
    for (int i = 0; i < 5000; ++i) {
        const GlobalChatData message = At("2", start - 5000 + i, MessageType::ChatType, std::to_string(i));
        flood[message.FieldName()] = ToJson(message);
    }
    Await(Paths::GetGlobalChatUserDoc("2")->Set(flood));
    StartService();
    ASSERT_EQ(Service().currentGlobalChatData.size(), 200);
    EXPECT_EQ(Service().currentGlobalChatData.front().chatMessage, "4800");
    EXPECT_EQ(Service().currentGlobalChatData.back().chatMessage, "4999");
}

TEST_F(GlobalChat, OnlyWhatASenderWroteAsAMessageIsHeard) {
    GoOnline();
    PutUser("2");
    const int64_t sent = clock.UtcNow().UnixSeconds();
    GlobalChatData unknownKind = At("2", sent + 4, MessageType::ChatType, "odd kind");
    std::string oddJson = ToJson(unknownKind);
    oddJson.replace(oddJson.find("\"chatMessageType\":2"), 19, "\"chatMessageType\":77");
    Await(Paths::GetGlobalChatUserDoc("2")->Set({
        {"not a time", ToJson(At("2", sent, MessageType::ChatType, "unnamed"))},
        {std::to_string(sent + 1), "{not json"},
        {std::to_string(sent + 2), 12},
        {std::to_string(sent + 3), ToJson(At("1", sent + 3, MessageType::HelpType, "2"))},
        {std::to_string(sent + 4), oddJson},
        {std::to_string(sent + 5), ToJson(At("2", sent + 5, MessageType::ChatType, "fine"))},
    }));
    StartService();
    EXPECT_THAT(
        Service().currentGlobalChatData, ElementsAre(Field(&GlobalChatData::chatMessageType, MessageType::ChatType),
                                             Field(&GlobalChatData::chatMessage, "fine")));
}

TEST_F(GlobalChat, ASenderWhoIsNotCachedIsFetchedFirstAndADamagedRecordIsLeftBehind) {
    GoOnline();
    SPrefs::SetString(Qor_GlobalChatManager::DataStructure::HeartHelpsLocalDBKey, "{damaged");
    PutUser("9");
    Qor_AllUsers::Users.erase("9");
    const int64_t sent = clock.UtcNow().UnixSeconds();
    Await(Paths::GetGlobalChatUserDoc("9")->Set(
        {{std::to_string(sent), ToJson(At("9", sent, MessageType::ChatType, "new here"))}}));
    Await(Paths::GetGlobalChatUserDoc("8")->Set(
        {{std::to_string(sent), ToJson(At("8", sent, MessageType::ChatType, "nobody"))}}));
    StartService();
    ExpectError("record of helps cannot be read");
    EXPECT_THAT(Texts(), ElementsAre("new here"));
    EXPECT_TRUE(Qor_AllUsers::GetUserDetail("9"));
}

}  // namespace
}  // namespace dm
