#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/audio/sound_names.h"

namespace crystalhold {

struct AudioClipInfo {
    std::string name;
    const AudioClip* clip = nullptr;
};

/// The music and the effects of one art version.
struct AudioClipList {
    std::vector<AudioClipInfo> bgms;
    std::vector<AudioClipInfo> clips;
};

/// Plays the music and the sound effects, at the volumes that the player stored. It lasts for the run; without one,
/// the static operations play nothing.
class AudioManager : public Component, public SoundNames {
public:
    /// Effects for every art version. A version's own clip of the same name takes precedence.
    std::vector<AudioClipInfo> audioClips;
    AudioClipList audioClipsV1;
    AudioClipList audioClipsV2;
    AudioClipList audioClipsV3;
    AudioSource* bgm = nullptr;

    static AudioManager* Instance();

    /// An unknown name plays nothing, and so does an effect whose voices are all busy.
    static void Play(std::string_view audio);

    /// Starts the art version's music of that name from its beginning. An unknown name changes nothing.
    static void SetBGM(std::string_view bgmName);
    static void PlayBgm();
    static void StopBgm();

    /// From 0 to 1. A new effect volume applies to the effects started afterwards, a new music volume at once.
    static float effectVolume();
    static float bgmVolume();
    static void SetEffectVolume(float volume);
    static void SetBgmVolume(float volume);

    /// Null when the art version is none of the three.
    const AudioClipList* CurrentClipList() const;

private:
    void Awake() override;
    void Update() override;

    void BuildPools();
    void AddPools(const std::vector<AudioClipInfo>& clips, int voices);

    std::map<std::string, std::vector<AudioSource*>, std::less<>> _audioSourcesDic;
    std::optional<std::string> _pooledVersion;
};

}  // namespace crystalhold
