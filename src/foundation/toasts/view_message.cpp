/*
 * Runs one toast row from pop to fold in a single routine, `Animate`, which sets height, scale and
 * alpha through `Pose` and deactivates the row at its end. An inactive row is how `MessageManager`
 * knows that it shows nothing.
 */
#include "foundation/toasts/view_message.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/platform/application.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace crystalhold {
namespace {

constexpr float popSeconds = 0.1f;
constexpr float popGrowth = 0.4f;
constexpr float foldSeconds = 0.25f;

}  // namespace

void ViewMessage::StartMessage(std::string message, float time) {
    object().SetActive(true);
    textMessage->SetText(std::move(message));
    _time = time;
    // A routine left from the last message would go on posing the row and hide it in the middle of
    // the new one.
    StopAllRoutines();
    object().SetSiblingIndex(0);
    // Where the row now stands, before its first frame measures it.
    if (RectTransform* rows = rect->parent()) rows->RebuildLayout();
    StartRoutine(Animate(time));
}

void ViewMessage::EndMessage() {
    StopAllRoutines();
    object().SetActive(false);
}

// The words are read from the first frame on: only the row pops in, and only as far as the safe area lets it grow.
Task<> ViewMessage::Animate(float time) {
    Pose(rowHeight, 1, 1);
    // Measured after the pose at scale 1, since the growth is reckoned from that size.
    const float growth = GrowthWithinSafeArea();
    for (float elapsed = 0; elapsed < popSeconds; elapsed += Time::unscaledDeltaTime()) {
        Pose(rowHeight, 1 + growth * elapsed / popSeconds, 1);
        co_await NextFrame();
    }
    Pose(rowHeight, 1, 1);
    co_await RealDelay(time);

    for (float elapsed = 0; elapsed < foldSeconds; elapsed += Time::unscaledDeltaTime()) {
        // After 0.1 of the 0.25 seconds 0.6 remains: height 78 and alpha 0.6.
        const float remaining = 1 - elapsed / foldSeconds;
        Pose(rowHeight * remaining, 1, remaining);
        co_await NextFrame();
    }
    object().SetActive(false);
}

float ViewMessage::GrowthWithinSafeArea() const {
    const Rect shown = rect->screenRect();
    const Rect safe = Screen::safeArea();
    // At least 1, so that a row without size does not divide by zero.
    const Vec2 half = glm::max(shown.size() * 0.5f, Vec2(1));
    const Vec2 room = glm::min(shown.center() - safe.min, safe.max - shown.center()) / half;
    // If the nearest safe edge is 72 from the centre and the half size is 60, the ratio 1.2 allows
    // a growth of 0.2. A row that already reaches past the edge gets 0.
    return std::clamp(std::min(room.x, room.y) - 1, 0.0f, popGrowth);
}

void ViewMessage::Pose(float height, float scale, float alpha) {
    rect->sizeDelta.y = height;
    transform().SetLocalScale(scale);
    textMessage->color = colors::white.WithAlpha(alpha);
}

}  // namespace crystalhold
