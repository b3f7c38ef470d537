/*
 * Runs the life of one flying reward icon. Init picks the picture and the target and places the
 * icon, then starts Fly, which scatters it, lets it hang, moves it to its destination, pulses the
 * target and destroys the object. The steps are coroutines awaited one after another, so their
 * order in Fly is the order on the screen. When no target is found, the icon flies to the middle
 * of the screen instead.
 */
#include "lobby/fly_in/property_ui.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/platform/application.h"
#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/helpers/random_util.h"
#include "lobby/frame/character_info.h"
#include "lobby/frame/navigation_canvas.h"

namespace crystalhold {
namespace {

constexpr float moveSeconds = 0.35f;
constexpr float hangSeconds = 0.9f;
constexpr float halfPulseSeconds = 0.05f;
constexpr float pulseScale = 1.3f;

// The powers of the elapsed fraction that give the way covered.
constexpr float slowingDown = 0.5f;
constexpr float speedingUp = 2;

Transform* TargetOf(PropertyType type) {
    const NavigationCanvas* bars = NavigationCanvas::instance();
    const CharacterInfo* profile = CharacterInfo::instance();
    // The profile is required even for types that aim at the bars, so with either one absent the
    // icon has no target.
    if (bars == nullptr || profile == nullptr) return nullptr;

    switch (type) {
        case PropertyType::Dia: return bars->diaTargetObject;
        case PropertyType::Gold: return bars->goldTargetObject;
        case PropertyType::Energy: return bars->energyTargetObject;
        case PropertyType::Exp: return &profile->characterIcon->transform();
        case PropertyType::Scroll:
        case PropertyType::Tower:
        case PropertyType::Equip: return bars->equipTargetObject();
        default: return nullptr;
    }
}

Vec2 RandomInUnitCircle() {
    // The square root spreads the points evenly over the disc instead of crowding them at the
    // centre. A random value of 0.25 gives a distance of 0.5, as the inner half of the radius
    // holds a quarter of the area.
    const float distance = std::sqrt(RandomUtil::GetNextRandomValue());
    return DirectionOf(RandomUtil::GetNextRandomValue() * 360) * distance;
}

}  // namespace

void PropertyUI::Init(const Reward& reward, Vec2 startPosition, bool isCenter, float startInterval) {
    // Must be stored before the call below, which reads it to choose between an item and a plain
    // icon.
    _reward = reward;
    Init(reward.type, startPosition, isCenter, startInterval);
}

void PropertyUI::Init(PropertyType type, Vec2 startPosition, bool isCenter, float startInterval) {
    // Invisible until Fly has waited out the start interval.
    cg->alpha = 0;
    // A bare tower or equipment type has no reward to give a grade and a picture, so it gets the
    // plain property icon.
    const bool isItem = _reward && (type == PropertyType::Tower || type == PropertyType::Equip);
    propertyObj->SetActive(!isItem);
    itemObj->SetActive(isItem);
    if (isItem) {
        Log::Info(Format("_reward.GetGrade(): {0}", _reward->GetGrade()));
        gradeImage->sprite = AssetLoader::LoadGradeUI(_reward->GetGrade());
        iconImage->sprite = _reward->GetIcon();
    } else {
        propertyImage->sprite = AssetLoader::LoadPropertyIcon(type);
    }
    _targetTransform = TargetOf(type);

    transform().SetPosition(startPosition);
    StartRoutine(Fly(isCenter, startInterval));
}

Task<> PropertyUI::Fly(bool isCenter, float startInterval) {
    co_await RealDelay(startInterval);
    cg->alpha = 1;
    // In a window that is wider than high, the height keeps the icons on the screen.
    const float reach = glm::min(Screen::size().x, Screen::size().y) / 2.5f;
    // On a screen of 1080 by 1920 the reach is 432 pixels from the starting point.
    co_await MoveTo(transform().position() + RandomInUnitCircle() * reach, slowingDown);
    co_await RealDelay(startInterval + hangSeconds);

    const bool toCenter = isCenter || _targetTransform == nullptr;
    co_await MoveTo(toCenter ? Screen::size() * 0.5f : _targetTransform->position(), speedingUp);
    // The counter pulses even when `isCenter` sent the icon to the middle. Without a target, the
    // two calls just let the same time pass.
    co_await ScaleTarget(1, pulseScale);
    co_await ScaleTarget(pulseScale, 1);
    object().Destroy();
}

Task<> PropertyUI::MoveTo(Vec2 destination, float exponent) {
    const Vec2 start = transform().position();
    for (float clock = 0; clock < moveSeconds;) {
        clock += Time::unscaledDeltaTime();
        // The exponent shapes the motion. Halfway through the time, 0.5 has covered about 71% of
        // the way, while 2 has covered 25%.
        transform().SetPosition(Lerp(start, destination, std::pow(clock / moveSeconds, exponent)));
        co_await NextFrame();
    }
}

Task<> PropertyUI::ScaleTarget(float from, float to) {
    for (float clock = 0; clock < halfPulseSeconds;) {
        clock += Time::unscaledDeltaTime();
        // Sets an absolute scale instead of multiplying the present one, so the pulses of several
        // icons on one target do not add up.
        if (_targetTransform != nullptr) _targetTransform->SetLocalScale(Lerp(from, to, clock / halfPulseSeconds));
        co_await NextFrame();
    }
}

}  // namespace crystalhold
