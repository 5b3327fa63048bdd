#include <gmock/gmock.h>

#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "server/fan_out.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;

struct Heard : Hearer {
    void Hear(std::shared_ptr<const std::string> push) override {
        const std::scoped_lock lock(mutex);
        pushes.push_back(std::get<wire::Push>(wire::DecodeServerMessage(*push)));
    }
    bool IsGone() const override { return false; }
    /// The ids of the changes heard, in their order.
    std::vector<std::string> Ids() {
        const std::scoped_lock lock(mutex);
        std::vector<std::string> ids;
        for (const wire::Push& push : pushes) {
            for (const CloudChange& change : push.changes) ids.push_back(change.snapshot.Id());
        }
        return ids;
    }
    std::mutex mutex;
    std::vector<wire::Push> pushes;
};

LoggedChange Change(int64_t change, const std::string& id) {
    const CloudDocument document = CloudCollection({"Chat"}).Document(id);
    return {"Chat", change, {document, true, {{"text", CloudValue(id)}}, change}};
}

TEST(FanOutInTurn, TakesOnlyTheChangesThatFollowOnAndLeavesTheRestToTheLog) {
    FanOut fanOut([](const std::string&, const CloudQuery&) {});
    const auto hearer = std::make_shared<Heard>();
    const auto listener = std::make_shared<FanOut::Listener>(hearer, 1, "Chat", CloudQuery({"Chat"}));
    ASSERT_TRUE(fanOut.Attach(listener, {{}, 4}, [] {}));
    hearer->pushes.clear();

    // Another node's change 5 is not read yet: this node's 6 waits for it.
    EXPECT_FALSE(fanOut.Absorb({Change(6, "mine")}, true));
    EXPECT_TRUE(hearer->pushes.empty());
    EXPECT_THAT(fanOut.Positions(), testing::ElementsAre(testing::Field(&LogPosition::after, 4)));

    fanOut.Absorb({Change(5, "theirs"), Change(6, "mine")});
    EXPECT_TRUE(fanOut.Absorb({Change(6, "mine"), Change(7, "next")}, true));
    EXPECT_THAT(hearer->Ids(), testing::ElementsAre("theirs", "mine", "next"));
}

TEST(FanOutOnShards, EachListenerHearsEveryChangeOnceInTheLogsOrderAndNothingAfterItIsDetached) {
    boost::asio::io_context network;
    std::vector<boost::asio::any_io_executor> strands;
    for (int shard = 0; shard < 4; ++shard) strands.emplace_back(boost::asio::make_strand(network));
    FanOut fanOut([](const std::string&, const CloudQuery&) {}, strands);
    // Listeners on every shard, some of them attached while changes come, one detached halfway.
    std::vector<std::shared_ptr<Heard>> hearers;
    std::vector<std::shared_ptr<FanOut::Listener>> listeners;
    const auto attach = [&](int64_t head) {
        hearers.push_back(std::make_shared<Heard>());
        listeners.push_back(std::make_shared<FanOut::Listener>(hearers.back(), 1, "Chat", CloudQuery({"Chat"})));
        listeners.back()->shard = hearers.size() % 4;
        ASSERT_TRUE(fanOut.Attach(listeners.back(), {{}, head}, [] {}));
    };
    for (int n = 0; n < 12; ++n) attach(0);
    std::vector<std::thread> threads;
    // The shards run while the changes are handed over, as the network's threads do.
    auto work = boost::asio::make_work_guard(network);
    for (int thread = 0; thread < 4; ++thread) threads.emplace_back([&] { network.run(); });

    constexpr int64_t Last = 400;
    std::atomic<ptrdiff_t> heardWhenDetached = 0;
    std::vector<std::string> all;
    for (int64_t change = 1; change <= Last; ++change) {
        all.push_back(std::to_string(change));
        std::vector<LoggedChange> batch{Change(change, all.back())};
        // Now and then another node's change and this node's own come in one batch.
        if (change % 7 == 0 && change < Last) {
            ++change;
            all.push_back(std::to_string(change));
            batch.push_back(Change(change, all.back()));
        }
        fanOut.Absorb(std::move(batch));
        if (change == 100) attach(change);
        if (change == 200) fanOut.Detach(*hearers[5], 1, [&] { heardWhenDetached = std::ssize(hearers[5]->Ids()); });
    }
    fanOut.Detach(*hearers[0], 1, [] {});
    // The threads end once the shards have done all that they were handed.
    work.reset();
    for (std::thread& thread : threads) thread.join();

    for (size_t at = 0; at < hearers.size(); ++at) {
        const std::vector<std::string> heard = hearers[at]->Ids();
        if (at == 5)
            EXPECT_EQ(heard, std::vector(all.begin(), all.begin() + 200));
        else if (at == 12)
            EXPECT_EQ(heard, std::vector(all.begin() + 100, all.end()));
        else
            EXPECT_EQ(heard, all) << at;
    }
    // What was handed over before a detach is heard before it ends.
    EXPECT_EQ(heardWhenDetached, 200);
    EXPECT_EQ(fanOut.ListenerCount(), hearers.size() - 2);
}

TEST(FanOutOnShards, AShardThatIsBehindPassesOnAllThatWasHandedToItInOnePushEachChangeOnceInOrder) {
    boost::asio::io_context network;
    FanOut fanOut([](const std::string&, const CloudQuery&) {}, {boost::asio::make_strand(network)});
    const auto early = std::make_shared<Heard>(), late = std::make_shared<Heard>();
    ASSERT_TRUE(
        fanOut.Attach(std::make_shared<FanOut::Listener>(early, 1, "Chat", CloudQuery({"Chat"})), {{}, 0}, [] {}));
    // The shard runs nothing until 60 batches have been handed to it, a listener attached after the first 30.
    std::vector<std::string> all;
    for (int64_t change = 1; change <= 60; ++change) {
        all.push_back(std::to_string(change));
        fanOut.Absorb({Change(change, all.back())});
        if (change == 30)
            ASSERT_TRUE(fanOut.Attach(
                std::make_shared<FanOut::Listener>(late, 1, "Chat", CloudQuery({"Chat"})), {{}, change}, [] {}));
    }
    network.run();

    // Its answer, then each run of batches between two attaches as one push.
    EXPECT_EQ(early->Ids(), all);
    ASSERT_EQ(early->pushes.size(), 3);
    EXPECT_EQ(early->pushes[1].after, 30);
    EXPECT_EQ(early->pushes[2].after, 60);
    EXPECT_EQ(late->Ids(), std::vector(all.begin() + 30, all.end()));
    EXPECT_EQ(late->pushes.size(), 2);
}

TEST(FanOut, ACollectionKeepsOnlyAFewOfTheLargestDocumentsForTheListenersThatAttachLate) {
    FanOut fanOut([](const std::string&, const CloudQuery&) {});
    // A listener that hears none of them keeps the collection listened to.
    const auto early = std::make_shared<Heard>();
    ASSERT_TRUE(fanOut.Attach(
        std::make_shared<FanOut::Listener>(early, 1, "Chat", CloudQuery({"Chat"}).WhereEqualTo("text", "none")),
        {{}, 0}, [] {}));
    // A writer's changes, each as large as a document may be: far fewer than the changes that a collection keeps.
    constexpr int64_t Last = 20;
    for (int64_t change = 1; change <= Last; ++change) {
        LoggedChange large = Change(change, std::to_string(change));
        large.snapshot.fields["text"] = std::string(CloudDatabase::MaxDocumentBytes - 100, 'x');
        large.bytes = wire::EncodeFields(large.snapshot.fields).size();
        fanOut.Absorb({std::move(large)});
    }
    // A listener answered before the latest few has its query asked again; one answered among them catches up.
    const auto asker = std::make_shared<Heard>(), late = std::make_shared<Heard>();
    EXPECT_FALSE(
        fanOut.Attach(std::make_shared<FanOut::Listener>(asker, 1, "Chat", CloudQuery({"Chat"})), {{}, 1}, [] {}));
    EXPECT_TRUE(asker->pushes.empty());
    ASSERT_TRUE(fanOut.Attach(
        std::make_shared<FanOut::Listener>(late, 1, "Chat", CloudQuery({"Chat"})), {{}, Last - 2}, [] {}));
    EXPECT_THAT(late->Ids(), testing::ElementsAre(std::to_string(Last - 1), std::to_string(Last)));
}

TEST(FanOutOnShards, WhatWaitsOnTheStrandOfAShardWithManyListenersGoesBetweenTheirPushes) {
    boost::asio::io_context network;
    const auto strand = boost::asio::make_strand(network);
    FanOut fanOut([](const std::string&, const CloudQuery&) {}, {strand});
    std::vector<std::shared_ptr<Heard>> hearers;
    for (int n = 0; n < 1000; ++n) {
        hearers.push_back(std::make_shared<Heard>());
        ASSERT_TRUE(fanOut.Attach(
            std::make_shared<FanOut::Listener>(hearers.back(), 1, "Chat", CloudQuery({"Chat"})), {{}, 0}, [] {}));
    }
    network.run();
    network.restart();
    const auto heard = [&] {
        return std::ranges::count_if(hearers, [](const auto& hearer) { return hearer->pushes.size() == 2; });
    };
    // An answer to a write that comes on the strand after the change: it goes out before the change reaches all.
    fanOut.Absorb({Change(1, "a")});
    std::optional<ptrdiff_t> heardBeforeTheAnswer;
    boost::asio::post(strand, [&] { heardBeforeTheAnswer = heard(); });
    network.run();

    ASSERT_TRUE(heardBeforeTheAnswer);
    EXPECT_LT(*heardBeforeTheAnswer, 1000);
    EXPECT_EQ(heard(), 1000);
    for (const auto& hearer : hearers) EXPECT_THAT(hearer->Ids(), testing::ElementsAre("a"));
}

}  // namespace
}  // namespace dm::server
