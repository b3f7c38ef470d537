#pragma once

#include <filesystem>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"

namespace crystalhold {

/// Makes no sound, but keeps each voice playing for as long as its clip lasts.
class SilentAudio : public AudioDevice {
public:
    /// Raised with the clip and the volume.
    Event<const AudioClip&, float> onPlay;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override { _endTimes.erase(voice); }
    void SetVolume(int /*voice*/, float /*volume*/) override {}
    bool IsPlaying(int voice) const override;

private:
    /// A clip's length, read from its file when it is first played: a burst of deaths plays a sound for each.
    double LengthOf(const AudioClip& clip);

    std::map<int, double> _endTimes;                   ///< In real time, by voice.
    std::map<std::filesystem::path, double> _lengths;  ///< In seconds, by file.
    int _lastVoice = 0;
};

}  // namespace crystalhold
