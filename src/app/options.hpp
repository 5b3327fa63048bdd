#pragma once

#include <filesystem>

#include "base/math.hpp"
#include "services/cloud/server_address.hpp"
#include "services/device/device.hpp"

namespace CLI {
class App;
}

namespace dm {

/// What the game and the driver both take on the command line.
struct Options {
    /// `parser` may hold options of the caller's own. Prints the help or one line about a bad option, and exits.
    static Options Parse(CLI::App& parser, int argc, char** argv);

    DeviceOptions device;
    CloudPlace cloud;
    Vec2 size{540, 960};
    /// Records even the frames in which no change was noted, and logs an error where one changed.
    bool checksStillFrames = false;
};

}  // namespace dm
