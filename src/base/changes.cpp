#include "base/changes.hpp"

#include <algorithm>
#include <vector>

namespace dm::Changes {
namespace {

/// Few, and asked about by every step of every frame: a type is known by the address of its one description, which
/// costs less to compare than its name does to hash.
std::vector<const std::type_info*>& SelfNoting() {
    static std::vector<const std::type_info*> types;
    return types;
}

}  // namespace

bool NotesItsOwn(const std::type_info& type) {
    SelfNoting().push_back(&type);
    return true;
}

bool IsNotedByItself(const std::type_info& type) {
    return std::ranges::find(SelfNoting(), &type) != SelfNoting().end();
}

}  // namespace dm::Changes
