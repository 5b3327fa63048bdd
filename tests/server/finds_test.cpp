/*
 * Checks the finds of a document store against a plain read of the whole collection, on a real
 * database. The fixture starts a cluster in a scratch folder; a test puts rows in directly or
 * commits them through the store. Answers are then set beside those of Expected, which decodes the
 * rows itself and applies the query to them. The count of documents a find has read is the second
 * measure, since it shows whether probes narrowed the find. CreateTables comes before the store is
 * used, and running it again fills in missing probes.
 */
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/cloud_fixture.hpp"
#include "server/document_store.hpp"
#include "server/query_answer.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

class Finds : public testing::Test, public ErrorWatch {
protected:
    Finds() : cluster_(scratch_.path, false), db_(cluster_.Url()) {}

    /// The tables as a database of before the probes holds them.
    void MakeOldTables() {
        // There is no probes column here, so CreateTables has to add one to a table that already
        // holds rows.
        db_.Run(
            "CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT, version BIGINT NOT NULL, "
            "PRIMARY KEY (collection, id))");
    }
    // Writes past the store, so a body can be malformed or, given nullopt, NULL, and the row gets
    // no probes from the insert.
    void PutRow(const std::string& id, const Postgres::Cell& body, int64_t version = 1) {
        db_.Run("INSERT INTO documents (collection, id, body, version) VALUES ('Users', $1, $2, $3)",
            {id, body, std::to_string(version)});
    }
    /// What a find answers with, where it reads every document of the collection that can be read.
    std::vector<CloudSnapshot> Expected(const CloudQuery& query) {
        std::vector<CloudSnapshot> all;
        for (const auto& row :
            db_.Run("SELECT id, body, version FROM documents WHERE collection = 'Users' AND body IS NOT NULL")) {
            // The try stands inside the loop, so a body that fails to decode drops its own row and
            // the rest are still answered.
            try {
                all.push_back(
                    {Document("Users/" + *row[0]), true, cloud::wire::DecodeFields(*row[1]), std::stoll(*row[2])});
            } catch (const std::exception&) {
            }
        }
        return Answer(query, std::move(all));
    }

    // The order of these three matters: the cluster needs the folder and the connection needs the
    // cluster. They are destroyed in reverse, which closes the connection first and removes the
    // folder last.
    ScratchFolder scratch_;
    EmbeddedCluster cluster_;
    Postgres db_;
};

// Version 3 of document a becomes "a@3". The order is kept, so comparing two lists also catches a
// wrong sort or a stale version.
std::vector<std::string> IdsOf(const std::vector<CloudSnapshot>& snapshots) {
    std::vector<std::string> ids;
    for (const CloudSnapshot& snapshot : snapshots)
        ids.push_back(snapshot.Id() + "@" + std::to_string(snapshot.version));
    return ids;
}

TEST_F(Finds, AnswerAsAReadOfTheWholeCollectionWouldOnAnOldDatabaseItsFillAndDocumentsWithoutProbes) {
    // The lengths are given because a string made from a bare literal would end at its first NUL.
    // The byte 0xff is not valid in UTF-8.
    const std::string longText(100, 'L'), withNul("a\0b", 3), bytes("a\0\xff", 3);
    CloudArray many;
    for (int item = 0; item < 2000; ++item) many.push_back(item);
    // Values that look alike differ in type: 5, 5.0 and "5", a null and an absent field, 0 and
    // -0.0. The integer in e is 2^53 + 1, which a double cannot hold; rounded to one, it would
    // equal the number in f.
    const std::vector<std::pair<std::string, CloudMap>> documents = {
        {"a", {{"TeamID", "T1"}, {"n", 5}, {"tags", CloudArray{"x", 5, 2.5}}}},
        {"b", {{"TeamID", "T1"}, {"n", 5.0}, {"tags", "x"}}},
        {"c", {{"TeamID", "5"}, {"n", "5"}, {"tags", CloudArray{CloudArray{"x"}, CloudMap{{"x", 1}}}}}},
        {"d", {{"TeamID", 5}, {"n", nullptr}}},
        {"e", {{"n", int64_t{9007199254740993}}, {"tags", CloudArray{nullptr, true}}}},
        {"f", {{"TeamID", nullptr}, {"n", 9007199254740992.0}}},
        {"g", {{"TeamID", CloudArray{"T1"}}, {"n", -0.0}}},
        {"h", {{"TeamID", CloudMap{{"T1", 1}}}, {"n", 0}}},
        {"i", {{"TeamID", longText}, {"tags", CloudArray{longText, withNul, bytes}}}},
        {"j", {{"$x", "T1"}, {std::string("n\0ul", 4), "T1"}, {"TeamID", withNul}}},
        {"k", {{"TeamID", true}, {"at", DateTime{5}}, {"n", Nan}}},
        {"l", {{"TeamID", "Ünï"}, {"n", 5.5}, {"tags", many}}},
        {"m", {{"TeamID", bytes}, {"n", Infinity}, {"at", DateTime{6}}}},
        {"o", {{"TeamID", "T1"}, {"n", 2}, {"at", DateTime{5}}}},
    };
    // An old database holds half of them, and bodies that no find can read.
    MakeOldTables();
    // Even places (a, c, e and so on) go in as old rows, to be given probes by CreateTables. The
    // odd ones (b, d, f) are committed through the store below, so each query meets both kinds.
    for (size_t at = 0; at < documents.size(); at += 2)
        PutRow(documents[at].first, cloud::wire::EncodeFields(documents[at].second));
    // Several of these mention T1 in their text, so a find for that team must not answer with
    // them.
    for (const auto& [id, body] : std::vector<std::pair<std::string, std::string>>{{"junk1", "not a document"},
             {"junk2", R"({"TeamID":"T1")"}, {"junk3", "[1,2]"}, {"junk4", R"({"TeamID":"T1","x":{"$nope":1}})"},
             {"junk5", R"({"TeamID":"T1","n":18446744073709551615})"}, {"junk6", R"({"$TeamID":"T1"})"}})
        PutRow(id, body);
    PutRow("gone", std::nullopt);
    DocumentStore::CreateTables(db_);
    DocumentStore store(db_);
    for (size_t at = 1; at < documents.size(); at += 2)
        store.Commit(
            {{CloudWrite::Kind::Set, Document("Users/" + documents[at].first), documents[at].second}}, DateTime{});

    const auto where = [](std::string field, CloudValue value) {
        return Query("Users").WhereEqualTo(std::move(field), std::move(value));
    };
    const auto holding = [](CloudValue value) { return Query("Users").WhereArrayContains("tags", std::move(value)); };
    const std::vector<CloudQuery> queries = {
        where("TeamID", "T1"),
        where("TeamID", "5"),
        where("TeamID", 5),
        where("TeamID", 5.0),
        where("TeamID", nullptr),
        where("TeamID", true),
        where("TeamID", CloudArray{"T1"}),
        where("TeamID", CloudMap{{"T1", 1}}),
        where("TeamID", longText),
        where("TeamID", withNul),
        where("TeamID", bytes),
        where("TeamID", "Ünï"),
        where("TeamID", Nan),
        where("n", 5),
        where("n", 5.0),
        where("n", int64_t{9007199254740992}),
        where("n", 9007199254740992.0),
        where("n", 0),
        where("n", -0.0),
        where("n", nullptr),
        where("n", Infinity),
        where("at", DateTime{5}),
        where("$x", "T1"),
        where(std::string("n\0ul", 4), "T1"),
        where("absent", nullptr),
        holding("x"),
        holding(5.0),
        holding(true),
        holding(nullptr),
        holding(longText),
        holding(withNul),
        holding(bytes),
        holding(1999),
        holding(CloudArray{"x"}),
        where("TeamID", "T1").WhereGreaterThan("n", 1),
        where("TeamID", "T1").WhereEqualTo("n", 5).WhereArrayContains("tags", 2.5),
        where("TeamID", "T1").OrderByDescending("n").Limit(2),
        where("TeamID", "T1").OrderBy("at").Limit(1),
        Query("Users").OrderBy("n").Limit(4),
        Query("Users").OrderByDescending("TeamID"),
        Query("Users").Limit(3),
    };
    const auto compare = [&](const char* when) {
        for (size_t at = 0; at < queries.size(); ++at) {
            const DocumentStore::Found found = store.Find(queries[at]);
            const std::vector<CloudSnapshot> expected = Expected(queries[at]);
            // EXPECT lets the remaining queries run after a mismatch, and the index in the message
            // tells which one failed.
            EXPECT_EQ(IdsOf(found.snapshots), IdsOf(expected)) << when << ", query " << at;
            // Bounded by the shorter list, because the sizes can differ when the check above has
            // failed.
            for (size_t each = 0; each < std::min(found.snapshots.size(), expected.size()); ++each)
                EXPECT_EQ(found.snapshots[each].fields, expected[each].fields) << when << ", query " << at;
        }
    };
    compare("filled");
    // A document of many items keeps no probes, and every find reads it.
    EXPECT_EQ(store.Find(where("TeamID", "nobody's")).read, 1u);
    // A document whose probes the fill has yet to make is read by every find too.
    db_.Run("UPDATE documents SET probes = NULL WHERE id IN ('a', 'b', 'i', 'j')");
    compare("unfilled");
    // The four documents just stripped of their probes and l, with its 2000 items, make five.
    EXPECT_EQ(store.Find(where("TeamID", "nobody's")).read, 5u);
    DocumentStore::CreateTables(db_);
    compare("filled again");
    // The second CreateTables gave the four their probes back, which leaves l.
    EXPECT_EQ(store.Find(where("TeamID", "nobody's")).read, 1u);
    // A body that cannot be read fails no find, but is told of whenever one comes upon it.
    ExpectError("cannot be read");
}

TEST_F(Finds, ReadOnlyTheDocumentsThatTheirFiltersSeekAsTheyAreWritten) {
    DocumentStore::CreateTables(db_);
    DocumentStore store(db_);
    std::vector<CloudWrite> writes;
    for (int user = 0; user < 300; ++user) {
        writes.push_back({CloudWrite::Kind::Set, Document(fmt::format("Users/u{}", user)),
            {{"TeamID", fmt::format("team{}", user % 10)}, {"Level", user}}});
    }
    for (int message = 0; message < 100; ++message) {
        writes.push_back({CloudWrite::Kind::Set, Document(fmt::format("Inbox/m{}", message)),
            {{"sendTo", CloudArray{fmt::format("{}", message % 20), "all"}}}});
    }
    store.Commit(writes, DateTime{});
    const auto team = Query("Users").WhereEqualTo("TeamID", "team3");
    // 300 users spread over 10 teams put 30 in each.
    EXPECT_EQ(store.Find(team).read, 30u);
    // Messages 7, 27, 47, 67 and 87 name "7", as message % 20 shows.
    EXPECT_EQ(store.Find(Query("Inbox").WhereArrayContains("sendTo", "7")).read, 5u);
    // A member who moves is found in her new team alone, and a deleted one in none.
    store.Commit({Merge("Users/u3", R"({"TeamID":"team4"})"), Delete("Users/u13")}, DateTime{});
    // Both u3 and u13 were in team3, as 13 % 10 is 3; one moved and one was deleted, so 30 becomes
    // 28.
    EXPECT_EQ(store.Find(team).read, 28u);
    EXPECT_EQ(store.Find(team).snapshots.size(), 28u);
    // The 30 of team4 and u3 make 31. The next find matches nine users, u291 to u299, yet reads
    // 299: all 300 but the deleted one.
    EXPECT_EQ(store.Find(Query("Users").WhereEqualTo("TeamID", "team4")).read, 31u);
    // A find that no filter narrows reads the collection.
    EXPECT_EQ(store.Find(Query("Users").WhereGreaterThan("Level", 290)).read, 299u);
}

}  // namespace
}  // namespace dm::server
