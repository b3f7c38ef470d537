#pragma once

#include <optional>
#include <vector>

#include "bake/sound/signal.h"

namespace crystalhold::bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A frequency that starts at `from` and glides towards `to`.
struct Sweep {
    double from = 1;
    double to = 1;
};

struct Modulation {
    double rate = 0;
    double depth = 0;
};

/// One oscillator with its envelope and filters. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    /// A multiple of the note's frequency. Where there is no note, as in a drum or an effect, it is in hertz.
    Sweep pitch;
    /// The time in which every sweep covers nine tenths of its way.
    double glide = 0.1;
    double gain = 1;
    /// The layer sounds once from each of these times.
    std::vector<double> at{0};

    double attack = 0.003;
    double decay = 0.2;
    /// Above 0, the level at which the decay ends and stays until the note does.
    double sustain = 0;
    double release = 0.08;

    /// Hertz.
    std::optional<Sweep> lowpass;
    std::optional<Sweep> highpass;
    /// 0.7 is flat; more makes the filters ring.
    double resonance = 0.7;

    /// A second sine that bends this wave, for bells and metal. `rate` is a multiple of the pitch; `depth` is in
    /// radians and fades with the envelope.
    Modulation fm;
    /// Hertz and semitones.
    Modulation vibrato;
    /// Hertz and a share of the level.
    Modulation tremolo;
};

using Instrument = std::vector<Layer>;

/// One note, held for `seconds`, with all that rings on after it. It begins and ends in silence.
Signal Play(const Instrument& instrument, double hertz, double seconds);

}  // namespace crystalhold::bake
