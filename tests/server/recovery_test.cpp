#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "server/cloud_fixture.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;
using Code = wire::Failure::Code;

/// `dunmarrow-cloud` from beside this program, serving a folder on a free port of loopback.
class CloudProcess {
public:
    explicit CloudProcess(const std::filesystem::path& data) {
        const std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dunmarrow-cloud").string();
        const std::string folder = data.string();
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("No pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipe[1], 1);
            close(pipe[0]);
            execl(program.c_str(), program.c_str(), "--data", folder.c_str(), "--listen", "127.0.0.1:0", nullptr);
            _exit(127);
        }
        close(pipe[1]);
        output_ = fdopen(pipe[0], "r");
        char line[256] = {};
        if (!fgets(line, sizeof line, output_)) throw std::runtime_error("The server stopped before it listened");
        const std::string said(line);
        EXPECT_THAT(said, testing::StartsWith("listening on 127.0.0.1:"));
        port_ = static_cast<uint16_t>(std::stoi(said.substr(said.rfind(':') + 1)));
    }
    CloudProcess(const CloudProcess&) = delete;
    ~CloudProcess() {
        if (pid_ > 0) Stop(SIGTERM);
        if (output_) fclose(output_);
    }

    uint16_t Port() const { return port_; }
    /// The exit status.
    int Stop(int signal) {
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
        after = ben.NextPush()->after;
        for (int win = 0; win < 20; ++win)
            anna.Expect<wire::Done>(
                wire::Commit{{Set(fmt::format("Wins/w{}", win), fmt::format(R"({{"level":{}}})", win))}});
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

TEST(Recovery, TheOperatorWritesBesideARunningServer) {
    LeftOver scratch;
    CloudProcess server(scratch.folder.path);
    TestGame game(server.Port());
    game.SignInGuest("the device secret of anna");
    game.Expect<wire::Done>(wire::Listen{1, Query("RemoteConfig")});
    EXPECT_TRUE(game.NextPush()->changes.empty());

    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dunmarrow-cloud").string();
    const std::string command = program + " --data " + scratch.folder.path.string() +
                                R"( put RemoteConfig/Values '{"coins_per_win":10}' > /dev/null 2>&1)";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::optional<wire::Push> push = game.NextPush();
    ASSERT_TRUE(push);
    ASSERT_EQ(push->changes.size(), 1u);
    EXPECT_EQ(push->changes[0].snapshot["coins_per_win"], CloudValue(10));
    // The server still has its database.
    game.Expect<wire::Done>(wire::Commit{{Set("Wins/w", R"({"level":1})")}});
}

using DatabaseRestart = CloudTest;

TEST_F(DatabaseRestart, WritesFailClearlyWhileItIsDownAndGoOnAfter) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben");
    ben->Expect<wire::Done>(wire::Listen{1, Query("Wins")});
    ben->NextPush();
    anna->Expect<wire::Done>(wire::Commit{{Set("Wins/before", R"({"level":1})")}});
    EXPECT_TRUE(ben->NextPush());

    cluster_->Stop();
    EXPECT_EQ(anna->Refused(wire::Commit{{Set("Wins/during", R"({"level":2})")}}).code, Code::Unavailable);
    cluster_->Start();
    anna->Expect<wire::Done>(wire::Commit{{Set("Wins/after", R"({"level":3})")}});

    const std::optional<wire::Push> push = ben->NextPush(std::chrono::seconds(10));
    ASSERT_TRUE(push);
    ASSERT_EQ(push->changes.size(), 1u);
    EXPECT_EQ(push->changes[0].snapshot.Id(), "after");
    const auto found = anna->Expect<wire::Snapshots>(wire::Find{Query("Wins")});
    EXPECT_EQ(found.snapshots.size(), 2u);
}

}  // namespace
}  // namespace dm::server
