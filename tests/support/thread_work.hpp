#pragma once

#include <cstddef>

namespace dm {

// Measures of work that, unlike a time, do not grow when the machine is loaded.

/// The bytes that the calling thread has asked the allocator for since it started.
size_t BytesAllocatedHere();

/// How often the calling thread, or any thread of the process, has given up the processor of its own accord since it
/// started: to sleep, or to wait for a lock or for the disk. A thread that sleeps in short steps while it waits for
/// something counts a step each, or fewer on a loaded machine, where each step runs longer.
long WaitsHere();
long WaitsOfTheProcess();

}  // namespace dm
