#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace dm::sound {

using Words = std::vector<std::string>;
using Phrases = std::map<std::string, Words>;

/// What sounds together at one moment of a line. Times are in beats.
struct Step {
    double beat = 0, beats = 0;
    int velocity = 0;
    /// Empty for a rest.
    Words tones;
};

/// Throws for an unknown phrase, and for a bar line that does not fall at the end of a bar.
std::vector<Step> ReadSteps(std::span<const std::string> words, const Phrases& phrases);

/// "C4" is 60; "F#3" and "Bb5" are as in print.
int KeyOf(const std::string& note);
/// "3", "0.25" or "3/2".
double NumberOf(const std::string& text);
/// Cuts `word` at its last `mark` and returns what followed; empty when it has none.
std::string TakeSuffix(std::string& word, char mark);

}  // namespace dm::sound
