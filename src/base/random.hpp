#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace dm {

/// Gives the same numbers for a seed on every machine, which the standard distributions do not.
class Generator {
public:
    explicit Generator(uint64_t seed = 1) : state_(seed) {}

    uint64_t Next() {
        uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return mixed ^ mixed >> 31;
    }

    /// From 0 up to 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    bool Chance(float probability) { return Value() < probability; }
    /// Includes `min` and excludes `max`; an empty range gives `min`.
    int Range(int min, int max) {
        return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    template <class Items>
    auto Pick(const Items& items) {
        if (std::empty(items)) throw std::out_of_range("There is nothing to pick from");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }
    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t state_;
};

/// The generator of the run, which the program seeds at its start.
inline Generator& Random() {
    static Generator generator;
    return generator;
}

}  // namespace dm
