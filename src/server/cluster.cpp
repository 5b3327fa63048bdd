#include "server/cluster.hpp"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/log.hpp"

namespace dm::server {
namespace {

namespace fs = std::filesystem;

/// The unprivileged user that runs the cluster for a root process; none for another.
const passwd* Runner() {
    if (geteuid() != 0) return nullptr;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("Running as root, the cluster needs the user \"nobody\" to run as");
    return nobody;
}

fs::path Program(const std::string& name) {
    if (const char* folder = std::getenv("DUNMARROW_POSTGRES_BIN")) return fs::path(folder) / name;
    for (const char* folder : {"/usr/lib/postgresql/15/bin", "/usr/lib/postgresql/16/bin", "/usr/local/pgsql/bin"}) {
        if (fs::exists(fs::path(folder) / name)) return fs::path(folder) / name;
    }
    return name;
}

/// A value in single quotes, as both libpq's connection strings and PostgreSQL's settings read it.
std::string Quoted(const std::string& value) {
    std::string quoted = "'";
    for (const char c : value) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

/// The server's option that puts its socket in `folder`, as pg_ctl hands it on, through the shell. The folder is
/// given at each start, rather than kept in the cluster's settings, so that a folder moved or copied elsewhere reaches
/// its database there; this outranks the setting that clusters made earlier keep.
std::string SocketOption(const fs::path& folder) {
    // In double quotes, a list's entry may hold a comma; then in single quotes for the shell.
    std::string entry = "\"";
    for (const char c : folder.string()) entry += c == '"' ? std::string("\"\"") : std::string(1, c);
    entry += '"';
    std::string quoted = "-c 'unix_socket_directories=";
    for (const char c : entry) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string TailOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

}  // namespace

EmbeddedCluster::EmbeddedCluster(const fs::path& folder, bool syncWhenMade)
    : folder_(fs::absolute(folder)), data_(folder_ / "postgres"), log_(folder_ / "postgres.log") {
    // The socket lies in the cluster's folder, whose path a socket's name must fit beside.
    if ((data_ / ".s.PGSQL.5432").string().size() >= 100)
        throw std::runtime_error("The data folder's path is too long for the database's socket: " + folder_.string());
    url_ = "host=" + Quoted(data_.string()) + " port=5432 dbname=postgres user=dunmarrow";
    fs::create_directories(folder_);
    const passwd* runner = Runner();
    if (runner) {
        // Only the search bit for others, so that the runner reaches its own folder inside.
        fs::permissions(folder_, fs::perms::others_exec, fs::perm_options::add);
        for (fs::path above = folder_.parent_path(); above != above.parent_path(); above = above.parent_path()) {
            if ((fs::status(above).permissions() & fs::perms::others_exec) == fs::perms::none)
                throw std::runtime_error("The database runs as \"nobody\", who cannot reach " + folder_.string() +
                                         ": let others search " + above.string() +
                                         " (chmod o+x), or use another folder");
        }
    }
    if (!fs::exists(data_ / "PG_VERSION")) {
        fs::create_directories(data_);
        fs::permissions(data_, fs::perms::owner_all, fs::perm_options::replace);
        if (runner && chown(data_.c_str(), runner->pw_uid, runner->pw_gid) != 0)
            throw std::runtime_error("Cannot hand the database's folder to \"nobody\": " + data_.string());
        LogInfo("Making a database cluster in {}", data_.string());
        std::vector<std::string> arguments{
            "-D", data_.string(), "-U", "dunmarrow", "--auth=trust", "-E", "UTF8", "--locale=C.UTF-8"};
        if (!syncWhenMade) arguments.push_back("--no-sync");
        if (!Run(Program("initdb"), arguments))
            throw std::runtime_error("initdb failed; the end of " + log_.string() + ":\n" + TailOf(log_));
        std::ofstream conf(data_ / "postgresql.conf", std::ios::app);
        conf << "\nlisten_addresses = ''\nunix_socket_permissions = 0700\nmax_connections = 300\n";
    }
    Start();
}

EmbeddedCluster::~EmbeddedCluster() {
    try {
        Stop();
    } catch (const std::exception& failure) {
        LogError("The database cluster did not stop: {}", failure.what());
    }
}

void EmbeddedCluster::Start() {
    if (Run(Program("pg_ctl"), {"-D", data_.string(), "status"})) {
        LogInfo("Taking over the database cluster that is running in {}", data_.string());
        wasRunning_ = true;
    } else if (!Run(Program("pg_ctl"),
                   {"-D", data_.string(), "-l", log_.string(), "-o", SocketOption(data_), "-w", "-t", "60", "start"})) {
        throw std::runtime_error(
            "The database cluster did not start; the end of " + log_.string() + ":\n" + TailOf(log_));
    }
    running_ = true;
}

void EmbeddedCluster::Stop() {
    if (std::exchange(running_, false) &&
        !Run(Program("pg_ctl"), {"-D", data_.string(), "-m", "fast", "-w", "-t", "60", "stop"}))
        throw std::runtime_error(
            "The database cluster did not stop; the end of " + log_.string() + ":\n" + TailOf(log_));
}

bool EmbeddedCluster::Run(const fs::path& program, const std::vector<std::string>& arguments) {
    const passwd* runner = Runner();
    const int output = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (output < 0) throw std::runtime_error("Cannot write " + log_.string());
    if (runner && fchown(output, runner->pw_uid, runner->pw_gid) != 0)
        throw std::runtime_error("Cannot hand the database's log to \"nobody\": " + log_.string());
    const std::string path = program.string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start " + path);
    if (child == 0) {
        dup2(output, 1);
        dup2(output, 2);
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        if (runner && (setgroups(0, nullptr) != 0 || setgid(runner->pw_gid) != 0 || setuid(runner->pw_uid) != 0))
            _exit(127);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(output);
    int code = 0;
    while (waitpid(child, &code, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(code) && WEXITSTATUS(code) == 0;
}

}  // namespace dm::server
