/*
 * Plays effects from pools of AudioSource children, one pool for each clip name, and music from
 * the single source bgm. Update builds the pools once AssetLoader::loaded() is true and rebuilds
 * them when the version text changes; until the first build Play finds no pool and stays silent.
 * The volumes live in Preferences rather than here, so they can be read and stored without a
 * manager.
 */
#include "foundation/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/live.h"
#include "engine/io/preferences.h"
#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {
namespace {

constexpr std::string_view effectVolumeKey = "EffectSound";
constexpr std::string_view bgmVolumeKey = "BGMSound";
constexpr int versionClipVoices = 3;
constexpr int commonClipVoices = 10;

// A volume never stored reads as 1, and a stored one outside 0 to 1 is clamped.
float StoredVolume(std::string_view key) {
    return Clamp01(RunScoped<Preferences>().GetFloat(key, 1));
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return Live<AudioManager>::Get();
}

void AudioManager::Play(std::string_view audio) {
    const AudioManager* manager = Instance();
    if (manager == nullptr) return;
    const auto pool = manager->_audioSourcesDic.find(audio);
    if (pool == manager->_audioSourcesDic.end()) return;

    // A busy voice is left to finish, and the volume is read at each start.
    const auto idle = std::ranges::find_if_not(pool->second, &AudioSource::isPlaying);
    if (idle == pool->second.end()) return;
    (*idle)->SetVolume(effectVolume());
    (*idle)->Play();
}

// Searches the version's own list rather than the pools, so music can start before they are built.
void AudioManager::SetBGM(std::string_view bgmName) {
    const AudioClipList* list = Instance() != nullptr ? Instance()->CurrentClipList() : nullptr;
    if (list == nullptr) return;
    const auto music = std::ranges::find(list->bgms, bgmName, &AudioClipInfo::name);
    if (music == list->bgms.end()) return;
    Instance()->bgm->clip = music->clip;
    PlayBgm();
}

void AudioManager::PlayBgm() {
    if (const AudioManager* manager = Instance()) manager->bgm->Play();
}

void AudioManager::StopBgm() {
    if (const AudioManager* manager = Instance()) manager->bgm->Stop();
}

float AudioManager::effectVolume() {
    return StoredVolume(effectVolumeKey);
}

float AudioManager::bgmVolume() {
    return StoredVolume(bgmVolumeKey);
}

void AudioManager::SetEffectVolume(float volume) {
    RunScoped<Preferences>().SetFloat(effectVolumeKey, volume);
}

void AudioManager::SetBgmVolume(float volume) {
    RunScoped<Preferences>().SetFloat(bgmVolumeKey, volume);
    if (const AudioManager* manager = Instance()) manager->bgm->SetVolume(volume);
}

// Only the manager that gets the claim goes on. Writing the volumes back stores the clamped values
// and sets bgm to the stored music volume.
void AudioManager::Awake() {
    if (!Live<AudioManager>::ClaimForRun(*this)) return;
    SetEffectVolume(effectVolume());
    SetBgmVolume(bgmVolume());
}

void AudioManager::Update() {
    // The flag rises on the first frame, before the title screen has chosen the art version, so the pools follow it.
    if (AssetLoader::loaded() && _pooledVersion != AssetLoader::ResourceVersion()) BuildPools();
}

const AudioClipList* AudioManager::CurrentClipList() const {
    switch (AssetLoader::Version()) {
        case AssetVersion::Version1: return &audioClipsV1;
        case AssetVersion::Version2: return &audioClipsV2;
        case AssetVersion::Version3: return &audioClipsV3;
        default: return nullptr;
    }
}

void AudioManager::BuildPools() {
    _pooledVersion = AssetLoader::ResourceVersion();
    // The map is emptied first, since AddPools skips names that are already in it and would keep
    // the destroyed sources.
    for (const auto& [name, pool] : std::exchange(_audioSourcesDic, {})) {
        for (const AudioSource* source : pool) source->object().Destroy();
    }
    const AudioClipList* list = CurrentClipList();
    // The version's clips go first because the first clip of a name wins: a Coin_Gain in both
    // lists gets the version's clip and 3 voices, not 10.
    AddPools(list != nullptr ? list->clips : audioClips, versionClipVoices);
    AddPools(audioClips, commonClipVoices);
}

void AudioManager::AddPools(const std::vector<AudioClipInfo>& clips, int voices) {
    for (const auto& [name, clip] : clips) {
        const auto [pool, isNew] = _audioSourcesDic.try_emplace(name);
        for (int number = 0; isNew && number < voices; ++number) {
            auto& source = object().AddChild(Format("AudioSource_{0}{1}", name, number)).Add<AudioSource>();
            source.clip = clip;
            pool->second.push_back(&source);
        }
    }
}

}  // namespace crystalhold
