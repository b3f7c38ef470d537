#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/component.h"

namespace crystalhold {

/// A sound file. Clips last as long as the engine.
struct AudioClip {
    std::filesystem::path file;

    /// The clip at a resource path; null when there is none.
    static const AudioClip* Load(std::string_view path);
};

/// Plays one clip at a time, in real time. It falls silent when it is disabled.
class AudioSource : public Component {
public:
    /// Both take effect at the next `Play`.
    const AudioClip* clip = nullptr;
    bool loop = false;

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool isPlaying() const;

    /// From 0 to 1. It also changes what is playing.
    float volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDisable() override { Stop(); }

    float _volume = 1;
    int _voice = 0;
};

}  // namespace crystalhold
