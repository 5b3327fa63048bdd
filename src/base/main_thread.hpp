#pragma once

#include "base/action.hpp"

/// The road by which work comes back to the frame loop.
namespace dm::MainThread {

/// Runs `action` at the start of the next frame, in the order posted. Safe on any thread.
void Post(Action action);
/// Runs what had been posted before this call; an exception is logged and the rest go on.
void Drain();
/// Forgets what was posted.
void Discard();

}  // namespace dm::MainThread
