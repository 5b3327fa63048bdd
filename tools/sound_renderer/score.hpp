#pragma once

#include <string>
#include <vector>

#include "baker/baking.hpp"
#include "sound_renderer/instruments.hpp"

namespace dm::sound {

/// Times are in seconds, keys and velocities in MIDI numbers.
struct Note {
    double start = 0, length = 0;
    int key = 0, endKey = 0, velocity = 0;
};

struct Part {
    Instrument instrument;
    /// From 0 to 1, and from -1 (left) to 1.
    double volume = 0.8, pan = 0;
    std::vector<Note> notes;
};

/// One effect or piece of music. docs/sound.md describes the notation.
struct Score {
    std::string name;
    /// The statements that it was read from.
    std::string source;
    double seconds = 0;
    bool loops = false;
    /// In LUFS.
    double loudness = -20;
    /// How much reverberation, from 0 to 1.
    double room = 0.3;
    std::vector<Part> parts;
};

/// Throws for a mistake, naming the file and the line.
std::vector<Score> ReadScores(const baking::Path& file);

}  // namespace dm::sound
