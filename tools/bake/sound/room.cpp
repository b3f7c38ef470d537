#include "bake/sound/room.h"

#include <array>
#include <cmath>

namespace crystalhold::bake {
namespace {

// In samples, and without common factors, so that the reflections do not pile up into a pitch.
constexpr std::array<std::size_t, 6> reflectionDelays{1021, 1153, 1289, 1409, 1543, 1693};
constexpr std::array<std::size_t, 3> diffusionDelays{211, 353, 523};
constexpr std::size_t delayPerChannel = 31;

/// The signal's repeats, each `feedback` times as loud as the last and a little duller.
Signal Repeats(const Signal& input, std::size_t delay, float feedback) {
    constexpr float brightness = 0.55f;
    // Keeps a dying tail out of the denormal numbers, on which processors crawl.
    constexpr float floor = 1e-15f;
    Signal output(input.size());
    float dulled = 0;
    for (std::size_t i = delay; i < output.size(); ++i) {
        dulled += brightness * (input[i - delay] + output[i - delay] - dulled) + floor;
        output[i] = feedback * dulled;
    }
    return output;
}

/// Smears the signal in time without colouring it.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float gain = 0.6f;
    Signal memory(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& delayed = memory[i % delay];
        const float fed = signal[i] + gain * delayed;
        signal[i] = delayed - gain * fed;
        delayed = fed;
    }
}

}  // namespace

Signal Reverberate(const Signal& dry, const Room& room, int channel) {
    constexpr int audibleEchoes = 8;
    Signal input = dry;
    input.resize(dry.size() + SamplesIn(room.decay + audibleEchoes * room.echoDelay));

    Signal wet;
    for (const std::size_t base : reflectionDelays) {
        const std::size_t delay = base + channel * delayPerChannel;
        const double feedback = std::pow(0.001, static_cast<double>(delay) / sampleRate / room.decay);
        MixInto(wet, Repeats(input, delay, static_cast<float>(feedback)), 0, 2.f / reflectionDelays.size());
    }
    for (const std::size_t delay : diffusionDelays) Diffuse(wet, delay + channel * delayPerChannel);
    MixInto(wet, Repeats(input, SamplesIn(room.echoDelay), static_cast<float>(room.echoFeedback)));
    return wet;
}

}  // namespace crystalhold::bake
