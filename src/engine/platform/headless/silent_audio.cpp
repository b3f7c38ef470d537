#include "engine/platform/headless/silent_audio.h"

#include <fstream>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace crystalhold {
namespace {

/// From the 44-byte header of a plain WAVE file, which has the bytes per second at offset 28.
double SecondsOf(const std::filesystem::path& file) {
    constexpr int headerSize = 44;
    std::array<unsigned char, headerSize> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), headerSize)) return 0;
    const int bytesPerSecond = header[28] | header[29] << 8 | header[30] << 16;
    const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
    return bytesPerSecond > 0 ? static_cast<double>(size - headerSize) / bytesPerSecond : 0;
}

}  // namespace

int SilentAudio::Play(const AudioClip& clip, float volume, bool loop) {
    std::erase_if(_endTimes, [](const auto& voice) { return voice.second <= Time::realTime(); });
    _endTimes[++_lastVoice] = loop ? std::numeric_limits<double>::infinity() : Time::realTime() + LengthOf(clip);
    onPlay.Raise(clip, volume);
    return _lastVoice;
}

double SilentAudio::LengthOf(const AudioClip& clip) {
    const auto [known, isNew] = _lengths.try_emplace(clip.file);
    if (isNew) known->second = SecondsOf(clip.file);
    return known->second;
}

bool SilentAudio::IsPlaying(int voice) const {
    const auto found = _endTimes.find(voice);
    return found != _endTimes.end() && Time::realTime() < found->second;
}

}  // namespace crystalhold
