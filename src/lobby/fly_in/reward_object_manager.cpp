/*
 * Turns a reward into a burst of icons at the middle of the screen, spread over a fraction of a
 * second, with a sound now and then. The burst makes the icons and starts them; from there each
 * one flies and destroys itself, and the manager does not track it.
 */
#include "lobby/fly_in/reward_object_manager.h"

#include <algorithm>

#include "engine/core/live.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/platform/application.h"
#include "foundation/audio/audio_manager.h"
#include "lobby/fly_in/property_ui.h"

namespace crystalhold {
namespace {

constexpr int maxIcons = 50;
constexpr float burstSeconds = 0.2f;
constexpr float minSoundGap = 0.03f;

}  // namespace

RewardObjectManager* RewardObjectManager::Instance() {
    return Live<RewardObjectManager>::Get();
}

int RewardObjectManager::IconCount(const Reward& reward) {
    switch (reward.type) {
        // An amount of 120 gives 12 icons, while 30 would give 3 and is raised to 5.
        case PropertyType::Dia: return std::clamp(reward.amount / 10, 5, maxIcons);
        case PropertyType::Gold: return std::clamp(reward.amount / 500, 10, maxIcons);
        default: return std::clamp(reward.amount, 1, maxIcons);
    }
}

PropertyUI& RewardObjectManager::GetPropertyUIObject(PropertyType propertyType, Vec2 position) {
    PropertyUI& icon = MakeIcon();
    icon.Init(propertyType, position, false, 0);
    return icon;
}

void RewardObjectManager::Awake() {
    Live<RewardObjectManager>::Set(*this);
}

// Takes the reward by value, because the coroutine outlives the call that started it.
Task<> RewardObjectManager::Burst(Reward reward) {
    const Vec2 center = glm::floor(Screen::size() * 0.5f);
    const int count = IconCount(reward);
    // The count is at least 1, so the division holds. With 50 icons they are 4 ms apart.
    const float interval = burstSeconds / static_cast<float>(count);
    float sinceSound = 0;

    // The interval can be shorter than a frame, so each frame makes all the icons that have come due.
    float untilNext = 0;
    for (int i = 0; i < count; ++i, untilNext += interval) {
        // The remainder below zero carries over to the next icon, so long frames do not slow the
        // burst down.
        for (; untilNext > 0; untilNext -= Time::unscaledDeltaTime()) co_await NextFrame();
        MakeIcon().Init(reward, center, false, 0);
        sinceSound += interval;
        // Counts planned intervals, not measured time: with 50 icons, every eighth one plays the
        // sound.
        if (sinceSound > minSoundGap) {
            AudioManager::Play(AudioManager::PropertyDrop);
            sinceSound = 0;
        }
    }
}

PropertyUI& RewardObjectManager::MakeIcon() {
    return *GameObject::Build("RewardIcon", iconTemplate, &object()).Get<PropertyUI>();
}

}  // namespace crystalhold
