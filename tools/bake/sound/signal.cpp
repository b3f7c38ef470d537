/*
 * Provides the arithmetic on sample buffers that synthesis and mixing share, and the WAV encoding
 * at the end. Most functions change the signal in place. Levels are computed in double precision
 * and samples kept as float, which may go beyond full scale until SoftenPeaks or the encoder's
 * clamp brings them back.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace crystalhold::bake {
namespace {

// 0 decibels gives 1, and -20 gives 0.1.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

// Subtracts a running low-pass at 120 hertz from the signal, then keeps a sliding sum of squares
// over 4410 samples. A signal shorter than that is still divided by the whole window, so a brief
// click measures quieter than a long tone of the same height.
double LoudestLevel(const Signal& signal) {
    constexpr double bassHertz = 120;
    constexpr double bassRate = 2 * std::numbers::pi * bassHertz / sampleRate;
    std::vector<double> window(SamplesIn(0.1));
    double bass = 0;
    double energy = 0;
    double highestEnergy = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        bass += bassRate * (signal[i] - bass);
        const double heard = signal[i] - bass;
        // The slot holds the square from one window ago, or 0 in the first round, so the sum loses
        // the old value as it gains the new.
        double& oldest = window[i % window.size()];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        highestEnergy = std::max(highestEnergy, energy);
    }
    return std::sqrt(highestEnergy / static_cast<double>(window.size()));
}

// Lowest byte first: 44100 in four bytes becomes 44 AC 00 00 in hexadecimal.
void AppendLittleEndian(std::string& file, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::size_t SamplesIn(double seconds) {
    // Negative times count as 0, which keeps the conversion to an unsigned number valid.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

double PitchRatio(double semitones) {
    return std::exp2(semitones / 12);
}

void MixInto(Signal& mix, const Signal& part, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void SetLoudness(Signal& signal, double decibels) {
    const double level = LoudestLevel(signal);
    // Silence has no level to scale from, and the gain below would divide by zero.
    if (level == 0) return;
    const auto gain = static_cast<float>(Amplitude(decibels) / level);
    for (float& sample : signal) sample *= gain;
}

void SoftenPeaks(Signal& signal) {
    constexpr float knee = 0.55f;
    constexpr float room = 0.3f;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - knee;
        // The curve leaves the knee with a slope of 1, so there is no kink, and it levels off at
        // 0.55 + 0.3 = 0.85. A sample of 1 becomes about 0.82.
        if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
}

void TrimTail(Signal& signal) {
    const double inaudible = Amplitude(-52);
    while (!signal.empty() && std::abs(signal.back()) < inaudible) signal.pop_back();

    const std::size_t fade = signal.size() / 5;
    // Runs backwards over the last fifth: the final sample is multiplied by 0, earlier ones by
    // more.
    for (std::size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void WrapAround(Signal& signal, std::size_t length) {
    // The remainder lets a tail longer than the loop go round repeatedly: with a length of 100,
    // sample 250 lands on 50. The length must not be 0.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

std::string EncodeWav(std::span<const Signal> channels) {
    constexpr std::size_t sampleBytes = 2;
    constexpr std::size_t formatBytes = 16;
    // Counts what follows the size field up to the samples: 4 for "WAVE", 8 + 16 for the format
    // chunk and 8 for the data chunk's header.
    constexpr std::size_t bytesBeforeData = 36;
    constexpr std::size_t linearPcm = 1;
    // There must be at least one channel, and none shorter than the first, whose length is used
    // for all.
    const std::size_t frames = channels.front().size();
    const std::size_t frameBytes = channels.size() * sampleBytes;

    std::string file = "RIFF";
    AppendLittleEndian(file, bytesBeforeData + frames * frameBytes, 4);
    file += "WAVEfmt ";
    AppendLittleEndian(file, formatBytes, 4);
    AppendLittleEndian(file, linearPcm, 2);
    AppendLittleEndian(file, channels.size(), 2);
    AppendLittleEndian(file, sampleRate, 4);
    AppendLittleEndian(file, sampleRate * frameBytes, 4);
    AppendLittleEndian(file, frameBytes, 2);
    AppendLittleEndian(file, sampleBytes * 8, 2);
    file += "data";
    AppendLittleEndian(file, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : channels) {
            const long sample = std::lround(std::clamp(channel[i], -1.f, 1.f) * INT16_MAX);
            // The unsigned cast keeps the two's complement bits, so -1 is written as FF FF.
            AppendLittleEndian(file, static_cast<std::uint16_t>(sample), sampleBytes);
        }
    }
    return file;
}

}  // namespace crystalhold::bake
