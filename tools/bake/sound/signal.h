#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace crystalhold::bake {

inline constexpr int sampleRate = 44100;

/// One channel of sound; full scale is -1 to 1.
using Signal = std::vector<float>;

std::size_t SamplesIn(double seconds);
double PitchRatio(double semitones);

/// Adds `part` to `mix` from the sample `start` on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, std::size_t start = 0, float gain = 1);

/// Scales the signal so that its loudest tenth of a second has that level, in decibels below full scale. Deep bass
/// counts for less, as it does to the ear.
void SetLoudness(Signal& signal, double decibels);

/// Rounds off the peaks that come near full scale and leaves everything below them alone.
void SoftenPeaks(Signal& signal);

/// Cuts off the inaudible end, and fades into the cut.
void TrimTail(Signal& signal);

/// Makes a loop of that many samples: whatever rings on past its end is heard at its beginning.
void WrapAround(Signal& signal, std::size_t length);

/// A 16-bit WAV file of channels of one length.
std::string EncodeWav(std::span<const Signal> channels);

}  // namespace crystalhold::bake
