#include "bake/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace crystalhold::bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double highestHertz = 0.45 * sampleRate;
/// Sweeps and vibrato are slow, and are worked out only once in this many samples.
constexpr std::size_t controlInterval = 16;

/// A two-pole state-variable filter, in the form that stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        double low;
        double high;
    };

    void Tune(double hertz, double resonance) {
        _gain = std::tan(std::numbers::pi * std::min(hertz, highestHertz) / sampleRate);
        _damping = 1 / resonance;
    }

    Output Pass(double input) {
        const double high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
        const double band = _gain * high + _band;
        const double low = _gain * band + _low;
        _band = _gain * high + band;
        _low = _gain * band + low;
        return {low, high};
    }

private:
    double _gain = 0;
    double _damping = 0;
    double _band = 0;
    double _low = 0;
};

/// What rounds off a jump of 2 at phase 0 over the samples on either side, so that it does not alias.
double EdgeCorrection(double phase, double phaseStep) {
    if (phase < phaseStep) return -std::pow(1 - phase / phaseStep, 2);
    if (phase > 1 - phaseStep) return std::pow(1 - (1 - phase) / phaseStep, 2);
    return 0;
}

double Fraction(double value) {
    return value - std::floor(value);
}

double Oscillate(Wave wave, double phase, double phaseStep, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(turn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
        // Falling, so that its fundamental is in phase with the other waves and layers do not cancel.
        case Wave::Saw: return 1 - 2 * phase + EdgeCorrection(phase, phaseStep);
        case Wave::Square:
            return (phase < 0.5 ? 1 : -1) + EdgeCorrection(phase, phaseStep) -
                   EdgeCorrection(Fraction(phase + 0.5), phaseStep);
        case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

double Glide(Sweep sweep, double time, double glide) {
    return sweep.to * std::pow(sweep.from / sweep.to, std::pow(0.1, time / glide));
}

/// Falls from 1 to exactly 0 as `progress` goes from 0 to 1, quickly at first, as a struck thing does.
double Fall(double progress) {
    const double clamped = std::clamp(progress, 0.0, 1.0);
    return std::exp(-3 * clamped) * (1 - clamped);
}

double Envelope(const Layer& layer, double time, double heldFor) {
    const double rise = time < layer.attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * time / layer.attack) : 1;
    const double level = rise * std::lerp(layer.sustain, 1.0, Fall((time - layer.attack) / layer.decay));
    return layer.sustain > 0 ? level * Fall((time - heldFor) / layer.release) : level;
}

double Swing(Modulation modulation, double time) {
    return modulation.depth == 0 ? 0 : modulation.depth * std::sin(turn * modulation.rate * time);
}

Signal Render(const Layer& layer, double hertz, double heldFor, std::minstd_rand& noise) {
    Signal signal(SamplesIn(layer.sustain > 0 ? heldFor + layer.release : layer.attack + layer.decay));
    Filter lowpass;
    Filter highpass;
    double cycles = 0;
    double phaseStep = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        if (i % controlInterval == 0) {
            const double pitch = hertz * Glide(layer.pitch, time, layer.glide) * PitchRatio(Swing(layer.vibrato, time));
            phaseStep = std::min(pitch, highestHertz) / sampleRate;
            if (layer.lowpass) lowpass.Tune(Glide(*layer.lowpass, time, layer.glide), layer.resonance);
            if (layer.highpass) highpass.Tune(Glide(*layer.highpass, time, layer.glide), layer.resonance);
        }
        const double envelope = Envelope(layer, time, heldFor);
        const double bend = envelope * Swing(layer.fm, cycles) / turn;
        double sample = Oscillate(layer.wave, Fraction(cycles + bend), phaseStep, noise);
        if (layer.lowpass) sample = lowpass.Pass(sample).low;
        if (layer.highpass) sample = highpass.Pass(sample).high;
        signal[i] = static_cast<float>(sample * envelope * layer.gain * (1 + Swing(layer.tremolo, time)));
        cycles += phaseStep;
    }
    return signal;
}

}  // namespace

Signal Play(const Instrument& instrument, double hertz, double seconds) {
    // Always the same seed, so that every bake gives the same file. A small one would start on a run of low values.
    std::minstd_rand noise(123456789);
    Signal note;
    for (const Layer& layer : instrument) {
        for (const double start : layer.at) MixInto(note, Render(layer, hertz, seconds, noise), SamplesIn(start));
    }
    return note;
}

}  // namespace crystalhold::bake
