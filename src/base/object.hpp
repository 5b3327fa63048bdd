#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace dm {

/// Names one object for the whole run: a slot of the object table and which of its tenants is meant.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can watch, and that can own subscriptions, tweens and tasks. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    /// Positive, and never given to another object.
    int InstanceId() const { return instanceId_; }
    bool IsDestroyed() const { return !id_.IsAlive(); }

protected:
    /// Turns every `Ref` to this object to none, ahead of its destructor.
    void Retire();

private:
    ObjectId id_;
    int instanceId_;
};

/// The owner of what must last as long as the run, such as a static class's subscriptions. A run's end destroys it
/// and makes another, so that it ends all that it owns; hold it only for the call that takes it.
const Object& Forever();

namespace detail {
/// The generation of each slot's present tenant. Slot 0 is never let, so a blank id is never alive.
extern const uint32_t* generations;
[[noreturn]] void ThrowEmptyRef(const char* where);
}  // namespace detail

inline bool ObjectId::IsAlive() const {
    return detail::generations[slot] == generation;
}

/// A handle that does not own, reads as none once its object is destroyed, and throws when used while none.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), id_(object ? IdOf(*object) : ObjectId{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : object_(other.Get()), id_(other.Id()) {}

    /// Null when none.
    T* Get() const { return id_.IsAlive() ? object_ : nullptr; }
    ObjectId Id() const { return id_; }

    explicit operator bool() const { return id_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return object_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    /// `T` is an `Object`, or an interface that an `Object` implements.
    static ObjectId IdOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object&>(object).Id();
        else
            return dynamic_cast<const Object&>(object).Id();
    }

    T* object_ = nullptr;
    ObjectId id_;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace dm
