#include "base/run_end.hpp"

#include <vector>

namespace dm::RunEnd {
namespace {

/// Built at its first use, whatever the order in which the files' statics are made.
std::vector<void (*)()>& Forgets() {
    static std::vector<void (*)()> forgets;
    return forgets;
}

}  // namespace

bool Forget(void (*forget)()) {
    Forgets().push_back(forget);
    return true;
}

void Now() {
    for (void (*forget)() : Forgets()) forget();
}

}  // namespace dm::RunEnd
