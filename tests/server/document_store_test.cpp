/*
 * Runs DocumentStore against an embedded Postgres cluster and checks what a batch of proposals
 * leaves behind. Each test commits through CommitTogether or Commit, then compares the outcomes
 * with the stored documents, the change log and each collection's head. A refused or failed
 * proposal must leave no document, no log entry and no gap in the change numbers, while its
 * neighbours in the batch still stand.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "server/cloud_fixture.hpp"
#include "server/document_store.hpp"
#include "server/refusal.hpp"

namespace dm::server {
namespace {

using Code = cloud::wire::Failure::Code;

class CommitsTogether : public testing::Test, public ErrorWatch {
protected:
    // The members depend on one another in declaration order: the cluster lives in the folder and
    // the connection needs the cluster's address. The tables are made here, so each test starts
    // with empty ones.
    CommitsTogether() : cluster_(scratch_.path, false), db_(cluster_.Url()) { DocumentStore::CreateTables(db_); }

    ScratchFolder scratch_;
    EmbeddedCluster cluster_;
    Postgres db_;
};

// Rethrows the stored exception to get at its type, so the pointer must hold one. An exception
// other than a Refusal passes through to the test.
Code CodeOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return refusal.code;
    }
}

TEST_F(CommitsTogether, ARefusedProposalLeavesTheOthersAndNoGapInTheLog) {
    DocumentStore store(db_);
    const DocumentStore::Judge refuseAll = [](const CloudWrite&, const CloudSnapshot&, CloudSnapshot&) {
        throw Refusal(Code::Denied, "not this one");
    };
    // Outcomes are matched to proposals by index. The second proposal sets Chat/x before its
    // update finds no Chat/none, so a write that had already succeeded has to be undone with it.
    const auto outcomes = store.CommitTogether(
        {
            {{Set("Chat/a", R"({"n":1})")}, {}},
            {{Set("Chat/x", R"({"n":1})"), Update("Chat/none", R"({"n":1})")}, {}},
            {{Set("Chat/b", R"({"n":2})"), Set("Chat/a", R"({"n":3})")}, {}},
            {{Set("Chat/y", R"({"n":1})")}, refuseAll},
        },
        DateTime{});
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_FALSE(outcomes[0].failure);
    EXPECT_EQ(CodeOf(outcomes[1].failure), Code::Missing);
    EXPECT_FALSE(outcomes[2].failure);
    EXPECT_EQ(CodeOf(outcomes[3].failure), Code::Denied);

    EXPECT_FALSE(store.Read(Document("Chat/x")).exists);
    EXPECT_FALSE(store.Read(Document("Chat/y")).exists);
    // The third proposal overwrites the first one's 1 with 3.
    EXPECT_EQ(store.Read(Document("Chat/a"))["n"], CloudValue(3));
    std::vector<int64_t> ids;
    for (const LoggedChange& change : store.ChangesSince(LogPosition{"Chat", 0}, 100)) {
        ids.push_back(change.change);
        // What the fan-out weighs it by, as it weighs the commits' own.
        EXPECT_EQ(change.bytes, cloud::wire::EncodeFields(change.snapshot.fields).size());
    }
    // Chat/a, Chat/b and Chat/a again take 1, 2 and 3; the two failed proposals use up no number.
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3));
    for (const LoggedChange& change : store.Commit({Set("Chat/c", R"({"n":4})"), Delete("Chat/b")}, DateTime{}))
        EXPECT_EQ(change.bytes, change.snapshot.exists ? cloud::wire::EncodeFields(change.snapshot.fields).size() : 0);
    // The batch ended at 3, then setting Chat/c took 4 and deleting Chat/b took 5: a deletion is
    // logged too, with a size of 0.
    EXPECT_EQ(store.Find(Query("Chat")).head, 5);
}

TEST_F(CommitsTogether, ProposalsOfManyCollectionsSeeOnlyTheWritesBeforeThemThatTookEffect) {
    DocumentStore store(db_);
    store.Commit({Set("Teams/t", R"({"n":1})")}, DateTime{});
    // Kept for the Require below, which holds only while the team is still at this version.
    const int64_t team = store.Read(Document("Teams/t")).version;
    const DocumentStore::Judge refuseAll = [](const CloudWrite&, const CloudSnapshot&, CloudSnapshot&) {
        throw Refusal(Code::Denied, "not this one");
    };
    // The refused second proposal decides the next two: the third finds no Saves/s to update, and
    // the fourth still finds Teams/t at the version it requires. The fifth updates a document that
    // it has set itself.
    const auto outcomes = store.CommitTogether(
        {
            {{Set("Chat/a", R"({"n":1})")}, {}},
            {{Set("Saves/s", R"({"n":1})"), Set("Teams/t", R"({"n":2})")}, refuseAll},
            {{Update("Saves/s", R"({"n":2})")}, {}},
            {{{CloudWrite::Kind::Require, Document("Teams/t"), {}, team}, Update("Chat/a", R"({"n":3})")}, {}},
            {{Set("Saves/s", R"({"n":4})"), Update("Saves/s", R"({"m":5})")}, {}},
        },
        DateTime{});
    ASSERT_EQ(outcomes.size(), 5u);
    EXPECT_FALSE(outcomes[0].failure);
    EXPECT_EQ(CodeOf(outcomes[1].failure), Code::Denied);
    EXPECT_EQ(CodeOf(outcomes[2].failure), Code::Missing);
    EXPECT_FALSE(outcomes[3].failure);
    EXPECT_FALSE(outcomes[4].failure);

    EXPECT_EQ(store.Read(Document("Chat/a"))["n"], CloudValue(3));
    EXPECT_EQ(store.Read(Document("Teams/t")).version, team);
    const CloudSnapshot save = store.Read(Document("Saves/s"));
    // The update adds m beside the n of the set before it, so both fields remain.
    EXPECT_EQ(save["n"], CloudValue(4));
    EXPECT_EQ(save["m"], CloudValue(5));
    // Each collection's log goes on from its own head with no gap.
    const auto idsOf = [&](const std::string& collection) {
        std::vector<int64_t> ids;
        for (const LoggedChange& change : store.ChangesSince(LogPosition{collection, 0}, 100))
            ids.push_back(change.change);
        return ids;
    };
    EXPECT_THAT(idsOf("Chat"), testing::ElementsAre(1, 2));
    EXPECT_THAT(idsOf("Saves"), testing::ElementsAre(1, 2));
    // Only the commit before the batch counts here: the refused set left no entry, and a Require
    // is not logged as a change.
    EXPECT_THAT(idsOf("Teams"), testing::ElementsAre(1));
    EXPECT_EQ(store.Find(Query("Saves")).head, 2);
    EXPECT_EQ(store.Find(Query("Teams")).head, 1);
}

TEST_F(CommitsTogether, AJudgeReadsWhatTheProposalsBeforeItLeftAndARefusalTakesBackWhatItWroteItself) {
    DocumentStore store(db_);
    db_.Run("CREATE TABLE claims (name TEXT PRIMARY KEY)");
    // Each judge reads the team as the batch has left it so far, and claims a name in a table of its own.
    std::vector<int64_t> teamSeen;
    const auto claiming = [&](const std::string& name, bool refuse) -> DocumentStore::Judge {
        // The name and the flag are copied because the judge runs after claiming has returned; the
        // store and teamSeen are shared by reference and outlive the batch.
        return [&, name, refuse](const CloudWrite& write, const CloudSnapshot&, CloudSnapshot&) {
            // A judge is asked about each write of its proposal. Without this return, "ben" would
            // be claimed twice, for Teams/t and for Chat/b, and break the table's primary key.
            if (write.document.Id() == "t") return;
            teamSeen.push_back(store.Read(Document("Teams/t"))["n"].ToLong());
            // Comes before the judge's own statement, whose row must vanish if the proposal is
            // refused.
            store.BeforeWriting();
            db_.Run("INSERT INTO claims (name) VALUES ($1)", {name});
            if (refuse) throw Refusal(Code::Denied, "not this one");
        };
    };
    const auto outcomes = store.CommitTogether(
        {
            {{Set("Teams/t", R"({"n":1})")}, {}},
            {{Set("Chat/a", R"({"n":1})")}, claiming("ann", true)},
            {{Set("Teams/t", R"({"n":2})"), Set("Chat/b", R"({"n":2})")}, claiming("ben", false)},
            {{Set("Teams/t", R"({"n":3})"), Update("Chat/none", R"({"n":3})")}, {}},
            {{Set("Chat/c", R"({"n":4})")}, claiming("cal", false)},
        },
        DateTime{});
    ASSERT_EQ(outcomes.size(), 5u);
    EXPECT_EQ(CodeOf(outcomes[1].failure), Code::Denied);
    EXPECT_EQ(CodeOf(outcomes[3].failure), Code::Missing);
    for (const size_t stood : {0, 2, 4}) EXPECT_FALSE(outcomes[stood].failure) << stood;
    // The third proposal's judge sees its own write of the team, and the fifth not the refused fourth's.
    EXPECT_THAT(teamSeen, testing::ElementsAre(1, 2, 2));

    std::vector<std::string> claims;
    for (const auto& row : db_.Run("SELECT name FROM claims ORDER BY name")) claims.push_back(*row[0]);
    // "ann" was inserted before her judge threw, so her absence shows that the refusal also undid
    // the judge's own write.
    EXPECT_THAT(claims, testing::ElementsAre("ben", "cal"));
    EXPECT_FALSE(store.Read(Document("Chat/a")).exists);
    EXPECT_EQ(store.Read(Document("Teams/t"))["n"], CloudValue(2));
    // Chat/b and Chat/c are 1 and 2 in Chat; the two sets of the team that stood are 1 and 2 in
    // Teams.
    EXPECT_EQ(store.Find(Query("Chat")).head, 2);
    EXPECT_EQ(store.Find(Query("Teams")).head, 2);
}

TEST_F(CommitsTogether, AnIdThatTheDatabaseCannotTakeFailsOnlyItsOwnProposal) {
    // A peer may name any id; one that no statement can carry must not fail the commits batched beside it.
    DocumentStore store(db_);
    // The explicit length of 8 keeps the zero byte and the y after it; without it the string would
    // end at "Chat/x". Postgres text cannot hold a zero byte.
    const auto outcomes = store.CommitTogether(
        {
            {{Set("Chat/a", R"({"n":1})")}, {}},
            {{Set(std::string("Chat/x\0y", 8), R"({"n":2})")}, {}},
            {{Set("Saves/s", R"({"n":3})")}, {}},
        },
        DateTime{});
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_FALSE(outcomes[0].failure);
    EXPECT_TRUE(outcomes[1].failure);
    EXPECT_FALSE(outcomes[2].failure);
    EXPECT_EQ(outcomes[0].changes.size(), 1u);
    EXPECT_EQ(store.Read(Document("Chat/a"))["n"], CloudValue(1));
    EXPECT_EQ(store.Read(Document("Saves/s"))["n"], CloudValue(3));
    // The id must not have been stored cut off at its zero byte either.
    EXPECT_FALSE(store.Read(Document("Chat/x")).exists);
    EXPECT_EQ(store.Find(Query("Chat")).head, 1);
}

TEST_F(CommitsTogether, ACommitsChangesHoldItsDocumentsAsTheirStoredTextsReadBack) {
    // The listeners hear a node's own commits from these, and another node's from the log.
    DocumentStore store(db_);
    // Values that a stored text could easily change: a fraction, a map whose keys start with a
    // dollar sign, bytes that are not valid UTF-8, and a time.
    const CloudMap plain = {{"n", 1}, {"real", 0.1}, {"$tagged", CloudMap{{"$time", 5}}},
        {"bytes", std::string("a\0\xff", 3)}, {"at", DateTime::From(2026, 1, 2)}};
    // JSON has no infinity or NaN, so these cannot come back as they went in.
    const CloudMap unreal = {
        {"n", 1}, {"list", CloudArray{std::numeric_limits<double>::infinity(), CloudMap{{"x", std::nan("")}}}}};
    for (const CloudMap& fields : {plain, unreal}) {
        const std::vector<LoggedChange> changes =
            store.Commit({{CloudWrite::Kind::Set, Document("Chat/a"), fields}}, DateTime{});
        ASSERT_EQ(changes.size(), 1u);
        const CloudSnapshot stored = store.Read(Document("Chat/a"));
        EXPECT_EQ(changes[0].snapshot.fields, stored.fields);
        EXPECT_EQ(changes[0].snapshot.version, stored.version);
        // A log position excludes its own change, so starting one below with a limit of 1 yields
        // exactly this change.
        EXPECT_EQ(changes[0].snapshot.fields,
            store.ChangesSince(LogPosition{"Chat", changes[0].change - 1}, 1).at(0).snapshot.fields);
    }
    // The second round's set replaced the first's document. Its unreal numbers read back as null,
    // in the list and in the nested map alike.
    EXPECT_EQ(store.Read(Document("Chat/a"))["list"], CloudValue(CloudArray{nullptr, CloudMap{{"x", nullptr}}}));
}

TEST_F(CommitsTogether, IdsAndTextsThatTheDatabasesArraysQuoteAreStoredAsTheyCame) {
    // A transaction's documents go to the database as arrays, whose quotes and backslashes are escaped.
    DocumentStore store(db_);
    // Each id has something with a meaning in an array literal: a quote, a backslash, the
    // separator, braces, the bare word for a null element, or a space.
    const std::vector<std::string> ids = {"q\"1", "b\\2", "c,3", "{4}", "NULL", "\"\\\"", "sp ace"};
    std::vector<DocumentStore::Proposal> proposals;
    // One proposal for each id, all in one batch, with the id repeated inside a field so that
    // names and contents are both tested.
    for (const std::string& id : ids)
        proposals.push_back({{{CloudWrite::Kind::Set, CloudDocument(CloudPath{"Chat", id}),
                                 {{"line", "say \"" + id + "\" \\ {,} NULL"}}}},
            {}});
    for (const DocumentStore::Outcome& outcome : store.CommitTogether(proposals, DateTime{}))
        EXPECT_FALSE(outcome.failure);
    const std::vector<LoggedChange> logged = store.ChangesSince(LogPosition{"Chat", 0}, 100);
    // Stops the test before the loop indexes the log by an id's place.
    ASSERT_EQ(logged.size(), ids.size());
    for (size_t at = 0; at < ids.size(); ++at) {
        const CloudSnapshot stored = store.Read(CloudDocument(CloudPath{"Chat", ids[at]}));
        EXPECT_TRUE(stored.exists) << ids[at];
        EXPECT_EQ(stored["line"], CloudValue("say \"" + ids[at] + "\" \\ {,} NULL")) << ids[at];
        // The log follows the order of the proposals, so entry 0 belongs to the first id, and so
        // on.
        EXPECT_EQ(logged[at].snapshot.Id(), ids[at]);
        EXPECT_EQ(logged[at].snapshot.fields, stored.fields) << ids[at];
    }
}

}  // namespace
}  // namespace dm::server
