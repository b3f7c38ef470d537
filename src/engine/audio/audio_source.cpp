/*
 * Loads clips by path and plays them through the platform's device. A source remembers one voice
 * number, 0 meaning none, and its stopping, querying and volume changes all go through it.
 */
#include "engine/audio/audio_source.h"

#include <map>

#include "engine/audio/audio_device.h"
#include "engine/core/run_scoped.h"
#include "engine/io/resources.h"
#include "engine/math/scalar.h"
#include "engine/platform/application.h"

namespace crystalhold {
namespace {

struct LoadedClips {
    std::map<std::string, AudioClip> byPath;
};

AudioDevice& Device() {
    return Application::platform().audioDevice();
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
    const auto file = Resources::FindFile(std::string(path) + ".wav");
    if (!file) return nullptr;
    // An entry already there is kept, and map nodes never move, so pointers handed out earlier
    // stay good.
    return &RunScoped<LoadedClips>().byPath.try_emplace(std::string(path), AudioClip{*file}).first->second;
}

void AudioSource::Play() {
    // Comes first because the new voice number would overwrite the old one, leaving a looping clip
    // that nobody could stop.
    Stop();
    if (clip != nullptr && isLive()) _voice = Device().Play(*clip, _volume, loop);
}

void AudioSource::Stop() {
    Device().Stop(std::exchange(_voice, 0));
}

bool AudioSource::isPlaying() const {
    return Device().IsPlaying(_voice);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Device().SetVolume(_voice, _volume);
}

}  // namespace crystalhold
