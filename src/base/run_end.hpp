#pragma once

#include <tuple>

/// State that a namespace keeps for one run of the game, such as a cache of the cloud's records, outlives the objects
/// of that run. Each place that keeps some registers how to put it back as a new run finds it; the engine does that
/// as it ends, so a second run in the same process, as the driver's or a test's, starts from nothing.
namespace dm::RunEnd {

/// At namespace scope: `const bool forgets = RunEnd::Forget([] { cache.clear(); });`.
bool Forget(void (*forget)());
/// Puts back every registered state, in the order of registration.
void Now();

/// At namespace scope, in the file of the code that writes them: `const bool putsBack = RunEnd::PutBack<a, b>();`
/// gives each of the variables back at every run's end the value that it holds as this runs, its first when the
/// variables' headers come before.
template <auto&... state>
bool PutBack() {
    static const std::tuple first{state...};
    return Forget([] { std::tie(state...) = first; });
}

}  // namespace dm::RunEnd
