#include "foundation/toasts/view_message.h"

#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/ui/graphics/text.h"

namespace crystalhold {
namespace {

constexpr float popSeconds = 0.1f;
constexpr float popGrowth = 0.4f;
constexpr float foldSeconds = 0.25f;

}  // namespace

void ViewMessage::StartMessage(std::string message, float time) {
    object().SetActive(true);
    textMessage->SetText(std::move(message));
    StopAllRoutines();
    StartRoutine(Animate(time));
    object().SetSiblingIndex(0);
}

void ViewMessage::EndMessage() {
    StopAllRoutines();
    object().SetActive(false);
}

Task<> ViewMessage::Animate(float time) {
    for (float elapsed = 0; elapsed < popSeconds; elapsed += Time::unscaledDeltaTime()) {
        const float progress = elapsed / popSeconds;
        Pose(rowHeight, 1 + popGrowth * progress, progress);
        co_await NextFrame();
    }
    Pose(rowHeight, 1, 1);
    co_await RealDelay(time);

    for (float elapsed = 0; elapsed < foldSeconds; elapsed += Time::unscaledDeltaTime()) {
        const float remaining = 1 - elapsed / foldSeconds;
        Pose(rowHeight * remaining, 1, remaining);
        co_await NextFrame();
    }
    object().SetActive(false);
}

void ViewMessage::Pose(float height, float scale, float alpha) {
    rect->sizeDelta.y = height;
    transform().SetLocalScale(scale);
    textMessage->color = colors::white.WithAlpha(alpha);
}

}  // namespace crystalhold
