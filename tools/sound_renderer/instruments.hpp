#pragma once

#include <string_view>

namespace dm::sound {

enum class Voice {
    /// A preset of the sound font.
    Sampled,
    /// A sine that is struck and dies away: pops and drops.
    Bubble,
    /// Noise around the note's pitch that swells and fades: swishes.
    Air,
};

struct Instrument {
    std::string_view name;
    int program = 0, bank = 0;
    Voice voice = Voice::Sampled;
};

inline constexpr int DrumBank = 128;

inline constexpr Instrument Instruments[] = {
    {"electric-piano", 4},
    {"celesta", 8},
    {"glockenspiel", 9},
    {"music-box", 10},
    {"vibraphone", 11},
    {"marimba", 12},
    {"xylophone", 13},
    {"accordion", 21},
    {"guitar", 24},
    {"bass", 32},
    {"pizzicato", 45},
    {"harp", 46},
    {"strings", 48},
    {"horn", 60},
    {"clarinet", 71},
    {"flute", 73},
    {"kalimba", 108},
    {"woodblock", 115},
    {"brushes", 40, DrumBank},
    {.name = "bubble", .voice = Voice::Bubble},
    {.name = "air", .voice = Voice::Air},
};

}  // namespace dm::sound
