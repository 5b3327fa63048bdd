/*
 * Runs the cloud server as a child process and steers it with options, signals and its own tool.
 * `Tool` builds the options common to every call, and `Start` adds the address and learns the port
 * from the server's first line. `Stop` and `Kill` take the pid out of `pid_`, wait for the process
 * and let `Ended` judge how it went. Logs and settings lie in one folder for each object, which
 * lasts through restarts until the destructor.
 */
#include "support/cloud_server.hpp"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "base/clock.hpp"
#include "base/strings.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm {
namespace {

namespace fs = std::filesystem;

// Goes by the running program's own path, so the working directory does not matter: `/a/tests` and
// `tool` give `/a/tool`.
fs::path Beside(const std::string& program) {
    return fs::read_symlink("/proc/self/exe").replace_filename(program);
}

// Starts a program without waiting for it, so the pid returned has to go to `Wait`. Its output
// goes to the descriptor `output`, or to the log if that is negative; its errors go to the log
// either way.
int Spawn(std::vector<std::string> arguments, int output, const fs::path& log) {
    std::vector<char*> argv;
    // The pointers lead into `arguments`, which is this function's own copy and lives until the
    // program has started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_CREAT | O_WRONLY | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_CREAT | O_WRONLY | O_APPEND, 0600);
    int pid = 0;
    const int failure = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw std::runtime_error("Cannot start " + arguments[0]);
    return pid;
}

// Waits again when a signal interrupts it. The result is the raw status, to be read with
// `WIFEXITED` and its like; 0 means a clean exit with code 0.
int Wait(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// PostgreSQL's control program, as the cluster's own user: PostgreSQL will not run as root.
std::vector<std::string> ClusterControl(std::vector<std::string> arguments) {
    const fs::path program = "/usr/lib/postgresql/15/bin/pg_ctl";
    arguments.insert(arguments.begin(), fs::exists(program) ? program.string() : "pg_ctl");
    // Inserted after the program's name and so in front of it: `runuser -u nobody -- pg_ctl ...`.
    // The `--` leaves the options behind it to `pg_ctl`.
    if (geteuid() == 0) arguments.insert(arguments.begin(), {"runuser", "-u", "nobody", "--"});
    return arguments;
}

// Gives at most the last 3000 bytes. `min` keeps the subtraction from wrapping round for a shorter
// file, and a file that cannot be opened gives an empty text.
std::string Tail(const fs::path& file) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    return text.substr(text.size() - std::min<size_t>(text.size(), 3000));
}

}  // namespace

CloudServer::CloudServer(std::string database) : CloudServer(std::move(database), 0) {}

CloudServer::CloudServer(DateTime start, std::string database)
    : CloudServer(std::move(database), start.UnixSeconds() - Clock().TrueUtcNow().UnixSeconds()) {}

std::unique_ptr<CloudServer> CloudServer::SpeakingWire(int version) {
    // The constructor is private, so `make_unique` could not call it.
    return std::unique_ptr<CloudServer>(new CloudServer({}, 0, version));
}

CloudServer::CloudServer(std::string database, int64_t clockOffsetSeconds, int wireVersion)
    : database_(std::move(database)), clockOffsetSeconds_(clockOffsetSeconds), wireVersion_(wireVersion) {
    // The pid keeps test programs that run at once apart, the counter the servers within one. A
    // folder left under the same name is removed first.
    static int made = 0;
    folder_ =
        fs::temp_directory_path() / ("dunmarrow-cloud-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Start();
}

CloudServer::~CloudServer() {
    Stop();
    // A cluster that a killed server left is stopped by the start that took it over, or here.
    if (database_.empty() && fs::exists(folder_ / "postgres" / "postmaster.pid")) {
        // The file is PostgreSQL's mark of a running cluster. `-w` waits until it is down, so that
        // it no longer writes to the folder when that is removed.
        Wait(Spawn(ClusterControl({"-D", folder_ / "postgres", "-m", "immediate", "-w", "stop"}), -1,
            folder_ / "journey.log"));
    }
    // What the server logged and stored is left to read after a failure.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0)
        fs::remove_all(folder_);
    else
        std::fprintf(stderr, "The cloud server's folder is kept in %s\n", folder_.c_str());
}

std::string CloudServer::OperatorToken() const {
    std::ifstream file(folder_ / "settings.json");
    return nlohmann::json::parse(file).at("operatorToken").get<std::string>();
}

std::string CloudServer::Address() const {
    return "ws://127.0.0.1:" + std::to_string(port_);
}

// The time is taken at the call, so options kept for long would start the game behind the server.
std::vector<std::string> CloudServer::GameOptions() const {
    return {"--cloud", Address(), "--now", Now().ToString("yyyy-MM-ddTHH:mm:ssZ")};
}

DateTime CloudServer::Now() const {
    return Clock().TrueUtcNow() + TimeSpan{clockOffsetSeconds_ * TimeSpan::TicksPerSecond};
}

// `Start` and `Put` both build on this, so the tool works with the same folder, database and clock
// as the server. An option that is not set is left out.
std::vector<std::string> CloudServer::Tool() const {
    std::vector<std::string> arguments = {Beside("dunmarrow-cloud"), "--data", folder_};
    if (!database_.empty()) arguments.insert(arguments.end(), {"--database", database_});
    if (clockOffsetSeconds_ != 0)
        arguments.insert(arguments.end(), {"--clock-offset", std::to_string(clockOffsetSeconds_)});
    if (wireVersion_ != 0) arguments.insert(arguments.end(), {"--wire-version", std::to_string(wireVersion_)});
    return arguments;
}

std::string CloudServer::ClusterUrl() const {
    // A host that is a path makes the client connect through the Unix socket in that folder. The
    // port is only part of the socket's name, so clusters in different folders do not clash.
    return "postgresql:///postgres?host=" + (folder_ / "postgres").string() + "&port=5432&user=dunmarrow";
}

void CloudServer::Start() {
    // Writing to a peer that has gone then returns an error instead of ending the test program.
    // This holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments = Tool();
    // On the first start the port is 0, which lets the system choose a free one; later starts ask
    // for the port learned then.
    arguments.insert(arguments.end(), {"--listen", "127.0.0.1:" + std::to_string(port_), "--workers", "2"});
    int output[2];
    // The flag closes both ends in the child, which keeps only the copy that `Spawn` makes its
    // standard output.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    pid_ = Spawn(arguments, output[1], folder_ / "server.log");
    // With this copy still open, the loop below would wait for ever if the server died without a
    // word, as the pipe would never end.
    close(output[1]);
    FILE* said = fdopen(output[0], "r");
    std::string line;
    // Blocks until the server has written its line, so `Start` returns only once it is listening.
    for (int letter; (letter = getc_unlocked(said)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    std::fclose(said);
    const size_t colon = line.rfind(':');
    if (!line.starts_with("listening on ") || colon == std::string::npos)
        throw std::runtime_error("The cloud server did not start:\n" + Tail(folder_ / "server.log"));
    port_ = std::stoi(line.substr(colon + 1));
}

void CloudServer::Stop() {
    // Taking the pid out makes a second call do nothing, so the destructor can call this after a
    // stop or a kill.
    if (const int pid = std::exchange(pid_, 0); pid != 0) {
        kill(pid, SIGTERM);
        Ended(Wait(pid), false);
    }
}

void CloudServer::MoveClockTo(DateTime now) {
    Stop();
    // Measured after the stop, so the time that took does not put the clock behind `now`.
    clockOffsetSeconds_ = now.UnixSeconds() - Clock().TrueUtcNow().UnixSeconds();
    Start();
}

void CloudServer::Kill() {
    if (const int pid = std::exchange(pid_, 0); pid != 0) {
        kill(pid, SIGKILL);
        Ended(Wait(pid), true);
    }
}

// A stop must end in exit code 0 and a kill in SIGKILL. A process that died earlier keeps its own
// status until it is waited for, so it shows up here. The fault is noted, not thrown, as the
// destructor comes this way too.
void CloudServer::Ended(int status, bool killed) {
    const bool asked =
        killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (asked) return;
    const std::string how = WIFSIGNALED(status) ? "the signal " + std::to_string(WTERMSIG(status))
                                                : "the status " + std::to_string(WEXITSTATUS(status));
    faults_ += "The cloud server ended with " + how + ":\n" + Tail(folder_ / "server.log") + "\n";
}

void CloudServer::RestartCluster() {
    const std::vector<std::string> arguments =
        ClusterControl({"-D", folder_ / "postgres", "-l", folder_ / "postgres.log", "-m", "fast", "-w", "restart"});
    if (const int status = Wait(Spawn(arguments, -1, folder_ / "journey.log")); status != 0)
        throw std::runtime_error("The cluster did not restart:\n" + Tail(folder_ / "journey.log"));
}

void CloudServer::Put(const std::vector<CloudWrite>& writes) const {
    // Each write is a run of the tool that ends before the next begins, so they are stored in
    // order. If one fails, those before it stay.
    for (const CloudWrite& write : writes) {
        if (write.kind != CloudWrite::Kind::Set) throw std::invalid_argument("The operator's tool only replaces");
        std::vector<std::string> arguments = Tool();
        arguments.insert(
            arguments.end(), {"put", Join(write.document.Path(), "/"), cloud::wire::EncodeFields(write.fields)});
        if (const int status = Wait(Spawn(arguments, -1, folder_ / "journey.log")); status != 0)
            throw std::runtime_error("The operator's write failed:\n" + Tail(folder_ / "journey.log"));
    }
}

}  // namespace dm
