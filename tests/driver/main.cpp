/*
 * Answers requests from standard input, one a line, until the input ends or the driver has quit.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/driver.hpp"

int main(int argc, char** argv) {
    using namespace dm;
    uint64_t seed = 1;
    std::string now = "2026-03-02T10:00:00Z";
    CLI::App parser("Plays Dunmarrow by JSON requests, one a line", "dunmarrow-driver");
    parser.add_option("--seed", seed, "Of the game's generator")->capture_default_str();
    parser.add_option("--now", now, "Where the clocks start")
        ->capture_default_str()
        ->check([](const std::string& text) { return DateTime::Parse(text) ? "" : "is not a date and time"; });

    const bool ran = Attempt("", [&] {
        const Options options = Options::Parse(parser, argc, argv);
        // The result of Parse is dereferenced untested, which relies on the check of --now above.
        driver::Driver driver(options, seed, *DateTime::Parse(now));
        // HasQuit is tested first, so that no further line is awaited after a quit; endl flushes
        // each reply.
        for (std::string request; !driver.HasQuit() && std::getline(std::cin, request);)
            std::cout << driver.Answer(request) << std::endl;
    });
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
