#pragma once

#include <stdexcept>
#include <utility>

namespace dm {

/// Base of a system that exists once and is reached from anywhere as `T::Get()`. Whoever constructs it owns it.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Get() {
        if (!current_) throw std::logic_error(__PRETTY_FUNCTION__);
        return static_cast<T&>(*current_);
    }

protected:
    Ambient() : outer_(std::exchange(current_, this)) {}
    ~Ambient() { current_ = outer_; }

private:
    static inline Ambient* current_ = nullptr;
    Ambient* outer_;
};

}  // namespace dm
