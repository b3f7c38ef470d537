#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <SDL_mixer.h>

#include "engine/audio/audio_device.h"

namespace crystalhold {

/// Plays through the sound card, which it opens for the first clip. Without one it says so once and stays silent.
class SdlAudio : public AudioDevice {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override { return ChannelOf(voice).has_value(); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* Decode(const AudioClip& clip);
    std::optional<int> ChannelOf(int voice) const;

    std::optional<bool> _open;  ///< Empty until it was tried.
    int _lastVoice = 0;
    std::array<int, 48> _voiceOfChannel{};
    std::map<std::filesystem::path, Chunk> _chunks;
};

}  // namespace crystalhold
