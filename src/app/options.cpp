/*
 * Turns the command line into Options. Parse registers its options on the caller's parser, runs
 * it, and only then works out the values that depend on others, such as the cloud file beside the
 * data folder. A bad option ends the program there, through the parser's own exit, so a caller
 * gets back only complete options.
 */
#include "app/options.hpp"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm {
namespace {

namespace fs = std::filesystem;

constexpr int SmallestSide = 120, LargestSide = 4096;

fs::path DefaultDataDir() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME the path starts at the working
    // directory.
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "dunmarrow/device";
}

Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, "x");
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    // A side that is no number became 0 and fails the lower bound. The count is checked as well,
    // because "540" alone is both front and back.
    if (sides.size() == 2 && std::min(width, height) >= SmallestSide && std::max(width, height) <= LargestSide)
        return {width, height};
    // Thrown while the parser runs, this is a ParseError and reaches the catch in Parse.
    throw CLI::ValidationError(
        "--size", fmt::format("takes WIDTHxHEIGHT, each from {} to {}", SmallestSide, LargestSide));
}

}  // namespace

Options Options::Parse(CLI::App& parser, int argc, char** argv) {
    const std::map<std::string, Platform> platforms = {
        {"android", Platform::Android}, {"ios", Platform::iOS}, {"editor", Platform::Editor}};
    Options options;
    std::string dataDir = DefaultDataDir(), cloud, platform = "android";

    parser.add_option("--data-dir", dataDir, "One device: its store, caches and logs")->capture_default_str();
    parser.add_option("--cloud", cloud,
        "The cloud database: a file, or a server's ws://HOST:PORT or wss://HOST:PORT (default: cloud.db beside the "
        "data folder)");
    parser.add_option("--platform", platform, "Which device the game believes it is on")
        ->check(CLI::IsMember(platforms));
    parser.add_flag("--tester", options.device.tester, "Makes the device a tester's");
    parser
        .add_flag("--check-still-frames", options.checksStillFrames,
            "Records every frame, and logs an error where one that nothing was noted to change did")
        ->envname("DUNMARROW_CHECK_STILL_FRAMES");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); },
        "The screen in pixels (default: 540x960)");
    parser.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("error: {}\n", error.what()); });
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here too; exit prints the text and returns the code to end with.
        std::exit(parser.exit(error));
    }

    // The name is in the table: the option is checked against it, and the default is one of its
    // keys.
    options.device.platform = platforms.at(platform);
    // Adding an empty part and taking the parent drops a trailing slash: "/a/b/" and "/a/b" both
    // become "/a/b". Otherwise the parent taken for cloud.db below would be "/a/b" itself instead
    // of "/a".
    options.device.dataDir = (fs::absolute(dataDir) / "").lexically_normal().parent_path();
    if (cloud.starts_with("ws://") || cloud.starts_with("wss://")) {
        const std::optional<cloud::ServerAddress> server = cloud::ServerAddress::Parse(cloud);
        if (!server) std::exit(parser.exit(CLI::ValidationError("--cloud", "takes ws://HOST:PORT or wss://HOST:PORT")));
        options.cloud = *server;
    } else {
        options.cloud = cloud.empty() ? options.device.dataDir.parent_path() / "cloud.db" : fs::absolute(cloud);
    }
    return options;
}

}  // namespace dm
