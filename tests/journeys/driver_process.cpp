/*
 * Runs the driver as a child with its standard input and output on two pipes, trading one line at
 * a time. Receive blocks for a reply; Kill and the destructor end in Finish, which closes the
 * requests before it waits.
 */
#include "journeys/driver_process.hpp"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dm {

DriverProcess::DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile) {
    // Writing to a driver that has died then fails with an error instead of ending this whole
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    arguments.insert(
        arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename("dunmarrow-driver"));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int input[2], output[2];
    // Only the copies that dup2 makes stay open in the child. If it inherited input[1] too, it
    // would never see its own input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_CREAT | O_WRONLY | O_APPEND, 0600);
    const int failure = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    close(output[1]);
    if (failure) throw std::runtime_error("Cannot start " + arguments[0]);
    requests_ = fdopen(input[1], "w");
    replies_ = fdopen(output[0], "r");
}

DriverProcess::~DriverProcess() {
    Kill();
}

void DriverProcess::Send(const std::string& line) {
    std::fprintf(requests_, "%s\n", line.c_str());
    std::fflush(requests_);
}

std::string DriverProcess::Receive() {
    std::string line;
    for (int letter; (letter = getc_unlocked(replies_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    return line;
}

int DriverProcess::Finish() {
    if (pid_ == 0) return 0;
    std::fclose(requests_);
    int status = 0;
    // Clearing pid_ here makes a later Finish or Kill do nothing, so the streams are closed once.
    waitpid(std::exchange(pid_, 0), &status, 0);
    std::fclose(replies_);
    return status;
}

void DriverProcess::Kill() {
    if (pid_ != 0) kill(pid_, SIGKILL);
    Finish();
}

}  // namespace dm
