#include "support/thread_work.hpp"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DM_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DM_SANITIZED_ALLOCATOR 1
#endif

#ifdef DM_SANITIZED_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif

namespace dm {
namespace {

thread_local size_t allocated = 0;

long Waits(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_nvcsw;
}

}  // namespace

size_t BytesAllocatedHere() {
    return allocated;
}

long WaitsHere() {
    return Waits(RUSAGE_THREAD);
}

long WaitsOfTheProcess() {
    return Waits(RUSAGE_SELF);
}

}  // namespace dm

#ifdef DM_SANITIZED_ALLOCATOR
// The sanitizer keeps its own allocator, which must see every allocation and its release, and tells of each.
namespace {

void OnAllocation(const volatile void* /*memory*/, size_t bytes) {
    dm::allocated += bytes;
}
void OnRelease(const volatile void* /*memory*/) {}
[[maybe_unused]] const bool hooked = [] {
    if (__sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0) return true;
    std::fputs("The sanitizer took no allocation hooks, so no allocation would be counted\n", stderr);
    std::abort();
}();

}  // namespace
#else
// The array and the nothrow forms of new come to this one, and the standard delete frees what it returns.
void* operator new(std::size_t bytes) {
    dm::allocated += bytes;
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}
#endif
