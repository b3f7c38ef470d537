/*
 * Plays clips on the mixer's channels and hands out voice numbers that are not reused when a
 * channel is. `Play` opens the mixer on first use, decodes the clip once and notes the voice under
 * its channel. The other calls look the channel up by voice, so an outdated voice cannot touch a
 * newer sound.
 */
#include "engine/platform/sdl/sdl_audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace crystalhold {
namespace {

void SetChannelVolume(int channel, float volume) {
    // The mixer adds its voices and clips the sum, so each one leaves room for the others.
    constexpr float headroom = 0.6f;
    // Full volume comes to 77 of the mixer's 128 steps.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * headroom * MIX_MAX_VOLUME)));
}

bool OpenMixer(int channels) {
    constexpr int sampleRate = 44100;
    constexpr int bufferFrames = 1024;
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) != 0) {
        Log::Warning(std::string("Running without sound: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(channels);
    return true;
}

}  // namespace

SdlAudio::~SdlAudio() {
    // The chunks have to be freed while the mixer is still open, and the members would be
    // destroyed only after this body.
    _chunks.clear();
    if (_open.value_or(false)) Mix_CloseAudio();
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    if (!_open) _open = OpenMixer(static_cast<int>(_voiceOfChannel.size()));
    Mix_Chunk* chunk = *_open ? Decode(clip) : nullptr;
    // With every channel busy this is -1, and the sound is dropped with voice 0.
    const int channel = chunk != nullptr ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return _voiceOfChannel[channel] = ++_lastVoice;
}

void SdlAudio::Stop(int voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (const auto channel = ChannelOf(voice)) SetChannelVolume(*channel, volume);
}

Mix_Chunk* SdlAudio::Decode(const AudioClip& clip) {
    const auto [place, isNew] = _chunks.try_emplace(clip.file, nullptr, &Mix_FreeChunk);
    Chunk& chunk = place->second;
    if (isNew) {
        chunk.reset(Mix_LoadWAV(clip.file.c_str()));
        // The empty entry stays in the map, so a bad file is tried and reported only once.
        if (!chunk) Log::Error("Cannot play a sound: " + clip.file.string() + ": " + Mix_GetError());
    }
    return chunk.get();
}

std::optional<int> SdlAudio::ChannelOf(int voice) const {
    const int channel = static_cast<int>(std::ranges::find(_voiceOfChannel, voice) - _voiceOfChannel.begin());
    // Unused channels hold 0, so voice 0 would match one. A finished voice stays noted until its
    // channel is reused, hence the question to the mixer.
    if (voice == 0 || channel == std::ssize(_voiceOfChannel) || Mix_Playing(channel) == 0) return std::nullopt;
    return channel;
}

}  // namespace crystalhold
