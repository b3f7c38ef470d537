/*
 * Turns the text in recipes into numbers: chord names into a root pitch and a minor flag, phrases
 * into timed notes. Each word of a phrase is resolved against the chord passed in, so one text
 * yields other pitches under another chord. Words that cannot be read throw an Error.
 */
#include "bake/sound/notation.h"

#include <cctype>

#include "bake/job.h"
#include "bake/sound/signal.h"
#include "bake/words.h"

namespace crystalhold::bake {
namespace {

constexpr int semitonesPerOctave = 12;
constexpr float softBeat = 0.45f;

int PitchOfC(int octave) {
    return semitonesPerOctave * (octave + 1);
}

/// Takes a letter and its sharp or flat off the front of `word`; answers the semitones above C.
int TakeNoteName(std::string_view& word) {
    // The index in this string is the number of semitones above C, with a space for each black
    // key: F is at 5, A at 9.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = scale.find(word.front());
    if (letter == std::string_view::npos) throw Error("\"{}\" is not a note", word);
    word.remove_prefix(1);
    // The comparisons count as 1 or 0, so a sharp gives 1, a flat -1 and a plain letter 0.
    const int accidental = word.starts_with('#') - word.starts_with('b');
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

std::vector<int> PitchesOf(std::string_view word, Chord chord) {
    const int third = chord.root + (chord.minor ? 3 : 4);
    const int fifth = chord.root + 7;
    if (word == "x" || word == "o") return {};
    if (word == "*") return {chord.root, third, fifth};
    if (word == "1") return {chord.root};
    if (word == "3") return {third};
    if (word == "5") return {fifth};
    if (word == "8") return {chord.root + semitonesPerOctave};
    if (word == "10") return {third + semitonesPerOctave};

    std::string_view octave = word;
    const int semitones = TakeNoteName(octave);
    if (octave.size() != 1 || !std::isdigit(octave.front())) throw Error("the note \"{}\" has no octave", word);
    return {PitchOfC(octave.front() - '0') + semitones};
}

}  // namespace

double HertzOf(int pitch) {
    constexpr int concertA = 69;
    return 440 * PitchRatio(pitch - concertA);
}

Chord Chord::Parse(std::string_view name, int octave) {
    std::string_view quality = name;
    int semitones = TakeNoteName(quality);
    if (!quality.empty() && quality != "m") throw Error("\"{}\" is not a chord", name);
    // Roots more than six semitones up drop an octave: A in octave 4 goes from 9 to -3 and gives
    // 57 instead of 69, while F# stays at 66.
    if (semitones > semitonesPerOctave / 2) semitones -= semitonesPerOctave;
    return {.root = PitchOfC(octave) + semitones, .minor = quality == "m"};
}

// For example, "C5 - . G4" gives four steps and two notes: one at step 0 with length 2, one at
// step 3 with length 1.
Phrase ParsePhrase(const std::string& text, Chord chord) {
    Phrase phrase;
    for (const std::string& word : Words(text)) {
        if (word == "-") {
            if (phrase.notes.empty()) throw Error("\"{}\" holds a note before it has one", text);
            ++phrase.notes.back().length;
        } else if (word != ".") {
            phrase.notes.push_back(
                {.start = phrase.steps, .pitches = PitchesOf(word, chord), .gain = word == "o" ? softBeat : 1});
        }
        ++phrase.steps;
    }
    return phrase;
}

}  // namespace crystalhold::bake
