#pragma once

/// State that a namespace keeps for one run of the game, such as a cache of the cloud's records, outlives the objects
/// of that run. Each place that keeps some registers how to put it back as a new run finds it; the engine does that
/// as it ends, so a second run in the same process, as the driver's or a test's, starts from nothing.
namespace dm::RunEnd {

/// At namespace scope: `const bool forgets = RunEnd::Forget([] { cache.clear(); });`.
bool Forget(void (*forget)());
/// Puts back every registered state, in the order of registration.
void Now();

}  // namespace dm::RunEnd
