#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/job.h"
#include "bake/sound/room.h"
#include "bake/sound/synth.h"

namespace crystalhold::bake {

/// What makes one art version sound like itself.
struct Voice {
    /// Semitones, for music and effects alike, so that they stay in one key.
    int transpose = 0;
    /// A factor on every score's tempo.
    double tempo = 1;
    /// How late every second eighth note comes, as a share of its length.
    double swing = 0;
    Room room;
    /// Recipes and scores name roles, such as "lead" or "kick".
    std::map<std::string, Instrument> roles;
};

/// A run of notes within an effect.
struct Jingle {
    std::string role;
    std::string notes;
    /// Seconds.
    double step = 0.08;
    double at = 0;
    double gain = 1;
};

struct Effect {
    /// Decibels below full scale, as for SetLoudness.
    double loudness = -20;
    /// The share that is sent into the room.
    double room = 0;
    Instrument layers;
    std::vector<Jingle> jingles;
};

/// One role's place in the mix of a score.
struct Track {
    double loudness = -26;
    double room = 0;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    /// Where its chords lie.
    int octave = 4;
};

struct Section {
    /// One for each bar of four beats.
    std::string chords;
    /// By role, one phrase for each bar; a shorter list repeats.
    std::map<std::string, std::vector<std::string>> bars;
};

struct Score {
    /// Beats a minute.
    double tempo = 120;
    std::map<std::string, Track> tracks;
    std::map<std::string, Section> sections;
    /// The names of the sections, in the order of playing.
    std::string form;
};

/// Everything under the sound sources' folder.
struct Recipes {
    /// By art version.
    std::map<int, Voice> voices;
    std::map<std::string, Effect> effects;
    std::map<std::string, Score> scores;

    static Recipes Read(const std::filesystem::path& folder);
};

/// The entry that a recipe refers to by name.
template <class T>
const T& Named(const std::map<std::string, T>& entries, const std::string& name) {
    const auto found = entries.find(name);
    if (found == entries.end()) throw Error("nothing is named \"{}\"", name);
    return found->second;
}

}  // namespace crystalhold::bake
