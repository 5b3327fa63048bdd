/*
 * Checks the text form of cloud messages in both directions: what is encoded must decode to equal
 * values, and what breaks a limit or the format must be refused. Well-formed cases go through the
 * encoder and then the decoder, while malformed ones are JSON written by hand. A request that
 * breaks a rule throws WireError as a whole, whereas a server message drops just the document that
 * does not decode, notes why and keeps the rest. The tests share a constant field map and the
 * small builders at the top, and no test changes anything that another reads.
 */
#include "services/cloud/cloud_wire.hpp"

#include <gmock/gmock.h>

#include "services/cloud/cloud_database.hpp"

namespace dm::cloud::wire {
namespace {

using testing::HasSubstr;

// The awkward cases are here on purpose. The bytes need an explicit length, as a plain literal
// would end at the zero byte, and \xff is no valid UTF-8, so they cannot travel as an ordinary
// JSON string. Names that begin with "$" must not be taken for the wire's own tags: the map
// {"$time": 5} inside the list looks just like an encoded time and must still come back as a map.
// An empty name and an empty array have to survive too.
const CloudMap EveryKind = {{"null", nullptr}, {"flag", true}, {"whole", INT64_MIN}, {"real", 2.0},
    {"bytes", std::string("a\0\xff", 3)}, {"$price", "ten"}, {"$$x", 1}, {"time", DateTime::From(2026, 1, 2)},
    {"list", CloudArray{1, "1", CloudMap{{"$time", 5}}}}, {"", CloudMap{{"deep", CloudArray{}}}}};

CloudDocument Doc(std::string id) {
    return CloudCollection({"users"}).Document(std::move(id));
}

// The result's type is the argument's, so a body that decodes as another kind of request makes
// std::get throw and fails the test. The id 7 shows that the envelope survives along with the
// body.
template <class Body>
Body RoundTrip(Body body) {
    const Request decoded = DecodeRequest(Encode(Request{7, std::move(body)}));
    EXPECT_EQ(decoded.id, 7);
    return std::get<Body>(decoded.body);
}

/// Nests `levels` arrays inside a field.
std::string Nested(int levels) {
    // Nested(3) gives "[[[]]]", which is valid JSON of exactly three levels.
    return std::string(levels, '[') + std::string(levels, ']');
}

// The fields go in as raw JSON text, unescaped, so a test can place in a commit what EncodeFields
// might not write.
std::string CommitOf(const std::string& fields) {
    return R"({"id":1,"do":"commit","writes":[{"kind":"set","path":["users","a"],"fields":)" + fields + "}]}";
}

TEST(CloudWire, CarriesEveryKindOfValueAndTransform) {
    // Transforms stand both directly in a field and inside a nested map; inside an array they are
    // refused, as a later test shows.
    const CloudMap writes = {{"at", CloudValue::ServerTimestamp()}, {"gone", CloudValue::Delete()},
        {"coins", CloudValue::Increment(-5)}, {"tags", CloudValue::ArrayUnion({"a", 2})},
        {"nested", CloudMap{{"n", CloudValue::Increment(1)}}}, {"plain", EveryKind}};
    const Commit commit = RoundTrip(Commit{{{CloudWrite::Kind::Merge, Doc("a"), writes},
        {CloudWrite::Kind::Require, Doc("b"), {}, 42}, {CloudWrite::Kind::Delete, Doc("c")}}});
    // An assertion rather than an expectation, because the lines below index into the vector.
    ASSERT_EQ(commit.writes.size(), 3u);
    EXPECT_EQ(commit.writes[0].fields, writes);
    EXPECT_EQ(commit.writes[0].kind, CloudWrite::Kind::Merge);
    EXPECT_EQ(commit.writes[1].version, 42);
    EXPECT_EQ(commit.writes[2].document.Path(), (CloudPath{"users", "c"}));
    EXPECT_EQ(DecodeFields(EncodeFields(EveryKind)), EveryKind);
}

TEST(CloudWire, CarriesQueriesAndListens) {
    const CloudQuery query = CloudCollection({"teams", "t1", "chat"})
                                 .WhereEqualTo("kind", "text")
                                 .WhereGreaterThan("at", DateTime::From(2026, 3, 1))
                                 .WhereArrayContains("members", "u1")
                                 .OrderByDescending("at")
                                 .Limit(30);
    const Listen listen = RoundTrip(Listen{3, query, 99, {"x", "y"}});
    EXPECT_EQ(listen.listen, 3);
    EXPECT_EQ(listen.after, 99);
    EXPECT_EQ(listen.known, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(listen.query.collection, query.collection);
    ASSERT_EQ(listen.query.filters.size(), 3u);
    EXPECT_EQ(listen.query.filters[1].value, query.filters[1].value);
    EXPECT_EQ(listen.query.filters[2].test, CloudQuery::Filter::Test::ArrayContains);
    EXPECT_TRUE(listen.query.orders[0].descending);
    EXPECT_EQ(listen.query.limit, 30);

    CloudQuery one = CloudCollection({"users"});
    one.onlyId = "a";
    EXPECT_EQ(RoundTrip(Find{one}).query.onlyId, "a");
    EXPECT_EQ(RoundTrip(Read{Doc("a")}).document.Path(), Doc("a").Path());
    EXPECT_EQ(RoundTrip(Hello{"token"}).session, "token");
    EXPECT_EQ(RoundTrip(SignIn{"Google", "anna", "secret"}).password, "secret");
    EXPECT_EQ(RoundTrip(Unlisten{3}).listen, 3);
}

TEST(CloudWire, CarriesRepliesAndPushes) {
    // The absent document carries no fields but does carry a version.
    const CloudSnapshot present{Doc("a"), true, EveryKind, 12}, absent{Doc("b"), false, {}, 3};
    // Wraps an outcome in a reply, sends it through the wire and hands back the decoded outcome,
    // from which each caller takes the alternative it expects.
    const auto reply = [](Outcome outcome) {
        return std::get<Reply>(DecodeServerMessage(Encode(Reply{5, std::move(outcome)}))).outcome;
    };
    const auto found = std::get<Snapshots>(reply(Snapshots{{present, absent}})).snapshots;
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].fields, EveryKind);
    EXPECT_EQ(found[0].version, 12);
    EXPECT_FALSE(found[1].exists);
    EXPECT_EQ(std::get<SignedIn>(reply(SignedIn{"s", "u", "e", "n"})).displayName, "n");
    EXPECT_EQ(std::get<Welcome>(reply(Welcome{"u"})).user, "u");
    EXPECT_TRUE(std::holds_alternative<Done>(reply(Done{})));
    const Failure failure = std::get<Failure>(reply(Failure{Failure::Code::Conflict, "changed"}));
    EXPECT_EQ(failure.code, Failure::Code::Conflict);
    EXPECT_EQ(failure.text, "changed");

    const Push push = std::get<Push>(DecodeServerMessage(
        Encode(Push{4, 77, {{CloudChange::Kind::Added, present}, {CloudChange::Kind::Removed, {Doc("b")}}}})));
    EXPECT_EQ(push.listen, 4);
    EXPECT_EQ(push.after, 77);
    ASSERT_EQ(push.changes.size(), 2u);
    EXPECT_EQ(push.changes[1].kind, CloudChange::Kind::Removed);
    EXPECT_EQ(push.changes[0].snapshot.fields, EveryKind);
}

TEST(CloudWire, WritesAChangeAndAStoredDocumentAsAReplyWritesItsSnapshot) {
    // A change's text and a document's are written straight, a reply's snapshots through a tree: all read alike.
    const CloudMap awkward = {{"quote", "say \"hi\" \\ back"}, {"controls", std::string("\b\f\n\r\t\x01\x1f\x7f", 8)},
        {"accents", "\xc3\xa9 \xe6\xbc\xa2 \xf0\x9f\x98\x80"},
        {"$$$", CloudMap{{"$", CloudArray{CloudArray{}, CloudMap{}}}}}, {"reals", CloudArray{-0.0, 1e300, 0.1, 3.0}}};
    // A change is this opening, then the snapshot's text, then one closing brace. Cutting the
    // opening off the front and one character off the end leaves the snapshot alone, which is then
    // compared with the text inside a reply.
    const std::string opening = R"({"kind":"modified","snapshot":)";
    for (const CloudMap& fields : {EveryKind, awkward, CloudMap{}}) {
        for (const bool exists : {true, false}) {
            const CloudSnapshot snapshot{Doc("a \"b\" \xc3\xa9"), exists, exists ? fields : CloudMap(), 12};
            const std::string change = EncodeChange({CloudChange::Kind::Modified, snapshot});
            ASSERT_TRUE(change.starts_with(opening)) << change;
            EXPECT_EQ(
                R"({"id":5,"snapshots":[)" + change.substr(opening.size(), change.size() - opening.size() - 1) + "]}",
                Encode(Reply{5, Snapshots{{snapshot}}}));
            // The fields come first in a snapshot's text and another member follows them, hence
            // the comma at the end of what is searched for.
            if (exists) EXPECT_THAT(change, HasSubstr(R"({"fields":)" + EncodeFields(fields) + ","));
        }
    }
    EXPECT_EQ(EncodeFields({{"q", std::string("\"\\\n\x01", 4)}}), R"({"q":"\"\\\n\u0001"})");
    // Bytes that are no UTF-8 may stand in a value, as in EveryKind, but not in a field's name.
    EXPECT_THROW(EncodeFields({{std::string("\xff"), 1}}), std::invalid_argument);
}

TEST(CloudWire, LeavesOutAloneEachDocumentOfAServerMessageThatDoesNotDecode) {
    const auto snapshot = [](const std::string& id, const std::string& fields) {
        return R"({"path":["users",")" + id + R"("],"version":1,"fields":)" + fields + "}";
    };
    // One document for each way to fail, in the order in which the reasons are expected below. The
    // fields' own map counts as a level, so 20 arrays inside it make 21. The last one's string
    // alone fills the size limit, and its name and punctuation take it over.
    const std::string bad[] = {
        snapshot("deep", R"({"a":)" + Nested(50000) + "}"),
        snapshot("deeper", R"({"a":)" + Nested(20) + "}"),
        snapshot("odd", R"({"a":{"$time":"soon"}})"),
        R"({"path":["users"]})",
        snapshot("huge", R"({"a":")" + std::string(CloudDatabase::MaxDocumentBytes, 'x') + "\"}"),
    };
    const std::string good = snapshot("fine", R"({"n":1})");
    std::string changes = R"({"kind":"added","snapshot":)" + good + "}";
    std::string snapshots = good;
    for (const std::string& each : bad) {
        changes += R"(,{"kind":"modified","snapshot":)" + each + "}";
        snapshots += "," + each;
    }
    const Push push = std::get<Push>(DecodeServerMessage(R"({"push":3,"after":90,"changes":[)" + changes + "]}"));
    // The position still moves to 90 although five of the six documents were left out.
    EXPECT_EQ(push.after, 90);
    ASSERT_EQ(push.changes.size(), 1u);
    EXPECT_EQ(push.changes[0].snapshot.Id(), "fine");
    EXPECT_THAT(
        push.skipped, testing::ElementsAre(HasSubstr("deeper than 20"), HasSubstr("deeper than 20"),
                          HasSubstr("time in ticks"), HasSubstr("names no document"), HasSubstr("larger than 1 MiB")));

    const auto found = std::get<Snapshots>(
        std::get<Reply>(DecodeServerMessage(R"({"id":2,"snapshots":[)" + snapshots + "]}")).outcome);
    ASSERT_EQ(found.snapshots.size(), 1u);
    EXPECT_EQ(found.snapshots[0].fields.at("n").ToLong(), 1);
    EXPECT_EQ(found.skipped.size(), 5u);
}

TEST(CloudWire, AcceptsADocumentOfTwentyLevels) {
    // The map of fields is the first level and the 19 arrays are the others, so this is the
    // deepest document that passes; the list below refuses one array more.
    EXPECT_NO_THROW(DecodeRequest(CommitOf(R"({"a":)" + Nested(19) + "}")));
}

TEST(CloudWire, RefusesWhatIsMalformedOversizedOrTooDeep) {
    // Each text is paired with a part of the error it must give, so a text refused for the wrong
    // reason fails as well. The number 18446744073709551615 is the largest unsigned 64-bit value,
    // about twice what a signed one holds.
    const std::pair<std::string, std::string> refused[] = {
        {"", "not JSON"},
        {"[1]", "an object"},
        {R"({"id":1})", "\"do\""},
        {R"({"id":"1","do":"hello","session":"","version":1})", "request id"},
        {R"({"id":1,"do":"fly"})", "Unknown request"},
        {R"({"id":1,"do":"read","path":["users"]})", "names no document"},
        {R"({"id":1,"do":"read","path":["users","a/b"]})", "holds a \"/\""},
        {R"({"id":1,"do":"read","path":["users",""]})", "empty"},
        {R"({"id":1,"do":"find","query":{"collection":["users"],"limit":-1}})", "limit"},
        {R"({"id":1,"do":"find","query":{"collection":["users"],"filters":[{"field":"a","test":"like"}]}})",
            "filter test"},
        {CommitOf(R"({"a":{"$time":"soon"}})"), "time in ticks"},
        {CommitOf(R"({"a":{"$bytes":"zz"}})"), "hexadecimal"},
        {CommitOf(R"({"a":{"$what":1}})"), "Unknown value tag"},
        {CommitOf(R"({"$a":1})"), "single \"$\""},
        {CommitOf(R"({"a":[{"$delete":null}]})"), "transform stands outside"},
        {CommitOf(R"({"a":18446744073709551615})"), "too large"},
        {CommitOf(R"({"a":)" + Nested(20) + "}"), "deeper than 20"},
        {CommitOf(R"({"a":)" + Nested(50000) + "}"), "deeper than 20"},
        {CommitOf(R"({"a":")" + std::string(MaxRequestBytes, 'x') + "\"}"), "over the limit"},
    };
    for (const auto& [text, why] : refused) {
        // Shortened, since the longest of these texts is larger than a whole request may be.
        SCOPED_TRACE(text.substr(0, 120));
        // The catch lets the message be checked; an exception of another type leaves the loop and
        // fails the test.
        try {
            DecodeRequest(text);
            ADD_FAILURE() << "decoded";
        } catch (const WireError& error) {
            EXPECT_THAT(error.what(), HasSubstr(why));
        }
    }
    // A fault outside a document, here an unknown failure code, refuses the whole server message.
    EXPECT_THROW(DecodeServerMessage(R"({"id":1,"failure":{"code":"odd","text":""}})"), WireError);
    EXPECT_THROW(DecodeFields(R"({"a":)" + Nested(25) + "}"), WireError);
}

TEST(CloudWire, RefusesABatchOfTooManyWrites) {
    std::string writes;
    // Runs up to and including the limit, which makes one write too many; the first goes without a
    // comma.
    for (size_t i = 0; i <= MaxBatchWrites; ++i)
        writes += std::string(i ? "," : "") + R"({"kind":"delete","path":["u","a"]})";
    EXPECT_THROW(DecodeRequest(R"({"id":1,"do":"commit","writes":[)" + writes + "]}"), WireError);
}

// The server stores a guest's records under this name, so it never changes: the first half of her secret's SHA-256,
// in lower-case hexadecimal digits.
TEST(CloudWire, NamesAGuestByHerSecret) {
    EXPECT_EQ(GuestUserOf("anna-secret"), "guest-3587a7617dd8d8c79ff441ffb57612ca");
    EXPECT_NE(GuestUserOf("anna-secret2"), GuestUserOf("anna-secret"));
}

}  // namespace
}  // namespace dm::cloud::wire
