/*
 * Moves the hand along the stroke in proportion to the time, so 0.5 puts it at (-100, 25), then
 * starts over.
 */
#include "battle/screen/tutorial_finger.h"

#include "engine/core/time.h"

namespace crystalhold {

void TutorialFinger::Update() {
    _elapsedTime += Time::deltaTime();
    if (_elapsedTime > 1) _elapsedTime = 0;
    center->SetLocalPosition(stroke * _elapsedTime);
}

}  // namespace crystalhold
