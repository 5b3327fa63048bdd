#pragma once

#include <cstdint>
#include <typeinfo>

/// What the game shows can change only when some code runs that may change it: a setter, a tween, a routine, a
/// callback, an input, a component's step. Each of them notes it here, and a frame in which nothing was noted is not
/// drawn again. Main thread only.
namespace dm::Changes {

namespace detail {
inline uint64_t noted = 0;
}

inline void Note() {
    ++detail::noted;
}
/// Goes up with every `Note`.
inline uint64_t Count() {
    return detail::noted;
}

/// The per-frame steps of components of type `type` note their own changes, so that running them is not counted as
/// one. Returns true, for use in a static initialiser.
bool NotesItsOwn(const std::type_info& type);
bool IsNotedByItself(const std::type_info& type);

}  // namespace dm::Changes
