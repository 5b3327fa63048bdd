/*
 * Runs the server program as a real child process and checks what outlives a kill, a moved folder,
 * a shutdown, a shifted clock or a stopped database. CloudProcess starts the program and waits
 * until it reports its port; TestGame clients then connect to that port and exchange wire
 * messages. State passes from one server to the next through the data folder alone, so a test ends
 * the first process before it starts another there. The operator's tool is the same program run
 * through the shell on that folder. Pushes arrive in order, so a test takes the first push of a
 * listen before it waits for a change.
 */
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "base/clock.hpp"
#include "base/parse.hpp"
#include "server/cloud_fixture.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;
using Code = wire::Failure::Code;
using Kind = CloudWrite::Kind;

/// `dunmarrow-cloud` from beside this program, serving a folder on a free port of loopback.
class CloudProcess {
public:
    // Returns once the server has printed its listening line, so a client can connect straight
    // away. The arguments in `more` go after the standard ones.
    explicit CloudProcess(const std::filesystem::path& data, std::vector<std::string> more = {}) {
        // Port 0 lets the system choose a free port, so tests do not collide; the number chosen is
        // read back from the output below.
        std::vector<std::string> arguments = {Program(), "--data", data.string(), "--listen", "127.0.0.1:0"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        // The pointers lead into the strings of `arguments`, so they are taken after the last
        // insert, which could move the strings. execv needs the closing null.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("No pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // The child's standard output becomes the pipe, which is how its first line reaches
            // the parent.
            dup2(pipe[1], 1);
            close(pipe[0]);
            execv(argv[0], argv.data());
            // Reached when execv fails. _exit skips the exit handlers and the buffered output that
            // the child copied from the test program.
            _exit(127);
        }
        // While the parent held its own write end open, a child that died early would leave fgets
        // waiting instead of giving it an end of file.
        close(pipe[1]);
        output_ = fdopen(pipe[0], "r");
        char line[256] = {};
        if (!fgets(line, sizeof line, output_)) throw std::runtime_error("The server stopped before it listened");
        const std::string said(line);
        EXPECT_THAT(said, testing::StartsWith("listening on 127.0.0.1:"));
        port_ = static_cast<uint16_t>(std::stoi(said.substr(said.rfind(':') + 1)));
    }
    // A copy would signal the same process and close the same stream a second time.
    CloudProcess(const CloudProcess&) = delete;
    ~CloudProcess() {
        if (pid_ > 0) Stop(SIGTERM);
        if (output_) fclose(output_);
    }

    static std::string Program() {
        // On Linux this link names the running test program, so the server is found whatever the
        // working directory is.
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dunmarrow-cloud").string();
    }
    uint16_t Port() const { return port_; }
    /// The exit status.
    int Stop(int signal) {
        // Returns the raw status of waitpid, which is 0 for a normal exit with code 0 and not for
        // a death by signal. The exchange sets pid_ to 0, so the destructor does not stop the
        // process again. Call it once at most: kill with 0 would signal the caller's whole process
        // group.
        kill(pid_, signal);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return status;
    }

private:
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    uint16_t port_ = 0;
};

/// Whatever a test leaves running in the folder is stopped with it.
struct LeftOver {
    // The temporary cluster is built on the folder and destroyed in the same statement. This body
    // runs before the member `folder` is destroyed, so the files are still there. An exception
    // must not leave a destructor, hence the catch.
    ~LeftOver() {
        try {
            EmbeddedCluster(folder.path);
        } catch (const std::exception&) {
        }
    }
    ScratchFolder folder;
};

TEST(Recovery, AServerKilledMidPlayAndStartedAgainLosesNoWrite) {
    LeftOver scratch;
    int64_t after = 0;
    {
        CloudProcess server(scratch.folder.path);
        TestGame anna(server.Port()), ben(server.Port());
        anna.SignInGuest("the device secret of anna");
        ben.SignInGuest("the device secret of ben");
        ben.Expect<wire::Done>(wire::Listen{1, Query("Wins")});
        // Taken before the first win is written, so all 20 wins lie after this point when the
        // listen resumes from it.
        after = ben.NextPush()->after;
        for (int win = 0; win < 20; ++win)
            anna.Expect<wire::Done>(
                wire::Commit{{Set(fmt::format("Wins/w{}", win), fmt::format(R"({{"level":{}}})", win))}});
        // SIGKILL cannot be caught, so the server gets no chance to tidy up. Each of the 20
        // commits had been answered with Done by then.
        server.Stop(SIGKILL);
    }
    CloudProcess again(scratch.folder.path);
    TestGame anna(again.Port()), ben(again.Port());
    anna.SignInGuest("the device secret of anna");
    ben.SignInGuest("the device secret of ben");
    EXPECT_EQ(anna.Expect<wire::Snapshots>(wire::Find{Query("Wins")}).snapshots.size(), 20u);
    // The session of before still opens, since the secret is the folder's.
    ben.Expect<wire::Done>(wire::Listen{1, Query("Wins"), after, {}});
    EXPECT_EQ(ben.NextPush()->changes.size(), 20u);
    EXPECT_EQ(again.Stop(SIGTERM), 0);
}

TEST(Recovery, AFolderMovedElsewhereStartsWithItsData) {
    ScratchFolder scratch;
    std::filesystem::permissions(scratch.path, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    // The new path holds a space and an apostrophe, so it also tries the quoting wherever the
    // server passes the path on.
    const std::filesystem::path before = scratch.path / "cloud", after = scratch.path / "moved" / "anna's cloud";
    {
        CloudProcess server(before);
        TestGame anna(server.Port());
        anna.SignInGuest("the device secret of anna");
        anna.Expect<wire::Done>(wire::Commit{{Set("Wins/w", R"({"level":7})")}});
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
    // A folder made by an earlier server also names the socket's folder in the database's own settings.
    std::ofstream(before / "postgres" / "postgresql.conf", std::ios::app)
        << "\nunix_socket_directories = '" << (before / "postgres").string() << "'\n";
    std::filesystem::create_directories(after.parent_path());
    // From here on the path in the appended setting no longer exists, so the start below shows
    // that the server does not depend on it. The parent folder is made first because rename does
    // not create it.
    std::filesystem::rename(before, after);

    CloudProcess again(after);
    TestGame anna(again.Port());
    anna.SignInGuest("the device secret of anna");
    const auto found = anna.Expect<wire::Snapshots>(wire::Read{Document("Wins/w")}).snapshots.at(0);
    EXPECT_EQ(found["level"], CloudValue(7));
    EXPECT_EQ(again.Stop(SIGTERM), 0);
}

// A stop says goodbye to each client, but one that has connected and not yet asked for its handshake has no connection
// to hear it on.
TEST(Recovery, AServerStopsCleanlyWhileAClientIsStillOnItsHandshake) {
    LeftOver scratch;
    CloudProcess server(scratch.folder.path);
    // A bare socket is used because it connects and then sends nothing, which leaves the handshake
    // unasked for.
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // connect can succeed before the server has accepted the client, so this gives it time to do
    // so.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The client is closed after the stop; closed before it, there would be no open handshake left
    // to test.
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    close(client);
}

TEST(Recovery, TheOperatorWritesBesideARunningServer) {
    LeftOver scratch;
    CloudProcess server(scratch.folder.path);
    TestGame game(server.Port());
    game.SignInGuest("the device secret of anna");
    game.Expect<wire::Done>(wire::Listen{1, Query("RemoteConfig")});
    EXPECT_TRUE(game.NextPush()->changes.empty());

    // The single quotes keep the shell from reading the JSON. The tool is a second process on the
    // folder that the server is using.
    const std::string command = CloudProcess::Program() + " --data " + scratch.folder.path.string() +
                                R"( put RemoteConfig/Values '{"coins_per_win":10}' > /dev/null 2>&1)";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The write came from another process, so this push shows that the running server notices
    // changes it did not make.
    const std::optional<wire::Push> push = game.NextPush();
    ASSERT_TRUE(push);
    ASSERT_EQ(push->changes.size(), 1u);
    EXPECT_EQ(push->changes[0].snapshot["coins_per_win"], CloudValue(10));
    // The server still has its database.
    game.Expect<wire::Done>(wire::Commit{{Set("Wins/w", R"({"level":1})")}});
}

/// A time that `ticks` holds, in whole days from the system's present.
double DaysAhead(int64_t ticks) {
    // Rounds to hundredths of a day, which absorbs the time a test takes: a stamp 863,997 seconds
    // ahead is 9.99997 days and comes out as 10.
    return std::round((DateTime{ticks} - Clock().TrueUtcNow()).TotalSeconds() / 86400 * 100) / 100;
}

TEST(TestClock, RunsTheServersStampsAndItsToolsFromAnotherDateOnLoopback) {
    LeftOver scratch;
    // The option takes seconds, so ten days are passed as 864000.
    const std::string tenDays = std::to_string(10 * 86400);
    CloudProcess server(scratch.folder.path, {"--clock-offset", tenDays});
    TestGame game(server.Port());
    game.SignInGuest("the device secret of anna");
    game.Expect<wire::Done>(
        wire::Commit{{{Kind::Set, Document("TestTime/TimeStore"), {{"time", CloudValue::ServerTimestamp()}}}}});
    const auto stamped = game.Expect<wire::Snapshots>(wire::Read{Document("TestTime/TimeStore")}).snapshots.at(0);
    ASSERT_TRUE(stamped["time"].As<DateTime>());
    EXPECT_EQ(DaysAhead(stamped["time"].As<DateTime>()->ticks), 10);

    // The tool is a process with a clock of its own, so it needs the same offset as the server for
    // its stamps to agree.
    const std::string tool =
        CloudProcess::Program() + " --data " + scratch.folder.path.string() + " --clock-offset " + tenDays + " ";
    ASSERT_EQ(std::system((tool + R"(put RemoteConfig/Values '{"coins_per_win":10}' > /dev/null)").c_str()), 0);
    EXPECT_TRUE(game.Expect<wire::Snapshots>(wire::Read{Document("RemoteConfig/Values")}).snapshots.at(0).exists);
    ASSERT_EQ(std::system((tool + "inbox --to Android Hello > /dev/null").c_str()), 0);
    const auto inbox =
        game.Expect<wire::Snapshots>(
                wire::Find{
                    Query("FBLeaderBoard/LeaderBoard/Inbox").WhereArrayContains("sendTo", CloudValue("Android"))})
            .snapshots;
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(DaysAhead(inbox[0]["messageSendTime"].ToLong()), 10);
    // The message's id is its time in ticks as well. An id that is not a number counts as 0 ticks,
    // which is far from 10 days ahead and fails the check.
    EXPECT_EQ(DaysAhead(ParseLong(inbox[0].Id()).value_or(0)), 10);
}

TEST(TestClock, IsRefusedWithAClearMessageOffLoopbackBeforeAnythingStarts) {
    LeftOver scratch;
    const std::filesystem::path said = scratch.folder.path / "said.txt";
    const std::string command = CloudProcess::Program() + " --data " + scratch.folder.path.string() +
                                " --listen 0.0.0.0:0 --clock-offset 60 2> " + said.string();
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only if the process exited by itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream stream(said);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    EXPECT_THAT(text, testing::HasSubstr("A test clock serves only on loopback, not on 0.0.0.0"));
    // No database folder was made, so the refusal came before the database was set up.
    EXPECT_FALSE(std::filesystem::exists(scratch.folder.path / "postgres"));

    ServerOptions options;
    options.clockOffset = TimeSpan::FromDays(1);
    for (const auto& [host, served] : {std::pair{"127.0.0.1", true}, {"127.8.0.1", true}, {"::1", true},
             {"0.0.0.0", false}, {"::", false}, {"192.168.1.4", false}, {"localhost", false}}) {
        options.host = host;
        if (served)
            EXPECT_NO_THROW(RequireServable(options)) << host;
        else
            EXPECT_THROW(RequireServable(options), std::invalid_argument) << host;
    }
}

// A game reads of a message as many addressees as the operator's tool names at most: one past them would never see it.
TEST(OperatorsTool, RefusesAMessageToMoreAddresseesThanAGameReads) {
    LeftOver scratch;
    const std::filesystem::path said = scratch.folder.path / "said.txt";
    // Names addressees 1 to `addressees` as one comma-separated list, "1,2,3" for 3, and returns
    // the tool's exit code, or -1 if it did not exit by itself. Each call overwrites said.txt.
    const auto post = [&](int addressees) {
        std::string to;
        for (int id = 1; id <= addressees; ++id) to += (id > 1 ? "," : "") + std::to_string(id);
        const std::string command = CloudProcess::Program() + " --data " + scratch.folder.path.string() +
                                    " inbox --to " + to + " Hello > /dev/null 2> " + said.string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Tried before any server has run on the folder, so that the missing postgres folder below
    // proves the refusal came first.
    EXPECT_EQ(post(10'001), 1);
    std::ifstream stream(said);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    EXPECT_THAT(text, testing::HasSubstr("names at most 10000 addressees"));
    EXPECT_FALSE(std::filesystem::exists(scratch.folder.path / "postgres"));

    const CloudProcess server(scratch.folder.path);
    // Exactly at the limit, the message is accepted.
    EXPECT_EQ(post(10'000), 0);
}

using DatabaseRestart = CloudTest;

TEST_F(DatabaseRestart, WritesFailClearlyWhileItIsDownAndGoOnAfter) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben");
    ben->Expect<wire::Done>(wire::Listen{1, Query("Wins")});
    ben->NextPush();
    anna->Expect<wire::Done>(wire::Commit{{Set("Wins/before", R"({"level":1})")}});
    // Taking the push for "before" here leaves the next push to carry what is written after the
    // restart.
    EXPECT_TRUE(ben->NextPush());

    // Stops the database alone; the server and both clients stay connected.
    cluster_->Stop();
    EXPECT_EQ(anna->Refused(wire::Commit{{Set("Wins/during", R"({"level":2})")}}).code, Code::Unavailable);
    cluster_->Start();
    anna->Expect<wire::Done>(wire::Commit{{Set("Wins/after", R"({"level":3})")}});

    // The longer wait leaves time for the server to get back to its database and listen again.
    const std::optional<wire::Push> push = ben->NextPush(std::chrono::seconds(10));
    ASSERT_TRUE(push);
    // One change means that "before" is not sent twice and that the refused "during" is not sent
    // at all.
    ASSERT_EQ(push->changes.size(), 1u);
    EXPECT_EQ(push->changes[0].snapshot.Id(), "after");
    const auto found = anna->Expect<wire::Snapshots>(wire::Find{Query("Wins")});
    // The two are "before" and "after"; a refused write must leave nothing behind.
    EXPECT_EQ(found.snapshots.size(), 2u);
}

}  // namespace
}  // namespace dm::server
