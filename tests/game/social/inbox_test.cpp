#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/social/inbox/inbox_handler.hpp"
#include "game/social/inbox/inbox_layout.hpp"
#include "game/social/inbox/inbox_panel.hpp"
#include "game/social/inbox/inbox_tabs.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/online_test.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

using testing::ElementsAre;

class Inbox : public OnlineTest {
protected:
    void SetUp() override {
        Connect();
        handler = Spawn(View("Inbox")).Add<Qor_InboxHandler>();
        Run();
    }

    void Put(int64_t sent, CloudMap fields) {
        if (!fields.contains("messageSendTime")) fields["messageSendTime"] = sent;
        Await(Paths::GetInboxDocument(std::to_string(sent))->Set(std::move(fields)));
    }
    std::vector<std::string> Texts() {
        const auto messages = Await(handler->LoadInboxMessages());
        std::vector<std::string> texts;
        for (const Qor_InboxMessage& message : messages.value()) texts.push_back(message.messageText);
        return texts;
    }
    std::vector<std::string> ClaimedBy(int64_t sent) {
        std::vector<std::string> ids;
        const CloudSnapshot stored = Stored(Paths::GetInboxDocument(std::to_string(sent)));
        for (const CloudValue& id : stored["claimedBy"].Items()) ids.push_back(id.ToString());
        return ids;
    }

    Ref<Qor_InboxHandler> handler;
};

TEST_F(Inbox, APlayerReadsThePatchNotesOfTheDeviceNewestFirstAndThenTheirOwnMessages) {
    Put(10, {{"messageText", "old note"}, {"sendTo", CloudArray{"Android"}}});
    Put(11, {{"messageText", "mine"}, {"sendTo", CloudArray{"2", "1"}}});
    Put(12, {{"messageText", "new note"}, {"sendTo", CloudArray{"Android"}}});
    Put(13, {{"messageText", "for iOS"}, {"sendTo", CloudArray{"IOS", "Android"}}});
    Put(14, {{"messageText", "somebody's"}, {"sendTo", CloudArray{"2"}}});
    Put(15, {{"messageText", "to nobody"}, {"sendTo", CloudArray{}}});
    Put(16, {{"messageText", "mine too"}, {"sendTo", CloudArray{"1"}}});
    // A document that names another time than its own is not another message's.
    Put(17, {{"messageText", "forged"}, {"sendTo", CloudArray{"1"}}, {"messageSendTime", 11}});
    EXPECT_THAT(Texts(), ElementsAre("new note", "old note"));
    LogIn("1", "Anna");
    EXPECT_THAT(Texts(), ElementsAre("new note", "old note", "mine", "mine too"));
    ExpectError("names another time");
}

// Of the inbox, a load reads the messages that name the player and the notes of the device's platform: not every
// message to every player.
TEST_F(Inbox, ALoadReadsOnlyThePlayersOwnMessagesAndTheNotesOfTheDevice) {
    LogIn("1", "Anna");
    for (int64_t sent = 100; sent < 140; ++sent) Put(sent, {{"messageText", "another's"}, {"sendTo", CloudArray{"2"}}});
    Put(140, {{"messageText", "mine"}, {"sendTo", CloudArray{"2", "1"}}});
    Put(141, {{"messageText", "note"}, {"sendTo", CloudArray{"Android"}}});
    Put(142, {{"messageText", "for iOS"}, {"sendTo", CloudArray{"IOS"}}});
    const int before = Qor_APIHandler::FirebaseReadRequestCount;
    EXPECT_THAT(Texts(), ElementsAre("note", "mine"));
    // Two queries, and a document for each.
    EXPECT_EQ(Qor_APIHandler::FirebaseReadRequestCount - before, 4);
}

TEST_F(Inbox, AMessageOfAnyShapeShowsWhatItCanAndGrantsOnlyKnownRewards) {
    const Qor_InboxMessage message = Qor_InboxMessage::Decode(
        {{"messageSendTime", "12"}, {"messageText", 5}, {"sendTo", CloudArray{"1", 7, CloudMap{}}}, {"claimedBy", "1"},
            {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}},
                                      CloudMap{{"SelectRewardType", 99}, {"Amount", 5}},
                                      CloudMap{{"SelectRewardType", 1}, {"Amount", -3}},
                                      CloudMap{{"SelectRewardType", 2}, {"Amount", 2'000'000'000}}, "coins"}}});
    EXPECT_EQ(message.Id(), "12");
    EXPECT_EQ(message.messageText, "5");
    EXPECT_THAT(message.sendTo, ElementsAre("1"));
    EXPECT_TRUE(message.claimedBy.empty());
    EXPECT_THAT(message.RewardsToGrant(), ElementsAre(RewardDataType{RewardTypes::Coin, 100}));
}

TEST_F(Inbox, OnlyAnAddresseeClaimsAndOnlyOnce) {
    LogIn("1", "Anna");
    Put(20, {{"messageText", "gift"}, {"sendTo", CloudArray{"1"}},
                {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}});
    Put(21, {{"messageText", "another's gift"}, {"sendTo", CloudArray{"2"}}});
    handler->inboxMessages = *Await(handler->LoadInboxMessages());
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    // The claim pays as it is stored, with no card or fly-in left to wait for.
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "20")), InboxClaim::Paid);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "20")), InboxClaim::ClaimedElsewhere);
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "21")), InboxClaim::NotPaid);
    ExpectError("is refused");
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    EXPECT_THAT(ClaimedBy(20), ElementsAre("1"));
    // With the token that tells this device's claim from another game's.
    EXPECT_THAT(Stored(Paths::GetInboxDocument("20"))["claimTokens"].Fields(), ElementsAre(testing::Key("1")));
    EXPECT_TRUE(ClaimedBy(21).empty());
    EXPECT_THAT(handler->inboxMessages.at(0).claimedBy, ElementsAre("1"));
}

// Another device of the player claimed the message after this one read the list: this one is not paid again, and is
// told that it is claimed, whose card shows it so rather than a claim that went wrong.
TEST_F(Inbox, AClaimThatAnotherDeviceMadeSinceTheListWasReadIsToldClaimedAndPaysNothing) {
    LogIn("1", "Anna");
    Put(22, {{"messageText", "gift"}, {"sendTo", CloudArray{"1"}},
                {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}});
    handler->inboxMessages = *Await(handler->LoadInboxMessages());
    Await(Paths::GetInboxDocument("22")->Update({{"claimedBy", CloudArray{"1"}}}));
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "22")), InboxClaim::ClaimedElsewhere);
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "22")), InboxClaim::ClaimedElsewhere);
    EXPECT_THAT(ClaimedBy(22), ElementsAre("1"));
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins);
}

// A run that sent claims and heard no answer, as when it was killed: the next start pays each that the stored message
// holds, once, and forgets the rest, which can be claimed again.
TEST_F(Inbox, AClaimWhoseAnswerWasLostIsPaidOnceIfTheMessageHoldsIt) {
    LogIn("1", "Anna");
    const CloudArray hundred{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}};
    Put(40, {{"messageText", "stored"}, {"sendTo", CloudArray{"1"}}, {"messageRewardData", hundred},
                {"claimedBy", CloudArray{"1"}}});
    Put(41, {{"messageText", "lost"}, {"sendTo", CloudArray{"1"}}, {"messageRewardData", hundred}});
    Put(42, {{"messageText", "another's"}, {"sendTo", CloudArray{"2"}}, {"messageRewardData", hundred},
                {"claimedBy", CloudArray{"2"}}});
    const auto awaited = [] { return SPrefs::GetString(Qor_InboxHandler::awaitedClaimsKey); };
    SPrefs::SetString(Qor_InboxHandler::awaitedClaimsKey,
        R"([{"messageID":"40","userID":"1"},{"messageID":"41","userID":"1"},{"messageID":"42","userID":"2"}])");
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    const auto start = [this] {
        Spawn(View("Inbox")).Add<Qor_InboxHandler>();
        Run(0.5f);
    };
    start();
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    // Another account's claim waits for that account.
    EXPECT_EQ(awaited(), R"([{"messageID":"42","userID":"2"}])");
    start();
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    handler->inboxMessages = *Await(handler->LoadInboxMessages());
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "41")), InboxClaim::Paid);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 200);
    EXPECT_EQ(awaited(), R"([{"messageID":"42","userID":"2"}])");
    // A damaged record starts afresh.
    SPrefs::SetString(Qor_InboxHandler::awaitedClaimsKey, "[{");
    start();
    ExpectError("cannot be read");
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 200);
}

// The answer to a claim is lost but the game runs on: the card offers the claim again, and its tap pays once.
TEST_F(Inbox, AClaimTriedAgainAfterItsAnswerWasLostPaysOnce) {
    LogIn("1", "Anna");
    Put(43, {{"messageText", "gift"}, {"sendTo", CloudArray{"1"}},
                {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}});
    handler->inboxMessages = *Await(handler->LoadInboxMessages());
    // Stored by the server, with an answer that never came.
    Await(Paths::GetInboxDocument("43")->Update({{"claimedBy", CloudArray{"1"}}}));
    SPrefs::SetString(Qor_InboxHandler::awaitedClaimsKey, R"([{"messageID":"43","userID":"1"}])");
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "43")), InboxClaim::Paid);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "43")), InboxClaim::ClaimedElsewhere);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    EXPECT_FALSE(SPrefs::HasKey(Qor_InboxHandler::awaitedClaimsKey));
}

// The cloud refuses a claim, as a flood of writes: nothing of it was written. It pays nothing and waits for no answer;
// claimed again, it pays once, and not again at the next start.
TEST_F(Inbox, AClaimThatTheCloudRefusesWaitsForNoAnswerAndClaimedAgainPaysOnce) {
    LogIn("1", "Anna");
    Put(44, {{"messageText", "gift"}, {"sendTo", CloudArray{"1"}},
                {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}});
    handler->inboxMessages = *Await(handler->LoadInboxMessages());
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    Faults::Get().Arm("cloud.refusal");
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "44")), InboxClaim::NotPaid);
    ExpectError("Too many writes");
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins);
    EXPECT_TRUE(ClaimedBy(44).empty());
    EXPECT_FALSE(SPrefs::HasKey(Qor_InboxHandler::awaitedClaimsKey));

    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "44")), InboxClaim::Paid);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    Spawn(View("Inbox")).Add<Qor_InboxHandler>();
    Run(0.5f);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
    EXPECT_THAT(ClaimedBy(44), ElementsAre("1"));
}

// Two games of the player claimed one message, and this one heard no answer: the stored claim's token tells whether it
// is this device's, which pays now, or the other game's, which paid there. A claim kept from before tokens is this
// device's only where the stored claim carries none.
TEST_F(Inbox, AClaimWhoseAnswerWasLostPaysOnlyWhereTheStoredClaimCarriesThisDevicesToken) {
    LogIn("1", "Anna");
    const CloudArray hundred{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}};
    const auto claimed = [&](int64_t sent, CloudMap tokens) {
        CloudMap fields{{"messageText", "gift"}, {"sendTo", CloudArray{"1"}}, {"messageRewardData", hundred},
            {"claimedBy", CloudArray{"1"}}};
        if (!tokens.empty()) fields["claimTokens"] = std::move(tokens);
        Put(sent, std::move(fields));
    };
    claimed(50, {{"1", "mine"}});
    claimed(51, {{"1", "theirs"}});
    claimed(52, {});
    claimed(53, {{"1", "theirs"}});
    claimed(54, {});
    SPrefs::SetString(Qor_InboxHandler::awaitedClaimsKey,
        R"([{"messageID":"50","userID":"1","token":"mine"},{"messageID":"51","userID":"1","token":"mine"},)"
        R"({"messageID":"52","userID":"1","token":"mine"},{"messageID":"53","userID":"1"},)"
        R"({"messageID":"54","userID":"1"}])");
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    Spawn(View("Inbox")).Add<Qor_InboxHandler>();
    Run(0.5f);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 200);
    EXPECT_FALSE(SPrefs::HasKey(Qor_InboxHandler::awaitedClaimsKey));

    // Tapped again before any start settled it, the claim finds the other game's and pays nothing either.
    claimed(55, {{"1", "theirs"}});
    handler->inboxMessages = *Await(handler->LoadInboxMessages());
    SPrefs::SetString(Qor_InboxHandler::awaitedClaimsKey, R"([{"messageID":"55","userID":"1","token":"mine"}])");
    EXPECT_EQ(Await(handler->MakeUserMessageRewardClaimed("1", "55")), InboxClaim::ClaimedElsewhere);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 200);
    EXPECT_FALSE(SPrefs::HasKey(Qor_InboxHandler::awaitedClaimsKey));
}

TEST_F(Inbox, ASignInOrOutForgetsTheMessagesOfTheAccountBefore) {
    LogIn("1", "Anna");
    Put(30, {{"messageText", "gift"}, {"sendTo", CloudArray{"1"}}});
    Await(handler->ReadMyInbox());
    ASSERT_EQ(handler->inboxMessages.size(), 1u);
    Qor_GameDelegates::RaiseOnLogout();
    EXPECT_TRUE(handler->inboxMessages.empty());
}

// A feature publishes a copy of its state each time: the cards follow the latest one.
TEST_F(Inbox, AFeaturesCardsFollowItsStateIntoAndOutOfTheNewsAndTheRewards) {
    View root("Inbox");
    auto& panel = root.Add<Qor_InboxPanelController>();
    Spawn(View("Screen").With<Canvas>().Children(std::move(root).Children(InboxLayout(panel))));
    Run();
    auto* news = dynamic_cast<Qor_InboxCardsTab*>(panel.tabContenct[1].Get());
    auto* rewards = dynamic_cast<Qor_InboxCardsTab*>(panel.tabContenct[2].Get());
    ASSERT_TRUE(news && rewards);
    const auto publish = [this](EventStatus status) {
        Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = "Lucky Spin",
            .status = status,
            .eventInviteMessage = "Spin the wheel!",
            .eventCollectMessage = "Your prize waits!",
            .rewardDataIfCanCollect = {{RewardTypes::Coin, 20}}});
        Run();
    };
    publish(EventStatus::active);
    EXPECT_EQ(news->spawnedCard.size(), 1u);
    EXPECT_TRUE(rewards->spawnedCard.empty());
    publish(EventStatus::activeAndCanCollect);
    EXPECT_EQ(news->spawnedCard.size(), 1u);
    ASSERT_EQ(rewards->spawnedCard.size(), 1u);
    EXPECT_EQ(rewards->spawnedCard[0]->messageTerm, "Your prize waits!");
    publish(EventStatus::completedAndCollected);
    EXPECT_TRUE(news->spawnedCard.empty());
    EXPECT_TRUE(rewards->spawnedCard.empty());
    EXPECT_EQ(panel.allEventInfo.size(), 1u);
}

TEST_F(Inbox, AMessagesWordsTakeTheCardsWidthThatItsRewardLeavesAndItsHeight) {
    View root("Inbox");
    auto& panel = root.Add<Qor_InboxPanelController>();
    Node& screen = Spawn(View("Screen").With<Canvas>().Children(std::move(root).Children(InboxLayout(panel))));
    Run();
    auto* messages = dynamic_cast<Qor_Inbox_Message*>(panel.tabContenct[0].Get());
    ASSERT_TRUE(messages);
    const auto card = [&](CloudMap fields) {
        Node& node = screen.Add(messages->cardTemplate());
        const Ref<Qor_InboxMessageCard> shown = node.Get<Qor_InboxMessageCard>();
        shown->UpdateData(Qor_InboxMessage::Decode(std::move(fields)));
        RunFrames();
        return shown;
    };
    const auto note = card({{"messageSendTime", "12"}, {"messageText", "What is new"},
        {"sendTo", CloudArray{"Android"}}, {"version", "1.6.2"}});
    const auto gift =
        card({{"messageSendTime", "13"}, {"messageText", "Thanks for playing!"}, {"sendTo", CloudArray{"1"}},
            {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}});

    // A patch note has no reward: its lines reach as far across as the reward would have stood.
    const Rect noteCard = note->GetNode().WorldRect(), giftCard = gift->GetNode().WorldRect();
    const Rect reward = gift->rewardPart->WorldRect();
    EXPECT_NEAR(note->versionNumber->GetNode().WorldRect().max.x - noteCard.min.x, reward.max.x - giftCard.min.x, 1);
    EXPECT_NEAR(note->messageText->GetNode().WorldRect().max.x - noteCard.min.x, reward.max.x - giftCard.min.x, 1);
    // Beside a reward they stop short of it.
    EXPECT_LT(gift->messageText->GetNode().WorldRect().max.x, reward.min.x);

    // A card is as tall as the taller of its words and its reward: no empty strip under a short note, and a long
    // letter grows its card rather than spilling out of it.
    const auto roomBelow = [](const Ref<Qor_InboxMessageCard>& shown) {
        Text& text = *shown->messageText;
        const Rect card = shown->GetNode().WorldRect();
        const float ink = text.GetNode().LocalToWorld().Bounds(text.InkBounds()).min.y;
        return (ink - card.min.y) * shown->GetNode().Size().y / card.Height();
    };
    EXPECT_NEAR(roomBelow(note), 26, 2);
    std::string letter;
    for (int sentence = 0; sentence < 12; ++sentence) letter += "We baked a new batch of levels for you. ";
    const auto longGift = card({{"messageSendTime", "14"}, {"messageText", letter}, {"sendTo", CloudArray{"1"}},
        {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}});
    EXPECT_FALSE(longGift->messageText->Overflows());
    EXPECT_NEAR(roomBelow(longGift), 26, 2);
    EXPECT_GT(longGift->GetNode().WorldRect().Height(), giftCard.Height());
}

TEST_F(Inbox, AnEmptyPageTellsWhyInWordsAndAPicture) {
    View root("Inbox");
    auto& panel = root.Add<Qor_InboxPanelController>();
    Spawn(View("Screen").With<Canvas>().Children(std::move(root).Children(InboxLayout(panel))));
    Run();
    Qor_Inbox_NoData& messages = *panel.messageNoDataHandler;
    struct Case {
        bool online, signedIn;
        std::string_view text, picture;
    };
    for (const auto& [online, signedIn, text, picture] :
        {Case{false, true, "No Internet Found!", "noto/satellite-antenna"},
            Case{true, false, "Log in with google", "noto/locked-with-key"},
            Case{true, true, "No Record Found!", "noto/envelope"}}) {
        Device::Get().SetOnline(online);
        signedIn ? LogIn("1", "Anna") : Qor_GameUtilities::SetLogout();
        messages.CheckForEmptyCase(0, false);
        EXPECT_TRUE(messages.notice->IsActiveSelf()) << text;
        EXPECT_EQ(messages.noDataTxt->GetText(), text);
        EXPECT_EQ(messages.noticePicture->sprite.Name(), picture) << text;
        EXPECT_EQ(messages.signInHint->IsActiveSelf(), online && !signedIn) << "where to sign in, under " << text;
    }
    messages.CheckForEmptyCase(1, false);
    EXPECT_FALSE(messages.notice->IsActiveSelf());
}

}  // namespace
}  // namespace dm
