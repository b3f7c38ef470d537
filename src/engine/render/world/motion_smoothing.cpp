#include "engine/render/world/motion_smoothing.h"

#include "engine/core/run_scoped.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace crystalhold {
namespace {

/// In world units. What moved further in one step was put there, and must not be seen on the way.
constexpr float longestStride = 1;

Roster<MotionSmoothing>& Smoothed() {
    return RunScoped<Roster<MotionSmoothing>>();
}

}  // namespace

MotionSmoothing::Pose::Pose() {
    Smoothed().Visit([fraction = Time::stepFraction()](MotionSmoothing& smoothed) {
        const Vec2 now = smoothed._truePosition = smoothed.transform().localPosition();
        if (smoothed._beforeStep && glm::distance(*smoothed._beforeStep, now) < longestStride) {
            smoothed.transform().SetLocalPosition(Lerp(*smoothed._beforeStep, now, fraction));
        }
    });
}

MotionSmoothing::Pose::~Pose() {
    Smoothed().Visit([](MotionSmoothing& smoothed) { smoothed.transform().SetLocalPosition(smoothed._truePosition); });
}

void MotionSmoothing::BeginStep() {
    Smoothed().Visit([](MotionSmoothing& smoothed) { smoothed._beforeStep = smoothed.transform().localPosition(); });
}

void MotionSmoothing::OnEnable() {
    _beforeStep.reset();
    Smoothed().Join(*this, _seat);
}

}  // namespace crystalhold
