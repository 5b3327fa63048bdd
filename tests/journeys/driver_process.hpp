#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dm {

/// A running `dunmarrow-driver`, found beside this program.
class DriverProcess {
public:
    /// Its standard error is appended to `logFile`.
    DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile);
    DriverProcess(const DriverProcess&) = delete;
    ~DriverProcess();

    void Send(const std::string& line);
    /// Empty once the process has gone.
    std::string Receive();
    /// Ends its input, and returns its exit status.
    int Finish();
    void Kill();

private:
    int pid_ = 0;
    FILE *requests_ = nullptr, *replies_ = nullptr;
};

}  // namespace dm
