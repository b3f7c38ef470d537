/*
 * Performs recipes in a given voice and returns finished channels. An effect mixes its own layers
 * with its jingles into one channel; a score is laid out as a list of bars, played track by track,
 * and panned into two. Both use Player, which turns parsed phrases into sound with the instrument
 * that the voice casts in a role. Room, loudness and peak softening come after the mixing, and
 * their order matters because each works on the levels that the step before it leaves.
 */
#include "bake/sound/performance.h"

#include <cmath>

#include "bake/sound/notation.h"
#include "bake/words.h"

namespace crystalhold::bake {
namespace {

constexpr int beatsPerBar = 4;

/// Stretches the first half of every beat and squeezes the second, so that notes of all lengths stay together.
double Swung(double beats, double swing) {
    // The shift grows with the distance from the nearest whole beat, so whole beats stay put. With
    // a swing of 0.2, beat 0.5 moves to 0.6, and 0.25 and 0.75 move to 0.3 and 0.8.
    return beats + swing * std::abs(beats - std::round(beats));
}

/// Plays one role's notes into a signal. Music repeats itself, so each different note is synthesised only once.
class Player {
public:
    Player(const Voice& voice, const std::string& role)
        : _instrument(Named(voice.roles, role)), _transpose(voice.transpose) {}

    /// `step` is in seconds. A phrase that swings is one bar.
    void Add(const Phrase& phrase, double start, double step, double swing = 0) {
        // A phrase of 16 steps has 4 to a beat, so step 6 is beat 1.5. Without swing this factor
        // cancels out below, which lets a jingle have any number of steps.
        const double stepsPerBeat = static_cast<double>(phrase.steps) / beatsPerBar;
        // A short breath before the next note keeps repeated notes apart.
        constexpr double heldShare = 0.9;
        for (const Note& note : phrase.notes) {
            const std::size_t first = SamplesIn(start + step * stepsPerBeat * Swung(note.start / stepsPerBeat, swing));
            const double seconds = heldShare * step * note.length;
            // A drum is played at 1 hertz and is not transposed. Layers multiply their pitch by
            // this value, so a drum's layers give their frequencies directly.
            if (note.pitches.empty()) MixInto(_signal, Sound(1, seconds), first, note.gain);
            for (const int pitch : note.pitches) {
                MixInto(_signal, Sound(HertzOf(pitch + _transpose), seconds), first, note.gain);
            }
        }
    }

    const Signal& signal() const { return _signal; }

private:
    const Signal& Sound(double hertz, double seconds) {
        // The key is the exact pair of doubles, and a new entry starts out empty, which marks it
        // as not yet synthesised. The returned reference stays valid because a map does not move
        // its entries.
        Signal& sound = _sounds[{hertz, seconds}];
        if (sound.empty()) sound = Play(_instrument, hertz, seconds);
        return sound;
    }

    // Refers into the voice, which must outlive the player.
    const Instrument& _instrument;
    int _transpose;
    std::map<std::pair<double, double>, Signal> _sounds;
    Signal _signal;
};

struct Bar {
    // Points into the score, which must outlive the bars.
    const Section* section;
    std::size_t placeInSection;
    std::string chord;
};

std::vector<Bar> BarsOf(const Score& score) {
    std::vector<Bar> bars;
    for (const std::string& name : Words(score.form)) {
        const Section& section = Named(score.sections, name);
        // Called for its exception alone: a role without a track would otherwise be left out of
        // the mix in silence.
        for (const auto& [role, phrases] : section.bars) Named(score.tracks, role);
        std::size_t place = 0;
        for (const std::string& chord : Words(section.chords)) bars.push_back({&section, place++, chord});
    }
    if (bars.empty()) throw Error("the form has no bars");
    return bars;
}

Signal PlayTrack(const std::string& role, const Track& track, const std::vector<Bar>& bars, double barSeconds,
                 const Voice& voice) {
    Player player(voice, role);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto part = bars[i].section->bars.find(role);
        if (part == bars[i].section->bars.end() || part->second.empty()) continue;

        // The place counts from the start of the section, so two phrases under four chords play as
        // 0, 1, 0, 1.
        const std::string& text = part->second[bars[i].placeInSection % part->second.size()];
        const Phrase phrase = ParsePhrase(text, Chord::Parse(bars[i].chord, track.octave));
        player.Add(phrase, static_cast<double>(i) * barSeconds, barSeconds / phrase.steps, voice.swing);
    }
    Signal signal = player.signal();
    SetLoudness(signal, track.loudness);
    return signal;
}

}  // namespace

std::vector<Signal> Perform(const Effect& effect, const Voice& voice) {
    // Layers are given in hertz here, so the base is just the transposition, 1 when there is none.
    // The held time is 0, so sustained layers begin their release at once.
    Signal signal = Play(effect.layers, PitchRatio(voice.transpose), 0);
    for (const Jingle& jingle : effect.jingles) {
        Player player(voice, jingle.role);
        player.Add(ParsePhrase(jingle.notes), jingle.at, jingle.step);
        MixInto(signal, player.signal(), 0, static_cast<float>(jingle.gain));
    }
    if (effect.room > 0) MixInto(signal, Reverberate(signal, voice.room), 0, static_cast<float>(effect.room));
    // Loudness is set with the room included. Softening and trimming follow, since both compare
    // samples with fixed levels.
    SetLoudness(signal, effect.loudness);
    SoftenPeaks(signal);
    TrimTail(signal);
    return {signal};
}

std::vector<Signal> Perform(const Score& score, const Voice& voice) {
    const std::vector<Bar> bars = BarsOf(score);
    // At tempo 120 and a voice tempo of 1, a bar lasts 240 / 120 = 2 seconds.
    const double barSeconds = beatsPerBar * 60 / (score.tempo * voice.tempo);

    std::vector<Signal> channels(2);
    Signal sentToRoom;
    for (const auto& [role, track] : score.tracks) {
        const Signal signal = PlayTrack(role, track, bars, barSeconds, voice);
        // The squares of the two gains add up to 2, so panning keeps the power the same: 1 and 1
        // in the middle, 0 and about 1.41 at the far right.
        MixInto(channels[0], signal, 0, static_cast<float>(std::sqrt(1 - track.pan)));
        MixInto(channels[1], signal, 0, static_cast<float>(std::sqrt(1 + track.pan)));
        MixInto(sentToRoom, signal, 0, static_cast<float>(track.room));
    }
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        MixInto(channels[channel], Reverberate(sentToRoom, voice.room, channel));
        // Wrapping comes after the reverberation, so that its tail is carried to the start of the
        // loop, and before the softening, because the added tail can raise peaks.
        WrapAround(channels[channel], SamplesIn(static_cast<double>(bars.size()) * barSeconds));
        SoftenPeaks(channels[channel]);
    }
    return channels;
}

}  // namespace crystalhold::bake
