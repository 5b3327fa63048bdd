/*
 * Drives a running server node over its wire protocol with test games, and checks how it serves
 * commits, reads, finds and listens. Expect sends a request and takes the answer, Refused does the
 * same for a failure, and SendRaw with ReceiveRaw splits the two so that many requests can be
 * under way at once. The first push after a Listen is its answer, which a test takes before it
 * counts later changes. One push may carry several changes, so the loops count changes and not
 * pushes. CommitWhileHearing holds the checks that the last two tests share.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include <fmt/core.h>

#include "server/cloud_fixture.hpp"
#include "server/postgres.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;
using Kind = CloudChange::Kind;

// Keeps the order of the snapshots, so that a test can check the order of a result as well as its
// content.
std::vector<std::string> IdsOf(const std::vector<CloudSnapshot>& snapshots) {
    std::vector<std::string> ids;
    for (const CloudSnapshot& snapshot : snapshots) ids.push_back(snapshot.Id());
    return ids;
}

using Serving = CloudTest;

TEST_F(Serving, WritesReadsAndFindsInOrder) {
    const auto game = Guest("the device secret of anna");
    // The ids are written out of order and the points don't follow them, so neither the order of
    // writing nor that of the ids can pass for the order asked for below.
    game->Expect<wire::Done>(wire::Commit{{Set("Scores/b", R"({"points":5})"), Set("Scores/a", R"({"points":9})"),
        Set("Scores/c", R"({"points":7,"name":"Cal"})")}});

    const CloudSnapshot read = game->Expect<wire::Snapshots>(wire::Read{Document("Scores/c")}).snapshots.at(0);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read["name"], CloudValue("Cal"));
    // A document that isn't there is no failure: the read still answers with a snapshot, whose
    // exists is false.
    EXPECT_FALSE(game->Expect<wire::Snapshots>(wire::Read{Document("Scores/none")}).snapshots.at(0).exists);

    // The points are a 9, c 7 and b 5, so the falling order gives a, c, b and the limit of 2 cuts
    // off b.
    const auto found = game->Expect<wire::Snapshots>(wire::Find{Query("Scores").OrderByDescending("points").Limit(2)});
    EXPECT_THAT(IdsOf(found.snapshots), testing::ElementsAre("a", "c"));
}

TEST_F(Serving, ARequireOfAnotherVersionFailsTheWholeBatch) {
    const auto game = Guest("the device secret of anna");
    game->Expect<wire::Done>(wire::Commit{{Set("Counters/one", R"({"n":1})")}});
    // This version is read before the update below, which moves the document on and so makes it
    // out of date for the Require.
    const int64_t version = game->Expect<wire::Snapshots>(wire::Read{Document("Counters/one")}).snapshots.at(0).version;
    game->Expect<wire::Done>(wire::Commit{{Update("Counters/one", R"({"n":2})")}});

    // The Require comes first with the old version. The two sets behind it would succeed alone, so
    // their absence afterwards shows that the batch fails as a whole.
    const wire::Failure failure =
        game->Refused(wire::Commit{{{CloudWrite::Kind::Require, Document("Counters/one"), {}, version},
            Set("Counters/one", R"({"n":99})"), Set("Counters/two", R"({"n":1})")}});
    EXPECT_EQ(failure.code, wire::Failure::Code::Conflict);
    EXPECT_FALSE(game->Expect<wire::Snapshots>(wire::Read{Document("Counters/two")}).snapshots.at(0).exists);
    // The value is 2 from the update between, not the 99 of the refused batch.
    EXPECT_EQ(game->Expect<wire::Snapshots>(wire::Read{Document("Counters/one")}).snapshots.at(0)["n"], CloudValue(2));
    // An update needs a document that exists. Without one the code is Missing, which a caller can
    // tell from the Conflict of a version that has moved.
    EXPECT_EQ(game->Refused(wire::Commit{{Update("Counters/none", R"({"n":1})")}}).code, wire::Failure::Code::Missing);
}

TEST_F(Serving, CommitsSentWithoutWaitingTakeEffectInTheirOrderAndEachIsAnswered) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben");
    ben->Expect<wire::Done>(wire::Listen{1, Query("Counters")});
    // Takes the answer to the listen, made while the collection is empty, so that what ben hears
    // later is changes alone.
    ASSERT_TRUE(ben->NextPush());
    // Two runs of one group's commits, with a refused one among them and another group's between the runs, and
    // a read at the end that must see them all.
    std::vector<wire::RequestBody> asked;
    // The value n sits at index n - 1 for now. The two inserts below move the later ones, but
    // their order among themselves stays 1 to 12.
    for (int n = 1; n <= 12; ++n) asked.push_back(wire::Commit{{Set("Counters/one", fmt::format(R"({{"n":{}}})", n))}});
    // A long one among them, which is decoded apart from the others, and still takes its turn.
    asked[3] = wire::Commit{{Set("Counters/one", fmt::format(R"({{"n":4,"pad":"{}"}})", std::string(200000, 'x')))}};
    // Index 5 becomes id 105, which the check of the answers relies on. Values 1 to 5 stand before
    // it and 6 to 12 after it.
    asked.insert(asked.begin() + 5, wire::Commit{{Update("Counters/none", R"({"n":1})")}});
    asked.insert(asked.begin() + 9, wire::Commit{{Set("Others/x", R"({"n":1})")}});
    // With 12 sets, two inserted commits and this read there are 15 requests, with ids 100 to 114,
    // and the read is the last.
    asked.push_back(wire::Read{Document("Counters/one")});
    for (size_t at = 0; at < asked.size(); ++at)
        anna->SendRaw(wire::Encode(wire::Request{static_cast<int64_t>(100 + at), asked[at]}));

    std::map<int64_t, wire::Outcome> answers;
    // The answers are gathered by id, so they may come in whatever order. A second answer to one
    // id fails the emplace check and doesn't count towards the end of the loop.
    while (answers.size() < asked.size()) {
        const std::string text = anna->ReceiveRaw();
        // An empty text means that no message came. Stopping here keeps a lost answer from turning
        // into an endless loop.
        ASSERT_FALSE(text.empty());
        auto reply = std::get<wire::Reply>(wire::DecodeServerMessage(text));
        EXPECT_TRUE(answers.emplace(reply.id, std::move(reply.outcome)).second) << "answered twice: " << reply.id;
    }
    for (const auto& [id, outcome] : answers) {
        // Of the 15 answers, 105 must be a failure and 114 holds snapshots, which are looked at
        // below; the other 13 must be Done.
        if (id == 105)
            EXPECT_EQ(std::get<wire::Failure>(outcome).code, wire::Failure::Code::Missing);
        else if (id != 100 + std::ssize(asked) - 1)
            EXPECT_TRUE(std::holds_alternative<wire::Done>(outcome)) << id;
    }
    // The map is sorted by id, so its last entry answers the read. It was sent after each commit
    // and must therefore see the final value, 12.
    const CloudSnapshot read = std::get<wire::Snapshots>(answers.rbegin()->second).snapshots.at(0);
    EXPECT_EQ(read["n"], CloudValue(12));

    std::vector<int64_t> heard;
    // The refused update and the write to Others bring nothing to a listener of Counters, so
    // exactly the 12 values are due. A commit applied out of turn would show in their order.
    while (heard.size() < 12) {
        const std::optional<wire::Push> push = ben->NextPush();
        ASSERT_TRUE(push);
        for (const CloudChange& change : push->changes) heard.push_back(change.snapshot["n"].ToLong());
    }
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(Serving, AGamesCommitsQueueForTheDatabaseAsTheyAreSentAFewAheadOfAnotherGamesLaterOne) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               cleo = Guest("the device secret of cleo");
    // This first commit gives the collection its head before the lock below is taken, since a
    // SELECT FOR UPDATE locks just the rows that it finds.
    anna->Expect<wire::Done>(wire::Commit{{Set("Counters/anna", R"({"n":0})")}});
    cleo->Expect<wire::Done>(wire::Listen{1, Query("Counters")});
    ASSERT_TRUE(cleo->NextPush());
    // Another hand holds the collection's head, so that anna's first commit waits in the database.
    Postgres holder(Url());
    // The row lock lasts as long as its transaction. Without the BEGIN it would end with the
    // SELECT, and nothing would hold anna's commits back.
    holder.Run("BEGIN");
    holder.Run("SELECT head FROM heads WHERE collection = 'Counters' FOR UPDATE");
    constexpr int Flood = 200;
    for (int n = 1; n <= Flood; ++n) {
        anna->SendRaw(wire::Encode(
            wire::Request{100 + n, wire::Commit{{Set("Counters/anna", fmt::format(R"({{"n":{}}})", n))}}}));
    }
    // Once the first waits for the head, the others have long been read.
    Postgres watcher(Url());
    // pg_locks lists a lock that is asked for but not granted while somebody waits for it. Polling
    // every 20 ms for up to 500 tries gives the commit about 10 s to get there.
    for (int tries = 0; watcher.Run("SELECT 1 FROM pg_locks WHERE NOT granted").empty(); ++tries) {
        ASSERT_LT(tries, 500) << "the first commit never reached the database";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The id 200 is also one of anna's 101 to 300. That does no harm here, as each game reads the
    // answers from its own connection.
    ben->SendRaw(wire::Encode(wire::Request{200, wire::Commit{{Set("Counters/ben", R"({"n":1})")}}}));
    // Ben's waits in the node behind those of anna's that went ahead of their answers.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Lets go of the head, so that the queued commits can run. It comes after both pauses, when
    // anna's flood and ben's commit have had time to queue.
    holder.Run("COMMIT");

    for (int answered = 0; answered < Flood; ++answered) {
        const auto reply = std::get<wire::Reply>(wire::DecodeServerMessage(anna->ReceiveRaw()));
        EXPECT_TRUE(std::holds_alternative<wire::Done>(reply.outcome)) << reply.id;
    }
    EXPECT_TRUE(std::holds_alternative<wire::Done>(
        std::get<wire::Reply>(wire::DecodeServerMessage(ben->ReceiveRaw())).outcome));
    std::vector<std::string> heard;
    // The 200 of the flood and ben's one are due. Anna's commit of 0 came before cleo's listen and
    // went with the answer already taken.
    while (heard.size() < Flood + 1) {
        const std::optional<wire::Push> push = cleo->NextPush();
        ASSERT_TRUE(push);
        for (const CloudChange& change : push->changes) heard.push_back(change.snapshot.Id());
    }
    // A few of anna's went ahead of their answers, and so of ben's; the rest of her flood waited in her connection.
    const auto ben1 = std::ranges::find(heard, "ben") - heard.begin();
    // The index of ben's change is the number of anna's that came before it. If each of hers
    // waited for the answer to the last, it would be near 1; if the whole flood went ahead, it
    // would be 200. A change that never came gives the length of the list, which fails the second
    // check.
    EXPECT_GT(ben1, 4);
    EXPECT_LT(ben1, Flood / 2);
}

TEST_F(Serving, AListenerHearsTheAnswerAndThenEachChangeOnce) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben");
    anna->Expect<wire::Done>(wire::Commit{{Set("Chat/one", R"({"text":"hi"})")}});
    ben->Expect<wire::Done>(wire::Listen{7, Query("Chat")});
    // The document written before the listen comes in the answer as Added, under the number 7 that
    // ben chose for the listen.
    const wire::Push answer = *ben->NextPush();
    EXPECT_EQ(answer.listen, 7);
    ASSERT_EQ(answer.changes.size(), 1u);
    EXPECT_EQ(answer.changes[0].kind, Kind::Added);

    anna->Expect<wire::Done>(wire::Commit{{Set("Chat/two", R"({"text":"there"})")}});
    anna->Expect<wire::Done>(wire::Commit{{Update("Chat/one", R"({"text":"hello"})")}});
    anna->Expect<wire::Done>(wire::Commit{{Delete("Chat/two")}});
    std::vector<std::pair<Kind, std::string>> heard;
    int64_t after = answer.after;
    while (heard.size() < 3) {
        const std::optional<wire::Push> push = ben->NextPush();
        ASSERT_TRUE(push);
        // Each push carries a position beyond that of the push before it. A listener that comes
        // back later hands in such a position to hear what it missed.
        EXPECT_GT(push->after, after);
        after = push->after;
        for (const CloudChange& change : push->changes) heard.push_back({change.kind, change.snapshot.Id()});
    }
    // A removal still carries the snapshot, so its id can be told.
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(Kind::Added, "two"), std::pair(Kind::Modified, "one"),
                           std::pair(Kind::Removed, "two")));
    // Silence for 200 ms shows that none of the three changes is told twice.
    EXPECT_FALSE(ben->NextPush(std::chrono::milliseconds(200)));
}

TEST_F(Serving, ListenersOnManyConnectionsEachHearEveryChangeInOrderUntilTheyStop) {
    const auto anna = Guest("the device secret of anna");
    // More connections than the node has network threads, so that their listeners are served side by side.
    std::vector<std::unique_ptr<TestGame>> games;
    for (int n = 0; n < 9; ++n) {
        games.push_back(Guest(fmt::format("the device secret of listener {}", n)));
        games.back()->Expect<wire::Done>(wire::Listen{2, Query("Tally")});
        // Each listener has its answer before the first commit goes out, so that all 40 changes
        // reach it as changes.
        ASSERT_TRUE(games.back()->NextPush());
    }
    constexpr int Commits = 40;
    for (int n = 1; n <= Commits; ++n)
        anna->SendRaw(
            wire::Encode(wire::Request{n, wire::Commit{{Set("Tally/one", fmt::format(R"({{"n":{}}})", n))}}}));
    for (int n = 1; n <= Commits; ++n) ASSERT_FALSE(anna->ReceiveRaw().empty());
    // Gives up at the first push that doesn't come and returns what it has, so the comparison
    // fails with a short list instead of hanging. The check inside is an EXPECT because a fatal
    // ASSERT can't stand in a function that returns a value.
    const auto heard = [](TestGame& game, size_t count) {
        std::vector<int64_t> values;
        while (values.size() < count) {
            const std::optional<wire::Push> push = game.NextPush();
            if (!push) break;
            EXPECT_EQ(push->listen, 2);
            for (const CloudChange& change : push->changes) values.push_back(change.snapshot["n"].ToLong());
        }
        return values;
    };
    std::vector<int64_t> all(Commits);
    std::iota(all.begin(), all.end(), 1);
    for (const auto& game : games) EXPECT_EQ(heard(*game, Commits), all);

    // Once a stop is answered, nothing more comes to it; the others hear on.
    games[0]->Expect<wire::Done>(wire::Unlisten{2});
    // Sent after the stop is answered, so that a push to the first game from here on would be a
    // fault of the stop and not one already on its way.
    anna->Expect<wire::Done>(wire::Commit{{Set("Tally/one", R"({"n":41})")}});
    for (size_t at = 1; at < games.size(); ++at) EXPECT_EQ(heard(*games[at], 1), std::vector<int64_t>{41});
    EXPECT_FALSE(games[0]->NextPush(std::chrono::milliseconds(200)));
}

TEST_F(Serving, ListenersOfALimitedQueryHearItsTopAsItChanges) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               cal = Guest("the device secret of cal");
    anna->Expect<wire::Done>(wire::Commit{
        {Set("Ranks/a", R"({"points":5})"), Set("Ranks/b", R"({"points":9})"), Set("Ranks/c", R"({"points":7})")}});
    const CloudQuery top = Query("Ranks").OrderByDescending("points").Limit(2);
    for (TestGame* listener : {ben.get(), cal.get()}) {
        listener->Expect<wire::Done>(wire::Listen{1, top});
        // A set, because the order of the documents within the answer isn't what is tested here.
        std::set<std::string> answer;
        const std::optional<wire::Push> first = listener->NextPush();
        ASSERT_TRUE(first);
        for (const CloudChange& change : first->changes) answer.insert(change.snapshot.Id());
        EXPECT_THAT(answer, testing::ElementsAre("b", "c"));
    }

    // With 1 point d stays below b 9 and c 7, so this commit must bring the listeners nothing. A
    // push about it would add an entry to what is heard below.
    anna->Expect<wire::Done>(wire::Commit{{Set("Ranks/d", R"({"points":1})")}});
    // Going from 5 to 8 lifts a above c 7. The top becomes b and a, so a is Added, although it
    // existed before, and c is Removed, although it wasn't deleted.
    anna->Expect<wire::Done>(wire::Commit{{Set("Ranks/a", R"({"points":8})")}});
    for (TestGame* listener : {ben.get(), cal.get()}) {
        std::set<std::pair<Kind, std::string>> heard;
        while (heard.size() < 2) {
            const std::optional<wire::Push> push = listener->NextPush();
            ASSERT_TRUE(push);
            for (const CloudChange& change : push->changes) heard.insert({change.kind, change.snapshot.Id()});
        }
        EXPECT_THAT(heard, testing::ElementsAre(std::pair(Kind::Added, "a"), std::pair(Kind::Removed, "c")));
        EXPECT_FALSE(listener->NextPush(std::chrono::milliseconds(200)));
    }
}

TEST_F(Serving, AListenerThatComesBackHearsOnlyWhatItMissed) {
    const auto anna = Guest("the device secret of anna");
    anna->Expect<wire::Done>(wire::Commit{{Set("Chat/one", R"({"text":"hi"})"), Set("Chat/two", R"({"text":"yo"})")}});
    int64_t after = 0;
    {
        // The inner scope ends ben's first connection before anna writes again, so he can't hear
        // that commit live.
        const auto ben = Guest("the device secret of ben");
        ben->Expect<wire::Done>(wire::Listen{1, Query("Chat")});
        after = ben->NextPush()->after;
    }
    anna->Expect<wire::Done>(wire::Commit{{Set("Chat/three", R"({"text":"new"})"), Delete("Chat/one")}});

    const auto ben = Guest("the device secret of ben");
    // Hands in the position reached and the ids still held. The answer then holds three as Added
    // and one as Removed, and leaves out two, which didn't change.
    ben->Expect<wire::Done>(wire::Listen{1, Query("Chat"), after, {"one", "two"}});
    const wire::Push push = *ben->NextPush();
    std::set<std::pair<Kind, std::string>> heard;
    for (const CloudChange& change : push.changes) heard.insert({change.kind, change.snapshot.Id()});
    EXPECT_THAT(heard, testing::UnorderedElementsAre(std::pair(Kind::Added, "three"), std::pair(Kind::Removed, "one")));
}

TEST_F(Serving, TwoNodesOnOneDatabaseDeliverEachOthersWrites) {
    // A second node with the same database and settings. Ben connects to its port and anna to the
    // fixture's node, so her write has to cross between them.
    TestNode other(Url(), settings_);
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben", other.Port());
    ben->Expect<wire::Done>(wire::Listen{3, Query("Wins")});
    // An empty collection still gets its answer, a push without changes.
    EXPECT_TRUE(ben->NextPush()->changes.empty());

    anna->Expect<wire::Done>(wire::Commit{{Set("Wins/anna", R"({"level":12})")}});
    const std::optional<wire::Push> push = ben->NextPush();
    ASSERT_TRUE(push);
    ASSERT_EQ(push->changes.size(), 1u);
    EXPECT_EQ(push->changes[0].snapshot["level"], CloudValue(12));
}

/// `game` hears many messages that wait for it at once: each comes whole, as one, and once, its answers in order.
void CommitWhileHearing(TestGame& game, TestGame& other) {
    // Listen 1 hears Joined1, 2 hears Joined2 and 3 hears Joined3, so a push's number tells which
    // collection its changes belong to.
    for (int64_t listen = 1; listen <= 3; ++listen) {
        game.Expect<wire::Done>(wire::Listen{listen, Query(fmt::format("Joined{}", listen))});
        ASSERT_TRUE(game.NextPush());
    }
    // Its own commits, sent without waiting, into the collections that it hears, among another game's, and more of
    // them than the kernel's buffers hold while it reads nothing, so that they wait for it in the node.
    constexpr int Commits = 150;
    // 60 KiB each, so the 150 commits carry about 9 MB of bodies.
    const std::string body(60 << 10, 'z');
    // Commit n goes to collection n % 3 + 1 and has id 1000 + n. At every tenth n the other game
    // writes to the same collection the value 150 + n, which can't be mistaken for one of the
    // game's own 0 to 149.
    for (int n = 0; n < Commits; ++n) {
        const CloudWrite write =
            Set(fmt::format("Joined{}/d{}", n % 3 + 1, n), fmt::format(R"({{"n":{},"body":"{}"}})", n, body));
        game.SendRaw(wire::Encode(wire::Request{1000 + n, wire::Commit{{write}}}));
        if (n % 10 == 0)
            other.Expect<wire::Done>(wire::Commit{
                {Set(fmt::format("Joined{}/o{}", n % 3 + 1, n), fmt::format(R"({{"n":{}}})", Commits + n))}});
    }
    std::vector<int64_t> answered;
    std::map<int64_t, std::vector<int64_t>> heard;
    size_t changes = 0;
    // Due are 150 answers and 165 changes, 150 of its own and 15 of the other game's. Answers and
    // pushes come mixed on one connection, so both counts have to be reached.
    while (answered.size() < Commits || changes < Commits + Commits / 10) {
        const std::string text = game.ReceiveRaw();
        ASSERT_FALSE(text.empty()) << answered.size() << " answers and " << changes << " changes came";
        ASSERT_EQ(text.find(wire::MessageBreak), std::string::npos) << "two messages came as one";
        wire::ServerMessage message = wire::DecodeServerMessage(text);
        if (const auto* reply = std::get_if<wire::Reply>(&message)) {
            EXPECT_TRUE(std::holds_alternative<wire::Done>(reply->outcome));
            answered.push_back(reply->id);
            continue;
        }
        for (const CloudChange& change : std::get<wire::Push>(message).changes) {
            heard[std::get<wire::Push>(message).listen].push_back(change.snapshot["n"].ToLong());
            ++changes;
        }
    }
    std::vector<int64_t> ids(Commits);
    std::iota(ids.begin(), ids.end(), 1000);
    // Compared without sorting, so the answers must come in the order of the requests, from 1000
    // to 1149, and each once.
    EXPECT_EQ(answered, ids);
    // Each listener hears each change of its collection once, its own game's in the order that they were made.
    for (int64_t listen = 1; listen <= 3; ++listen) {
        std::vector<int64_t> own, others, dueOwn, dueOthers;
        for (const int64_t n : heard[listen]) (n < Commits ? own : others).push_back(n);
        // Works out anew what each collection was sent. For listen 2 the own values are 1, 4, 7
        // and so on, and those of the other game are 160, 190, 220, 250 and 280.
        for (int n = 0; n < Commits; ++n) {
            if (n % 3 + 1 != listen) continue;
            dueOwn.push_back(n);
            if (n % 10 == 0) dueOthers.push_back(Commits + n);
        }
        EXPECT_EQ(own, dueOwn) << listen;
        // The order among the other game's changes isn't checked, so they are sorted first. A lost
        // or doubled one still makes the lists differ.
        std::ranges::sort(others);
        EXPECT_EQ(others, dueOthers) << listen;
    }
    EXPECT_EQ(game.ReceiveRaw(std::chrono::milliseconds(300)), "");
}

TEST_F(Serving, WhatWaitsForAGameComesWholeInOrderAndOnceThoughItGoesOutInOneWrite) {
    // Both games are temporaries that live until the call returns, so their connections stay open
    // throughout.
    CommitWhileHearing(*Guest("the device secret of anna"), *Guest("the device secret of ben"));
}

TEST_F(Serving, AGameOfTheWiresFirstVersionTakesEachMessageAsAWebSocketMessageOfItsOwn) {
    TestGame game(node_->Port(), 1);
    // This game is made directly and not through Guest, so it has to sign in before it can send
    // anything.
    game.SignInGuest("the device secret of anna");
    CommitWhileHearing(game, *Guest("the device secret of ben"));
}

}  // namespace
}  // namespace dm::server
