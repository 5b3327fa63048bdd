/*
 * Reads score files into notes timed in seconds. Lines are joined into statements, and each is
 * applied in turn to the sound that was opened last, so a phrase, a chord or the changes have to
 * stand before the part that uses them, and hold for that sound alone. Parts go through the
 * notation reader for their steps, and then beats become seconds and tones become keys. An error
 * on the way is thrown again with its file and line.
 */
#include "sound_renderer/score.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

#include "sound_renderer/notation.hpp"

namespace dm::sound {
namespace {

using Arguments = std::span<const std::string>;
using Options = std::map<std::string, double>;

struct Statement {
    // The first line of the statement, which errors report even if the fault is in a later one.
    int line = 0;
    std::string text;
};

/// A line that starts with a bar line goes on with the statement before it.
std::vector<Statement> StatementsOf(const std::string& text) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const size_t first = line.find_first_not_of(' ');
        // Skipped lines do not end a statement, so a # line may stand between two of its lines.
        if (first == line.npos || line[first] == '#') continue;
        if (line[first] != '|' || statements.empty()) statements.push_back({number});
        statements.back().text += line + '\n';
    }
    return statements;
}

/// Takes the leading `name=value` arguments; `options` holds those that are allowed, with their defaults.
Options TakeOptions(Arguments& arguments, Options options) {
    // Stops at the first argument without '=', so options have to stand before the notes. The
    // caller's span shrinks along, and what is left of it is the music.
    for (; !arguments.empty() && arguments[0].find('=') != std::string::npos; arguments = arguments.subspan(1)) {
        std::string name = arguments[0];
        const double value = NumberOf(TakeSuffix(name, '='));
        if (!options.contains(name)) throw std::runtime_error("there is no option " + name);
        options[name] = value;
    }
    return options;
}

/// Builds one score from its statements.
class Composition {
public:
    Composition(const std::string& name, Arguments arguments) : score_{.name = name} {
        Options options = TakeOptions(arguments, {{"seconds", 0}, {"loop", 0}, {"tempo", 60}, {"swing", 0.5},
                                                     {"loudness", score_.loudness}, {"room", score_.room}});
        // The tempo and the swing have to be set before `TimeOf` is called below.
        secondsPerBeat_ = 60 / options["tempo"];
        swing_ = options["swing"];
        score_.loops = options["loop"] > 0;
        // The length of a loop is in beats and wins over `seconds`: loop=16 at tempo=120 lasts 8
        // seconds.
        score_.seconds = score_.loops ? TimeOf(options["loop"]) : options["seconds"];
        score_.loudness = options["loudness"];
        score_.room = options["room"];
        if (score_.seconds <= 0) throw std::runtime_error("a sound needs seconds= or loop=");
    }

    // A word that is none of the three keywords is taken for an instrument. Giving a phrase or
    // chord again replaces it for the statements after; parts already read keep their notes.
    void Apply(const std::string& verb, Arguments arguments) {
        if (verb == "phrase")
            phrases_[arguments[0]].assign(arguments.begin() + 1, arguments.end());
        else if (verb == "chord")
            chords_[arguments[0]].assign(arguments.begin() + 1, arguments.end());
        else if (verb == "changes")
            changes_ = ReadSteps(arguments, phrases_);
        else
            AddPart(verb, arguments);
    }

    Score& Result() { return score_; }

private:
    void AddPart(const std::string& name, Arguments arguments) {
        const auto instrument = std::ranges::find(Instruments, name, &Instrument::name);
        if (instrument == std::end(Instruments)) throw std::runtime_error("there is no instrument " + name);
        Options options =
            TakeOptions(arguments, {{"volume", 0.8}, {"pan", 0}, {"hold", 1}, {"strum", 0}, {"shift", 0}});
        const int shift = static_cast<int>(options["shift"]);
        Part& part = score_.parts.emplace_back(*instrument, options["volume"], options["pan"]);
        for (const Step& step : ReadSteps(arguments, phrases_)) {
            double start = TimeOf(step.beat);
            // Both ends go through `TimeOf`, so that swing shapes the length as well. A `hold`
            // below 1 leaves a gap before the next step, above 1 an overlap.
            const double length = (TimeOf(step.beat + step.beats) - start) * options["hold"];
            for (std::string tone : step.tones) {
                // Checked for each tone, because the strum may push a later one past the end.
                if (start >= score_.seconds) throw std::runtime_error("a note starts after the sound's end");
                const std::string glide = TakeSuffix(tone, '>');
                // "C4>G4" glides from the first to the second. Either side may be a number, looked
                // up in the chord at the start of the step.
                const int key = KeyAt(step.beat, tone), endKey = glide.empty() ? key : KeyAt(step.beat, glide);
                part.notes.push_back({start, length, key + shift, endKey + shift, step.velocity});
                // The strum is in seconds: at 0.02, the tones of a chord of three start 0, 0.02
                // and 0.04 seconds after the beat, each with its full length.
                start += options["strum"];
            }
        }
    }

    /// A number stands for that note of the chord in force.
    int KeyAt(double beat, const std::string& tone) const {
        if (!std::isdigit(static_cast<unsigned char>(tone[0]))) return KeyOf(tone);
        // Changes follow each other without gaps, so the first that ends after the beat is in
        // force. The margin keeps rounding from picking the one before: with changes of 4 beats,
        // beat 3.9999999 already gets the second.
        const auto change =
            std::ranges::find_if(changes_, [&](const Step& step) { return beat + 1e-6 < step.beat + step.beats; });
        // After the last change, or during a rest in the changes, there is no chord, and a number
        // is refused.
        const auto chord =
            change == changes_.end() || change->tones.empty() ? chords_.end() : chords_.find(change->tones[0]);
        // Notes of a chord count from 1. A 0 wraps round to a huge index and is refused below.
        const size_t index = static_cast<size_t>(NumberOf(tone)) - 1;
        if (chord == chords_.end() || index >= chord->second.size())
            throw std::runtime_error(fmt::format("no chord has a note {} at beat {}", tone, beat));
        return KeyOf(chord->second[index]);
    }

    /// Swing stretches the first half of each beat and squeezes the second.
    double TimeOf(double beat) const {
        const double whole = std::floor(beat), halves = 2 * (beat - whole);
        // With a swing of 0.6, beat 2.5 falls at 2.6 and beat 2.75 at 2.8; whole beats stay where
        // they are. At 0.5 nothing moves.
        const double within = halves < 1 ? swing_ * halves : std::lerp(swing_, 1.0, halves - 1);
        return (whole + within) * secondsPerBeat_;
    }

    Score score_;
    double secondsPerBeat_ = 1, swing_ = 0.5;
    Phrases phrases_, chords_;
    std::vector<Step> changes_;
};

void Read(const Statement& statement, std::vector<Composition>& compositions) {
    std::istringstream stream(statement.text);
    const Words words(std::istream_iterator<std::string>(stream), {});
    // Everything after this may rely on there being a first argument.
    if (words.size() < 2) throw std::runtime_error("the statement is incomplete");
    const Arguments arguments = Arguments(words).subspan(1);
    if (words[0] == "sound")
        compositions.emplace_back(arguments[0], arguments.subspan(1));
    else if (compositions.empty())
        throw std::runtime_error("a file starts with 'sound'");
    else
        compositions.back().Apply(words[0], arguments);
    // Added after the statement has been applied, when a new sound already exists to receive its
    // own first statement. The text later serves as part of the cache key.
    compositions.back().Result().source += statement.text;
}

}  // namespace

std::vector<Score> ReadScores(const baking::Path& file) {
    std::vector<Composition> compositions;
    for (const Statement& statement : StatementsOf(baking::ReadFile(file))) {
        try {
            Read(statement, compositions);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), statement.line, error.what()));
        }
    }
    std::vector<Score> scores;
    for (Composition& composition : compositions) scores.push_back(std::move(composition.Result()));
    return scores;
}

}  // namespace dm::sound
