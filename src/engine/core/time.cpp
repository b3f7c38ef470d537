#include "engine/core/time.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace crystalhold {

float Time::stepFraction() {
    return Clamp01(static_cast<float>(clock().unstepped) / fixedDeltaTime);
}

void Time::BeginFrame(float realSeconds) {
    Clock& now = clock();
    ++now.frameCount;
    now.realTime += realSeconds;
    now.unscaledDeltaTime = std::min(realSeconds, maxDeltaTime);
    now.deltaTime = now.unscaledDeltaTime * now.timeScale;
    now.time += now.deltaTime;
    now.unstepped += now.deltaTime;
}

bool Time::NextFixedStep() {
    Clock& now = clock();
    // A step that stops the time is the last of its frame; the others follow when the time runs again.
    now.inFixedStep = now.timeScale > 0 && now.unstepped >= fixedDeltaTime;
    if (now.inFixedStep) now.unstepped -= fixedDeltaTime;
    return now.inFixedStep;
}

}  // namespace crystalhold
