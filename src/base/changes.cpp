#include "base/changes.hpp"

#include <unordered_set>

namespace dm::Changes {
namespace {

std::unordered_set<std::type_index>& SelfNoting() {
    static std::unordered_set<std::type_index> types;
    return types;
}

}  // namespace

bool NotesItsOwn(std::type_index type) {
    SelfNoting().insert(type);
    return true;
}

bool IsNotedByItself(std::type_index type) {
    return SelfNoting().contains(type);
}

}  // namespace dm::Changes
