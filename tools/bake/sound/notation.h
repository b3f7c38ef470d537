#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crystalhold::bake {

/// Pitches are numbered in semitones, with middle C ("C4") at 60.
double HertzOf(int pitch);

/// A major or minor triad.
struct Chord {
    int root = 60;
    bool minor = false;

    /// Reads a name such as "C", "F#m" or "Bb". The root is the one nearest to the C of that octave.
    static Chord Parse(std::string_view name, int octave);
};

struct Note {
    /// In steps from the start of the phrase.
    int start = 0;
    int length = 1;
    /// None for a drum.
    std::vector<int> pitches;
    float gain = 1;
};

struct Phrase {
    int steps = 0;
    std::vector<Note> notes;
};

/// Reads one word for each step:
///   C5 F#4 Bb3    that note             1 3 5 8 10    that interval of the chord
///   -             hold the last note    *             the whole chord
///   .             rest                  x o           a hard or a soft drum beat
Phrase ParsePhrase(const std::string& text, Chord chord = {});

}  // namespace crystalhold::bake
