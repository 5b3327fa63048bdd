/*
 * Forks in the constructor, so that both processes run the same test body, joined by a socket
 * pair. `First` runs its step in the parent and `Second` in the child, while the other process
 * blocks until a byte reports the step done. Both must therefore make the same calls in the same
 * order.
 */
#pragma once

#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/action.hpp"

namespace dm {

/// Splits the test into two processes, which share only the cloud and take turns.
class TwoDevices {
public:
    TwoDevices() {
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
        child_ = fork();
        // The child, where `fork` returned 0, keeps `ends[1]` and closes `ends[0]`; the parent
        // does the reverse.
        line_ = ends[child_ == 0];
        close(ends[child_ != 0]);
    }
    ~TwoDevices() {
        // Failures in the child reach the parent as exit status 1, and `_exit` keeps the child
        // from running the rest of the test program.
        if (child_ == 0) _exit(testing::Test::HasFailure() || std::uncaught_exceptions());
        close(line_);
        int status = -1;
        waitpid(child_, &status, 0);
        EXPECT_EQ(status, 0);
    }

    void First(const Action& step) { Turn(child_ != 0, step); }
    void Second(const Action& step) { Turn(child_ == 0, step); }

private:
    void Turn(bool mine, const Action& step) {
        char done = 0;
        if (mine) step();
        if ((mine ? send(line_, &done, 1, MSG_NOSIGNAL) : recv(line_, &done, 1, 0)) != 1)
            throw std::runtime_error("The other device has gone");
    }

    pid_t child_;
    int line_;
};

}  // namespace dm
