#pragma once

namespace crystalhold {

struct AudioClip;

/// Mixes clips. A voice is one playing of a clip; its number is above 0 and never given out again, and the operations
/// ignore a voice that has ended.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Answers the voice, or 0 when the clip cannot be played.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace crystalhold
