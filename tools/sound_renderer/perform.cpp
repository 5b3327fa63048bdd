/*
 * Plays a score into a stereo signal. FluidSynth renders the sampled parts first, driven by a
 * sorted list of note starts and ends, each sent once the sound up to its frame has been written.
 * The synthetic parts are then computed sample by sample and added on top. Each performance has
 * its own synthesiser, and the signal is the only thing that the two ways of playing share.
 */
#include "sound_renderer/perform.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>

#include <fluidsynth.h>

namespace dm::sound {
namespace {

using std::numbers::pi;

/// Plays the sampled parts, each on the channel of its index.
class Band {
public:
    Band(const Score& score, const baking::Path& soundFont) {
        // FluidSynth sets up its global tables and its file loaders without a lock.
        static std::mutex setUp;
        const std::scoped_lock lock(setUp);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", SampleRate);
        // Loads just the samples of the presets that get selected, not those of the whole font.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.gain", 1);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.5);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = fluid_synth_sfload(synth_.get(), soundFont.c_str(), false);
        if (font == FLUID_FAILED) throw std::runtime_error("Cannot read " + soundFont.string());
        // Synthetic parts keep their index too, so their channels stay unused. FluidSynth has 16
        // channels by default, and seating a sampled part past those fails.
        for (int channel = 0; channel < std::ssize(score.parts); ++channel) {
            if (score.parts[channel].instrument.voice == Voice::Sampled)
                Seat(score.parts[channel], channel, font, score.room);
        }
    }

    void PlayInto(Signal& signal) {
        std::ranges::sort(cues_);
        size_t done = 0;
        const auto playUntil = [&](size_t frame) {
            // Cues past the end are held to the end, since a note may ring on longer than the
            // signal. Cues of the same frame have nothing to render between them.
            frame = std::min(frame, signal.size());
            if (frame == done) return;
            float* out = signal[done].data();
            // Left and right alternate in memory: they start at floats 0 and 1 and each moves on
            // by 2.
            fluid_synth_write_float(synth_.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
            done = frame;
        };
        for (const Cue& cue : cues_) {
            playUntil(cue.frame);
            fluid_synth_noteon(synth_.get(), cue.channel, cue.key, cue.velocity);
        }
        playUntil(signal.size());
    }

private:
    /// Velocity 0 ends a note, and sorts before a note that starts in the same frame.
    struct Cue {
        // The order of the fields is the order of comparison, so the frame has to come first and
        // the velocity second.
        size_t frame;
        int velocity, channel, key;
        auto operator<=>(const Cue&) const = default;
    };

    void Seat(const Part& part, int channel, int font, double room) {
        constexpr int Volume = 7, Pan = 10, Reverb = 91;
        const Instrument& instrument = part.instrument;
        if (fluid_synth_program_select(synth_.get(), channel, font, instrument.bank, instrument.program) != FLUID_OK)
            throw std::runtime_error("Cannot seat the " + std::string(instrument.name));
        // Controllers run from 0 to 127. A pan of -1 to 1 is first brought to 0 to 1, so the
        // middle gives 63.5, rounded to 64; a volume of 0.8 gives 102.
        for (const auto [control, value] : {std::pair{Volume, part.volume}, {Pan, (part.pan + 1) / 2}, {Reverb, room}})
            fluid_synth_cc(synth_.get(), channel, control, static_cast<int>(std::lround(127 * value)));
        for (const Note& note : part.notes) {
            // A sampled note stays on its first key; `endKey` counts for the synthetic voices
            // alone.
            cues_.push_back({FramesIn(note.start), note.velocity, channel, note.key});
            // A little early, so that rounding cannot let it end the next note of the same key.
            cues_.push_back({FramesIn(note.start + note.length - 0.002), 0, channel, note.key});
        }
    }

    // Declared before the synthesiser, and so destroyed after it, because the synthesiser uses the
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    std::vector<Cue> cues_;
};

/// The synthetic voices give one sample a call, from the pitch in radians a sample and the progress of the note.
struct Bubble {
    double phase = 0, age = 0;

    double operator()(double pitch, double progress) {
        constexpr double AttackFrames = 0.003 * SampleRate;
        // Adding up the phase, rather than working it out from the time, keeps the wave unbroken
        // while the pitch glides.
        phase += pitch;
        // Rises in a straight line over 3 ms, which avoids a click, and falls with the square of
        // what is left: a quarter at half the note.
        const double envelope = std::min(++age / AttackFrames, 1.0) * (1 - progress) * (1 - progress);
        return 0.75 * envelope * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    }
};

struct Air {
    // Starts from the same seed for each note, so a score renders the same each time.
    std::minstd_rand noise;
    double low = 0, band = 0, soft = 0;

    double operator()(double pitch, double progress) {
        constexpr double Damping = 0.5;
        const double white = 2.0 * noise() / noise.max() - 1;
        // A resonant filter tuned to the pitch: `low` and `band` feed each other, and `soft`
        // smooths the band once more. All three carry over from sample to sample.
        low += pitch * band;
        band += pitch * (white - low - Damping * band);
        soft += pitch * (band - soft);
        // The power moves the top of the swell forward, to about 37% of the note.
        const double swell = std::sin(pi * std::pow(progress, 0.7));
        // A higher pitch lets a wider band of noise through; dividing by the root evens out the
        // level.
        return 0.55 * swell * swell * soft / std::sqrt(pitch);
    }
};

template <class Generator>
void Synthesise(const Part& part, Signal& signal) {
    // The angle runs from 0 at the left to a quarter turn at the right. The squares of cosine and
    // sine add up to 1, so the power stays the same wherever the part sits.
    const double angle = (part.pan + 1) * pi / 4;
    for (const Note& note : part.notes) {
        Generator generator;
        // Volume 0.8 at velocity 80 gives 0.504, squared about 0.25.
        const double level = std::pow(part.volume * note.velocity / 127, 2);
        const size_t first = FramesIn(note.start), count = FramesIn(note.length);
        for (size_t i = 0; i < count && first + i < signal.size(); ++i) {
            const double progress = static_cast<double>(i) / count;
            // The glide is even in semitones, not in hertz: from key 69 to 81, the middle is key
            // 75, about 622 Hz.
            const double hertz = 440 * std::exp2((std::lerp(note.key, note.endKey, progress) - 69) / 12);
            const double sample = level * generator(2 * pi * hertz / SampleRate, progress);
            signal[first + i][0] += sample * std::cos(angle);
            signal[first + i][1] += sample * std::sin(angle);
        }
    }
}

}  // namespace

Signal Perform(const Score& score, double seconds, const baking::Path& soundFont) {
    Signal signal(FramesIn(seconds));
    // This has to come first: FluidSynth overwrites the frames, while the synthetic voices add to
    // them.
    Band(score, soundFont).PlayInto(signal);
    for (const Part& part : score.parts) {
        if (part.instrument.voice == Voice::Bubble) Synthesise<Bubble>(part, signal);
        if (part.instrument.voice == Voice::Air) Synthesise<Air>(part, signal);
    }
    return signal;
}

}  // namespace dm::sound
