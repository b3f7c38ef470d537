#include "engine/platform/headless/silent_audio.h"

#include <fstream>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace crystalhold {
namespace {

/// From the 44-byte header of a plain WAVE file, which has the bytes per second at offset 28. A file that is none is
/// reported as the real device would, and plays for no time.
double SecondsOf(const std::filesystem::path& file) {
    constexpr int headerSize = 44;
    std::array<unsigned char, headerSize> header{};
    std::ifstream stream(file, std::ios::binary);
    auto* text = reinterpret_cast<char*>(header.data());
    if (!stream.read(text, headerSize) || std::string_view(text, 4) != "RIFF" ||
        std::string_view(text + 8, 4) != "WAVE") {
        Log::Error("Cannot play a sound: " + file.string() + ": it is not a WAVE file");
        return 0;
    }
    const int bytesPerSecond = header[28] | header[29] << 8 | header[30] << 16;
    const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
    return bytesPerSecond > 0 ? static_cast<double>(size - headerSize) / bytesPerSecond : 0;
}

}  // namespace

int SilentAudio::Play(const AudioClip& clip, float volume, bool loop) {
    std::erase_if(_endTimes, [](const auto& voice) { return voice.second <= Time::realTime(); });
    // Measured for a loop too, which the real device decodes all the same.
    const double length = LengthOf(clip);
    _endTimes[++_lastVoice] = loop ? std::numeric_limits<double>::infinity() : Time::realTime() + length;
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
