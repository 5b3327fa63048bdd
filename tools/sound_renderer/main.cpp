// Renders the scores to sounds/<name>.wav, and lists what it measured in sounds.txt.

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <sndfile.hh>

#include "sound_renderer/master.hpp"
#include "sound_renderer/perform.hpp"

namespace dm::sound {
namespace {

using baking::Path;

/// Leaves room for a few effects on top of the music.
constexpr double PeakCeiling = -6;
/// Long enough for the last chord of a loop and its echo to die away.
constexpr double RingOutSeconds = 6;
/// The ear judges a short sound by about this much of it.
constexpr double EffectWindowSeconds = 0.2;

// A loop is measured over its whole length, an effect by its loudest 0.2 seconds, so that a long
// quiet tail does not pull the figure down.
double LoudnessOf(const Score& score, const Signal& signal) {
    return Loudness(signal, FramesIn(score.loops ? score.seconds : EffectWindowSeconds));
}

// The order counts: closing or fading the ends changes the level, so both come before measuring,
// and the gain comes last.
Signal Render(const Score& score, const Path& soundFont) {
    Signal signal = Perform(score, score.seconds + (score.loops ? RingOutSeconds : 0), soundFont);
    Soften(signal);
    if (score.loops)
        CloseLoop(signal, FramesIn(score.seconds));
    else
        FadeEnds(signal);
    // The smaller gain wins, so a sound may end up quieter than its score asks, but not above the
    // ceiling. With -20 wanted, -30 measured and a peak of -12, the choice is between 10 and 6 dB,
    // and 6 is taken.
    const double gain = std::min(score.loudness - LoudnessOf(score, signal), PeakCeiling - Peak(signal));
    // Silence measures as minus infinity, which makes the gain infinite.
    if (!std::isfinite(gain)) throw std::runtime_error(score.name + " is silent");
    Amplify(signal, gain);
    return signal;
}

// The key changes with the program, the path of the font and the statements of the score. Blank
// lines and lines that start with # are not in `source`, so editing those keeps the key.
Signal RenderCached(const Score& score, const Path& soundFont, const std::string& rendererVersion) {
    const std::string bytes = baking::Cached(rendererVersion + soundFont.string() + score.source, [&] {
        const Signal signal = Render(score, soundFont);
        return std::string(reinterpret_cast<const char*>(signal.data()), signal.size() * sizeof(Frame));
    });
    Signal signal(bytes.size() / sizeof(Frame));
    bytes.copy(reinterpret_cast<char*>(signal.data()), signal.size() * sizeof(Frame));
    return signal;
}

void WriteWav(const Path& file, const Signal& signal) {
    SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, SampleRate);
    // Both counts are in frames, of two samples each.
    if (wav.writef(signal.front().data(), std::ssize(signal)) != std::ssize(signal))
        throw std::runtime_error("Cannot write " + file.string());
}

std::vector<Score> ReadAll(const std::vector<Path>& files) {
    std::vector<Score> scores;
    std::set<std::string> names;
    for (const Path& file : files) {
        for (Score& score : ReadScores(file)) {
            // The name becomes the file name, so two alike would write to the same file.
            if (!names.insert(score.name).second) throw std::runtime_error("There are two sounds " + score.name);
            scores.push_back(std::move(score));
        }
    }
    return scores;
}

void BakeSounds(const std::vector<Score>& scores, const Path& soundFont, const Path& out) {
    const std::string rendererVersion = baking::Fingerprint(baking::ReadFile("/proc/self/exe"));
    // The old report goes first and the new one is written last, so a run that fails in between
    // leaves none.
    std::filesystem::remove(out / "sounds.txt");
    std::filesystem::remove_all(out / "sounds");
    std::filesystem::create_directories(out / "sounds");
    std::vector<std::string> lines(scores.size());
    // Each call fills its own slot of `lines`, so the report keeps the order of the scores,
    // whichever finishes first.
    baking::InParallel(scores.size(), [&](size_t i) {
        const Score& score = scores[i];
        const Signal signal = RenderCached(score, soundFont, rendererVersion);
        WriteWav(out / "sounds" / (score.name + ".wav"), signal);
        lines[i] = fmt::format("{:34} {:6.2f} s {:6.1f} LUFS, peak {:5.1f} dBFS\n", score.name, score.seconds,
            LoudnessOf(score, signal), Peak(signal));
    });
    std::string report;
    for (const std::string& line : lines) report += line;
    baking::WriteFile(out / "sounds.txt", report);
}

}  // namespace
}  // namespace dm::sound

int main(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("usage: dunmarrow-sound-renderer SOUNDFONT OUT SCORE...");
    dm::sound::BakeSounds(dm::sound::ReadAll({argv + 3, argv + argc}), argv[1], argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
