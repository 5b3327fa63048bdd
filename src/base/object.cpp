#include "base/object.hpp"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/run_end.hpp"

namespace dm {
namespace {

constexpr uint32_t FirstGeneration = 1;

struct ObjectTable {
    std::vector<uint32_t> generations{FirstGeneration};
    std::vector<uint32_t> freeSlots;
    int lastInstanceId = 0;
};

/// Never destroyed, since static objects retire while the program exits.
ObjectTable& Table() {
    static ObjectTable& table = *new ObjectTable;
    return table;
}

/// Never destroyed at exit, like the table.
Object*& Lasting() {
    static Object* owner = new Object;
    return owner;
}

/// What a run left on it, such as a coroutine waiting on a call that the next run answers, a handler of a task or a
/// subscription, is cancelled rather than run in the next.
const bool forgets = RunEnd::Forget([] { delete std::exchange(Lasting(), new Object); });

}  // namespace

constinit const uint32_t* detail::generations = &FirstGeneration;

void detail::ThrowEmptyRef(const char* where) {
    const std::string_view signature = where;
    throw std::logic_error(fmt::format("Used an empty reference {}", signature.substr(signature.rfind('['))));
}

Object::Object() : instanceId_(++Table().lastInstanceId) {
    ObjectTable& table = Table();
    if (table.freeSlots.empty()) {
        id_.slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(FirstGeneration);
        detail::generations = table.generations.data();
    } else {
        id_.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    id_.generation = table.generations[id_.slot];
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (IsDestroyed()) return;
    ++Table().generations[id_.slot];
    Table().freeSlots.push_back(id_.slot);
}

const Object& Forever() {
    return *Lasting();
}

}  // namespace dm
