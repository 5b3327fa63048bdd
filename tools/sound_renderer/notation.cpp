/*
 * Turns the words of a line of music into timed steps. Repeats and phrases are written out first;
 * then each word loses its marks from the right, velocity before length, until just its tones are
 * left. The beat runs on from step to step, and bar lines add no time but check it. Note names
 * stay text here and become keys in a separate call.
 */
#include "sound_renderer/notation.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace dm::sound {
namespace {

constexpr double BeatsInBar = 4;
constexpr int DefaultVelocity = 80;

Words Expand(std::span<const std::string> words, const Phrases& phrases) {
    Words expanded;
    for (std::string word : words) {
        const std::string times = TakeSuffix(word, '*');
        Words once{word};
        if (word.starts_with('$')) {
            const auto phrase = phrases.find(word.substr(1));
            if (phrase == phrases.end()) throw std::runtime_error("there is no phrase " + word);
            once = phrase->second;
        }
        // "$riff*2" puts in the words of the phrase twice, as they stand: they are not expanded
        // again. A count of 0 drops the word.
        for (int left = times.empty() ? 1 : static_cast<int>(NumberOf(times)); left > 0; --left)
            expanded.insert(expanded.end(), once.begin(), once.end());
    }
    return expanded;
}

Words TonesOf(std::string word) {
    if (word == "-") return {};
    Words tones;
    // The tones come off from the right and go in at the front, so "C4+E4+G4" keeps its order.
    for (std::string tone; !(tone = TakeSuffix(word, '+')).empty();) tones.insert(tones.begin(), tone);
    tones.insert(tones.begin(), word);
    return tones;
}

}  // namespace

std::vector<Step> ReadSteps(std::span<const std::string> words, const Phrases& phrases) {
    std::vector<Step> steps;
    Step next{.beats = 1, .velocity = DefaultVelocity};
    for (std::string word : Expand(words, phrases)) {
        if (word == "|") {
            // The remainder is the distance to the nearest bar, so a beat of 7.9999999, as thirds
            // may add up to, passes for 8.
            if (std::abs(std::remainder(next.beat, BeatsInBar)) < 1e-6) continue;
            throw std::runtime_error("a bar line falls at beat " + std::to_string(next.beat));
        }
        // The velocity is written after the length, as in "C4:1/2@90". Both stay in force for the
        // words that follow until changed.
        if (const auto velocity = TakeSuffix(word, '@'); !velocity.empty())
            next.velocity = static_cast<int>(NumberOf(velocity));
        if (const auto beats = TakeSuffix(word, ':'); !beats.empty()) next.beats = NumberOf(beats);
        next.tones = TonesOf(word);
        steps.push_back(next);
        next.beat += next.beats;
    }
    return steps;
}

int KeyOf(const std::string& note) {
    constexpr std::string_view Scale = "C D EF G A B";
    // The place of a letter in `Scale` is its distance from C in semitones: F is at 5, B at 11. So
    // "Bb5" gives 12 * 6 + 11 - 1 = 82.
    const size_t degree = Scale.find(note[0]);
    if (degree == Scale.npos || note.size() < 2) throw std::runtime_error("'" + note + "' is not a note");
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int octave = static_cast<int>(NumberOf(note.substr(accidental ? 2 : 1)));
    return 12 * (octave + 1) + static_cast<int>(degree) + accidental;
}

double NumberOf(const std::string& text) {
    std::string numerator = text;
    const std::string denominator = TakeSuffix(numerator, '/');
    double value = 0;
    const char* end = numerator.data() + numerator.size();
    const auto [stop, error] = std::from_chars(numerator.data(), end, value);
    // The whole text has to be a number, so "3x" is refused.
    if (error != std::errc() || stop != end) throw std::runtime_error("'" + text + "' is not a number");
    return denominator.empty() ? value : value / NumberOf(denominator);
}

std::string TakeSuffix(std::string& word, char mark) {
    const size_t at = word.rfind(mark);
    if (at == word.npos) return {};
    // A mark at the very end also gives an empty suffix, which callers take for no mark, though it
    // is cut off.
    std::string suffix = word.substr(at + 1);
    word.resize(at);
    return suffix;
}

}  // namespace dm::sound
