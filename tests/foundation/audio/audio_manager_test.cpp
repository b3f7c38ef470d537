/*
 * Plays effects and music through the manager and records what reaches the audio device. One clip
 * name stands for different clips in the common and the versioned lists, so the recorded clip
 * address shows which list was used, and the recorded volume shows which setting applied.
 */
#include "foundation/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "engine/io/preferences.h"
#include "foundation/assets/asset_loader.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class AudioManagerTest : public EngineTest {
protected:
    // Call this after storing preferences the manager should start with. The lists are filled
    // inside the build callback, and loading is marked as done before the frames run.
    void AddManager() {
        GameObject::Build("Audio", [this](GameObject& root) {
            auto& manager = root.Add<AudioManager>();
            manager.bgm = &root.Add<AudioSource>();
            manager.audioClips = {{"Hit", common}, {"Common", common}};
            manager.audioClipsV1 = {.bgms = {{"Theme", first}}, .clips = {{"Hit", first}}};
            manager.audioClipsV3 = {.clips = {{"Hit", third}}};
        });
        AssetLoader::SetLoaded();
        RunFrames();
    }

    const AudioClip* common = AudioClip::Load("Version2/Sound/Reward");
    const AudioClip* first = AudioClip::Load("Version1/Sound/Reward");
    const AudioClip* third = AudioClip::Load("Version3/Sound/Reward");
    std::vector<std::pair<const AudioClip*, float>> played;
    // Declared after `played`, so it is destroyed first and can't write to a list that is gone.
    Subscription listening = platform().audioDevice().onPlay.Subscribe(
        [this](const AudioClip& clip, float volume) { played.emplace_back(&clip, volume); });
};

TEST_F(AudioManagerTest, AVersionsClipHasThreeVoicesAndACommonOneTen) {
    AddManager();
    for (const auto& [name, voices] : {std::pair{"Hit", 3}, {"Common", 10}, {"Unknown", 0}}) {
        played.clear();
        // Twelve plays without a frame between them exhaust the voices: 3 for a versioned clip, 10
        // for a common one, none for an unknown name.
        for (int i = 0; i < 12; ++i) AudioManager::Play(name);
        EXPECT_THAT(played, SizeIs(voices)) << name;
    }
    // Five seconds free the voices again. `played` is still empty from the unknown name, so
    // exactly one entry is expected.
    RunFor(5);
    AudioManager::Play("Hit");
    EXPECT_THAT(played, ElementsAre(Pair(third, 1)));
}

TEST_F(AudioManagerTest, FollowsTheChosenArtVersionAtTheStoredVolumes) {
    RunScoped<Preferences>().SetFloat("BGMSound", 0.25f);
    AddManager();
    AssetLoader::SetResourceVersion("Version1");
    // The manager takes up the new version during a frame, so one must run before anything is
    // played.
    RunFrames();

    AudioManager::SetEffectVolume(0.5f);
    AudioManager::Play("Hit");
    AudioManager::SetBGM("Theme");
    AudioManager::SetBGM("Unknown");
    // The effect uses the volume just set and the music the stored 0.25. The unknown music adds no
    // entry and leaves Theme playing.
    EXPECT_THAT(played, ElementsAre(Pair(first, 0.5f), Pair(first, 0.25f)));
    EXPECT_TRUE(AudioManager::Instance()->bgm->isPlaying());
    EXPECT_EQ(RunScoped<Preferences>().GetFloat("EffectSound"), 0.5f);
}

}  // namespace
}  // namespace crystalhold
