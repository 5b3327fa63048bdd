// What any implementation of the cloud database must do. Nothing here but the last test knows where documents are kept.

#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "services/cloud/cloud_database.hpp"
#include "services/cloud/document_file.hpp"
#include "services/cloud/document_rules.hpp"
#include "services/cloud/local_cloud_database.hpp"
#include "support/hostile_cloud.hpp"
#include "support/services_test.hpp"
#include "support/thread_work.hpp"

namespace dm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;
using Texts = std::vector<std::string>;

/// The parameter is whether the clock is virtual.
class Cloud : public ServicesTest, public testing::WithParamInterface<bool> {
protected:
    // With true the clock starts at a fixed date, and with false no start is given, so each test
    // below runs under both kinds of time.
    Cloud() : ServicesTest(GetParam() ? std::optional(DateTime::From(2026, 3, 2)) : std::nullopt) {}

    Texts Ids(const CloudQuery& query) {
        Texts ids;
        for (const CloudSnapshot& found : Await(query.Get())) ids.push_back(found.Id());
        return ids;
    }

    /// Notes each change as its sign, its id and its level.
    CloudListener Hear(const CloudQuery& query, const Object& owner = Forever()) {
        // The sign is picked by the number of the kind: + for added, ~ for modified and - for
        // removed, so a new document a with level 5 reads "+a5". Calls are counted apart from
        // changes, since a call may bring none.
        return query.Listen(owner, [this](const std::vector<CloudChange>& changes) {
            ++snapshots;
            for (const CloudChange& change : changes)
                heard.push_back(
                    "+~-"[static_cast<int>(change.kind)] + change.snapshot.Id() + change.snapshot["level"].ToString());
        });
    }

    // The reads give the writes called before them time to land, and the run lets the listeners be
    // told. The notes are handed over and emptied, so each call returns just what was heard since
    // the last.
    Texts News() {
        Await(doc.Get());
        Run(0.1f);
        Await(doc.Get());
        return std::exchange(heard, {});
    }

    // Must stay above the document, which is made from it, as members are built in the order of
    // their declaration.
    CloudCollection users = CloudDatabase::Get().Collection("users");
    CloudDocument doc = users.Document("a");
    Texts heard;
    int snapshots = 0;
};

TEST_P(Cloud, KeepsEveryKindOfValueUnderAnyName) {
    // The text with a zero byte is made with its length of 3, as it would otherwise end at that
    // byte. The names hold quotes, a dot or nothing at all and must come back as they are.
    const CloudMap fields = {{"null", nullptr}, {"flag", true}, {"whole", INT64_MIN}, {"real", 2.0},
        {"'); DROP TABLE documents;--", std::string("a\0\xff", 3)}, {"a.b", DateTime::From(2026, 1, 2)},
        {"list", CloudArray{1, "1", CloudMap{}}}, {"", CloudMap{{"deep", CloudArray{}}}}};
    const CloudDocument odd = users.Document("..'\" x");
    const Task<> write = odd.Set(fields);
    // Set returns before the write is done. The read after it must still see the write, though
    // nobody waits for it.
    EXPECT_FALSE(write.IsDone());
    EXPECT_EQ(Await(odd.Get()).fields, fields);
    // The name with the quotes now stands in a query, where it must still be taken as a name and
    // not as part of a statement.
    EXPECT_THAT(
        Ids(users.WhereEqualTo("'); DROP TABLE documents;--", std::string("a\0\xff", 3))), ElementsAre(odd.Id()));
}

TEST_P(Cloud, AnEmptyDocumentExistsAndADeletedOneKeepsItsCollections) {
    // A document without fields differs from one that isn't there.
    doc.Set({});
    doc.Collection("mail").Document("1").Set({{"n", 1}});
    EXPECT_TRUE(Await(doc.Get()).exists);
    // The mail collection lies beneath the deleted document and outlives it, while the document
    // itself is gone from its own collection's queries.
    doc.Delete();
    EXPECT_FALSE(Await(doc.Get()).exists);
    EXPECT_THAT(Ids(users), ElementsAre());
    EXPECT_THAT(Ids(doc.Collection("mail")), ElementsAre("1"));
}

TEST_P(Cloud, MergesDeeplyUpdatesWholeFieldsAndTransforms) {
    EXPECT_THAT(ErrorOf(doc.Update({{"n", 1}})), HasSubstr("no document"));
    doc.Set({{"kept", 1}, {"gone", 1}, {"n", 2}, {"tags", CloudArray{"x"}}, {"merged", CloudMap{{"a", 1}}},
        {"replaced", CloudMap{{"a", 1}}}});
    // A merge goes into nested maps: merged keeps a, and b, which wasn't there, counts from 0 to
    // 2. The union adds y but not a second x, and gone is taken out.
    doc.Merge({{"merged", CloudMap{{"b", CloudValue::Increment(2)}}}, {"gone", CloudValue::Delete()},
        {"tags", CloudValue::ArrayUnion({"x", "y"})}});
    // An update puts whole fields in place: replaced loses its a and holds just b, and n goes from
    // 2 to -3. Fields that it doesn't name stay.
    doc.Update({{"replaced", CloudMap{{"b", 2}}}, {"n", CloudValue::Increment(-5)}});
    EXPECT_EQ(
        Await(doc.Get()).fields, (CloudMap{{"kept", 1}, {"n", -3}, {"tags", CloudArray{"x", "y"}},
                                     {"merged", CloudMap{{"a", 1}, {"b", 2}}}, {"replaced", CloudMap{{"b", 2}}}}));

    // The device's date is moved by 9 days, so a timestamp taken from it would miss the true time
    // by far more than the 60 s allowed.
    clock.ShiftDeviceDate(TimeSpan::FromDays(9));
    doc.Set({{"at", CloudValue::ServerTimestamp()}});
    EXPECT_NEAR((*Await(doc.Get())["at"].As<DateTime>() - clock.TrueUtcNow()).TotalSeconds(), 0, 60);
}

TEST_P(Cloud, ABatchWithABadWriteChangesNothing) {
    // Each entry is a write that must fail and a part of its error. The last one's text alone has
    // the largest size allowed, and the field's name takes the document past it.
    const std::pair<CloudWrite, const char*> bad[] = {
        {{CloudWrite::Kind::Set, users.Document("")}, "empty"},
        {{CloudWrite::Kind::Set, users.Document("b/c")}, "\"/\""},
        {{CloudWrite::Kind::Update, users.Document("missing")}, "no document"},
        {{CloudWrite::Kind::Set, users.Document("b"), {{"text", std::string(CloudDatabase::MaxDocumentBytes, 'x')}}},
            "1 MiB"},
    };
    for (const auto& [write, error] : bad) {
        CloudBatch batch;
        // The good write stands before the bad one, so an empty collection afterwards shows that
        // it was undone too. It also leaves each round to start from nothing.
        batch.Set(doc, {{"n", 1}});
        batch.writes.push_back(write);
        EXPECT_THAT(ErrorOf(batch.Commit()), HasSubstr(error));
        EXPECT_THAT(Ids(users), ElementsAre());
    }
}

TEST_P(Cloud, RivalTransactionsEachSeeADifferentValue) {
    std::vector<Task<CloudSnapshot>> rivals;
    for (int i = 0; i < 8; ++i) {
        // All eight are started before one is awaited. The document doesn't exist yet, so its n
        // reads as 0 for the first.
        rivals.push_back(CloudDatabase::Get().RunTransaction(doc, [](const CloudSnapshot& now, CloudBatch& batch) {
            batch.Set(now.document, {{"n", now["n"].ToInt() + 1}});
        }));
    }
    std::set<int> seen;
    // Each result is what its transaction read, not what it wrote, hence 0 to 7. Two that had read
    // the same value would fold into one entry of the set and leave it short.
    for (const auto& rival : rivals) seen.insert(Await(rival)["n"].ToInt());
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_P(Cloud, FiltersOrdersAndLimits) {
    // The documents differ in what they lack: a has no level, the level of e is a text, the tags
    // of c are a text and not a list, and just c and d have wins.
    users.Document("d").Set({{"level", 10}, {"land", "fi"}, {"wins", 1}});
    users.Document("b").Set({{"level", 9.5}, {"land", "fi"}, {"tags", CloudArray{"x", 1}}});
    users.Document("c").Set({{"level", 10}, {"land", "se"}, {"wins", 2}, {"tags", "x"}});
    users.Document("a").Set({{"land", "fi"}});
    users.Document("e").Set({{"level", "99"}});

    EXPECT_THAT(Ids(users), ElementsAre("a", "b", "c", "d", "e"));
    // The real 10.0 matches the whole 10, and equal documents come in the order of their ids.
    EXPECT_THAT(Ids(users.WhereEqualTo("level", 10.0)), ElementsAre("c", "d"));
    // Level 9.5 is above 9, so b comes first. The text "99" isn't compared with a number, and a
    // has no level to compare.
    EXPECT_THAT(Ids(users.WhereGreaterThan("level", 9).OrderBy("level")), ElementsAre("b", "c", "d"));
    EXPECT_THAT(Ids(users.WhereArrayContains("tags", "x")), ElementsAre("b"));
    // Ordering by a field leaves out the documents without it, so b drops out for want of wins.
    // The equal levels of c and d are then settled by wins, 1 before 2.
    EXPECT_THAT(Ids(users.OrderByDescending("level").OrderBy("wins")), ElementsAre("d", "c"));
    // In fi with a number for a level are d 10 and b 9.5, and the limit keeps the first. The merge
    // below gives a the level 11 and leaves its land, so a then leads.
    EXPECT_THAT(Ids(users.WhereEqualTo("land", "fi").OrderByDescending("level").Limit(1)), ElementsAre("d"));
    users.Document("a").Merge({{"level", 11}});
    EXPECT_THAT(Ids(users.WhereEqualTo("land", "fi").OrderByDescending("level").Limit(2)), ElementsAre("a", "d"));
}

TEST_P(Cloud, AListenerHearsDocumentsEnterChangeAndLeave) {
    doc.Set({{"level", 5}});
    const CloudListener listener = Hear(users.WhereGreaterThan("level", 2));
    EXPECT_THAT(News(), ElementsAre("+a5"));

    doc.Set({{"level", 6}});
    // Level 1 doesn't pass the filter, so b makes no news until it is raised to 3.
    users.Document("b").Set({{"level", 1}});
    EXPECT_THAT(News(), ElementsAre("~a6"));
    doc.Set({{"level", 0}});
    users.Document("b").Set({{"level", 3}});
    // The removed document is told with 6, the last level with which it matched, and not with the
    // 0 that took it out.
    EXPECT_THAT(News(), ElementsAre("-a6", "+b3"));

    listener.Stop();
    users.Document("b").Delete();
    EXPECT_THAT(News(), ElementsAre());
}

TEST_P(Cloud, ALimitedListenerFollowsItsWindowUntilItsOwnerGoes) {
    auto owner = std::make_unique<Object>();
    // The returned listener is dropped at once and yet goes on hearing, because its life hangs on
    // the owner given here.
    Hear(users.OrderByDescending("level").Limit(1), *owner);
    EXPECT_THAT(News(), ElementsAre());
    // The first answer is empty but still calls back, so a listener can tell an empty result from
    // one that hasn't come.
    EXPECT_EQ(snapshots, 1);
    doc.Set({{"level", 1}});
    EXPECT_THAT(News(), ElementsAre("+a1"));
    // The window holds one document, so b at level 2 pushes out a, which is told as removed though
    // it still exists.
    users.Document("b").Set({{"level", 2}});
    EXPECT_THAT(News(), ElementsAre("-a1", "+b2"));
    owner.reset();
    users.Document("b").Delete();
    EXPECT_THAT(News(), ElementsAre());
}

TEST_P(Cloud, OfflineCallsFailAndListenersCatchUpOnTheReturn) {
    doc.Listen(Forever(),
        [this](const CloudSnapshot& now) { heard.push_back(now.exists ? now["level"].ToString() : "none"); });
    EXPECT_THAT(News(), ElementsAre("none"));

    // This write is called while online and isn't waited for. After the return the listener hears
    // 7, and the 8 that was refused offline doesn't show up.
    doc.Set({{"level", 7}});
    Device::Get().SetOnline(false);
    EXPECT_THAT(ErrorOf(doc.Set({{"level", 8}})), HasSubstr("offline"));
    EXPECT_THAT(ErrorOf(doc.Get()), HasSubstr("offline"));
    Device::Get().SetOnline(true);
    EXPECT_THAT(News(), ElementsAre("7"));
    doc.Delete();
    EXPECT_THAT(News(), ElementsAre("none"));
}

// Runs each test of the suite twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(Local, Cloud, testing::Bool());

// Works on the file shared.db directly and from several processes, while the cloud that
// CloudDatabase::Get() gives keeps its own cloud.db in the same scratch folder.
class CloudFile : public ServicesTest {
protected:
    /// Each of its commits adds 1 to two documents.
    pid_t StartWriter(int commits) {
        // The parent gets the child's id and returns. The child opens the file itself after the
        // fork, since an SQLite connection must not be carried across one.
        const pid_t child = fork();
        if (child != 0) return child;
        cloud::DocumentFile file(path);
        const CloudMap step = {{"n", CloudValue::Increment(1)}};
        while (commits-- > 0)
            file.Commit({{CloudWrite::Kind::Merge, left, step}, {CloudWrite::Kind::Merge, right, step}}, {});
        // Ends the child at once, without the cleanup of the test program that it was copied from,
        // and keeps it from returning into the test.
        _exit(0);
    }

    int Count(const CloudDocument& document) { return cloud::DocumentFile(path).Read(document)["n"].ToInt(); }

    const std::filesystem::path path = scratch.path / "shared.db";
    const CloudDocument left{{"counts", "left"}}, right{{"counts", "right"}};
};

TEST_F(CloudFile, ProcessesLoseNoWriteAndAKillTearsNoBatch) {
    // Eight writers of 1000 commits each make 8000. An increment that overwrote another's would
    // leave the sum lower.
    for (int i = 0; i < 8; ++i) StartWriter(1000);
    // Takes in the children one by one until wait returns -1, when none is left.
    while (wait(nullptr) > 0) {
    }
    EXPECT_EQ(Count(left), 8000);

    for (int round = 0; round < 12; ++round) {
        // This writer has far more commits than it can finish, so the kill finds it at work. The
        // delay grows from 0 to about 41 ms over the rounds, to strike at different moments.
        const pid_t writer = StartWriter(INT_MAX);
        std::this_thread::sleep_for(std::chrono::microseconds(3700 * round));
        kill(writer, SIGKILL);
        // Waits until the killed process is really gone, so that it can't write between the two
        // counts.
        waitpid(writer, nullptr, 0);
        // Each batch adds 1 to both documents, so a batch written in part would leave them
        // unequal. How far they got doesn't matter.
        ASSERT_EQ(Count(left), Count(right));
    }
}

TEST_F(CloudFile, ARowThatIsNoSoundDocumentIsPassedOverAndBlocksNothingElse) {
    const CloudCollection users = CloudDatabase::Get().Collection("users");
    // A sound body, so the rows that use it are at fault just in their id, their date or the way
    // they are stored.
    const std::string map = cloud::Encode({{"level", 5}});
    Await(users.Document("good").Set({{"level", 3}}));
    const std::pair<PlantedRow, const char*> damaged[] = {
        {{"bytes", map, {}, true}, "not a text"},
        {{"list", std::string("\x91\x01")}, "not a map"},
        {{"deep", NestedDocument(50'000)}, "deeper than 20"},
        {{"junk", "{\"level\": 5}"}, "cannot be read"},
        {{"huge", "\x81\xa1x\xdb\x00\x20\x00\x00"s + std::string(2 << 20, 'x')}, "larger than 1 MiB"},
        {{"dated", map, "soon"}, "not a whole number"},
        {{"a/b", map}, "not a valid one"},
        {{"", map}, "not a valid one"},
        {{int64_t{7}, map}, "not a valid one"},
    };
    std::vector<std::string> heard;
    // Before any query makes an index, which would need the cloud's own functions to plant a row.
    users.Listen(Forever(), [&](const std::vector<CloudChange>& changes) {
        for (const CloudChange& change : changes) heard.push_back(change.snapshot.Id());
    });
    // Lets the listener hear its first answer, with good in it, before the first row is planted.
    Run(0.1f);
    for (const auto& [row, error] : damaged) {
        PlantRow(scratch.path / "cloud.db", "users", row);
        Run(0.1f);
        // Each row has to be reported, with its own error, while the listener goes on.
        ExpectError(error);
    }

    // Level 5 in the sound bodies would pass the first three queries, so their rows would show up
    // if they weren't passed over.
    for (const CloudQuery& query : {CloudQuery(users), users.OrderByDescending("level"),
             users.WhereGreaterThan("level", 0).Limit(5), users.WhereEqualTo("level", 3)}) {
        std::vector<std::string> ids;
        for (const CloudSnapshot& found : Await(query.Get())) ids.push_back(found.Id());
        EXPECT_THAT(ids, ElementsAre("good"));
    }
    EXPECT_THAT(heard, ElementsAre("good"));
    // Just the rows whose ids a document may have can be asked for one by one; the last three of
    // the table can't.
    for (const char* id : {"bytes", "list", "deep", "junk", "huge", "dated"})
        EXPECT_FALSE(Await(users.Document(id).Get()).exists) << id;

    // A write mends a damaged document, and a transaction takes it for absent.
    Await(users.Document("deep").Merge({{"level", 4}}));
    Await(CloudDatabase::Get().RunTransaction(users.Document("list"), [](const CloudSnapshot& now, CloudBatch& batch) {
        // Writes 2 if the damaged document is taken for absent and -1 if not, so the value read at
        // the end tells which it was.
        batch.Set(now.document, {{"level", now.exists ? -1 : 2}});
    }));
    Run(0.1f);
    EXPECT_THAT(heard, ElementsAre("good", "deep", "list"));
    EXPECT_EQ(Await(users.Document("list").Get())["level"].ToInt(), 2);
}

/// Holds the write lock of a cloud file as another program could, until it lets go.
class LockHolder {
public:
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write.
    explicit LockHolder(const std::filesystem::path& file) : file_(file) { file_.Run("BEGIN IMMEDIATE"); }
    ~LockHolder() { LetGo(); }
    void LetGo() {
        // The flag lets the COMMIT run once, though a test may let go and the destructor then
        // calls this again. A second one would find no transaction open.
        if (std::exchange(holding_, false)) file_.Run("COMMIT");
    }

private:
    Sqlite file_;
    bool holding_ = true;
};

TEST_F(CloudFile, NoFrameWaitsForAnotherProgramThatHoldsTheFile) {
    const CloudDocument save = CloudDatabase::Get().Collection("saves").Document("anna");
    // Waited for, so that the file exists and holds 1 before another connection locks it.
    Await(save.Set({{"coins", 1}}));
    LockHolder holder(scratch.path / "cloud.db");
    const Task<> write = save.Set({{"coins", 2}});
    const Task<CloudSnapshot> read = save.Get();
    // The lock is held until the test lets go. A frame sleeps for it a step or two of 2 ms and puts the calls off to
    // the next; one that waited for it would sleep thousands of times.
    for (int frame = 0; frame < 30; ++frame) {
        const long waits = WaitsHere();
        Run();
        ASSERT_LT(WaitsHere() - waits, 20) << frame;
    }
    // The read is held up as well, since it was called after the write and must see what that
    // wrote.
    EXPECT_FALSE(write.IsDone() || read.IsDone());

    // Once it lets go, the calls complete in their order.
    holder.LetGo();
    // 2 and not 1 shows that the write went first. It is therefore done once the read is, and
    // needs no wait of its own.
    EXPECT_EQ(Await(read)["coins"].ToInt(), 2);
    EXPECT_TRUE(write.Succeeded());
}

TEST_F(CloudFile, TheEndWaitsBrieflyForAnotherProgramAndKeepsTheWriteIfItLetsGo) {
    const auto saved = [this] {
        return cloud::DocumentFile(path).Read(CloudDocument({"saves", "anna"}))["coins"].ToInt();
    };
    for (const bool virtualClock : {true, false}) {
        SCOPED_TRACE(virtualClock ? "under a virtual clock" : "on a thread");
        std::optional<Clock> realClock;
        if (!virtualClock) realClock.emplace();
        // Its waits, on whichever thread works the file: 2 s in steps of 2 ms is some 1,000 of them, where a
        // statement's own patience of 20 s would be 10,000.
        const auto Quit = [&](int coins) {
            const long waits = WaitsOfTheProcess();
            {
                // The write isn't waited for, so it is still open when the cloud is destroyed at
                // the end of this block. The waiting happens in that destructor, which is why the
                // count is taken after it.
                LocalCloudDatabase cloud(path);
                cloud.Collection("saves").Document("anna").Set({{"coins", coins}});
            }
            return WaitsOfTheProcess() - waits;
        };

        // Within the wait the write lands.
        LockHolder holder(path);
        std::jthread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            holder.LetGo();
        });
        // The lock goes after 300 ms, well within the 2 s, so the write of 5 still lands.
        EXPECT_LT(Quit(5), 2'000);
        EXPECT_EQ(saved(), 5);
        letGo.join();

        // Past it the game still quits, and says what was given up.
        LockHolder forever(path);
        // Nobody lets go this time, so the full wait of some 1,000 steps is spent, still under the
        // bound. The 6 is lost, and the file keeps 5.
        EXPECT_LT(Quit(6), 2'000);
        ExpectError("given up at the end");
        forever.LetGo();
        EXPECT_EQ(saved(), 5);
    }
}

TEST_F(CloudFile, ADamagedFileFailsCallsAndIsLeftAlone) {
    const std::string junk(5000, 'x');
    // The stream is a temporary that closes at the end of this statement, so the junk is on disk
    // before the cloud opens the file.
    std::ofstream(scratch.path / "cloud.db") << junk;
    EXPECT_THAT(ErrorOf(CloudDatabase::Get().Connect()), HasSubstr("not a database"));
    // The size is unchanged, so the damaged file was neither emptied nor replaced by a new
    // database.
    EXPECT_EQ(std::filesystem::file_size(scratch.path / "cloud.db"), junk.size());
}

}  // namespace
}  // namespace dm
