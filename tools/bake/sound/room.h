#pragma once

#include "bake/sound/signal.h"

namespace crystalhold::bake {

/// The space that sounds are heard in.
struct Room {
    /// Seconds in which the reverberation falls by 60 decibels.
    double decay = 1;
    /// Seconds between distinct echoes, and the share of a sound that each one keeps.
    double echoDelay = 0.25;
    double echoFeedback = 0;
};

/// What the room gives back for a sound, without the sound itself. Each channel gets reflections of its own.
Signal Reverberate(const Signal& dry, const Room& room, int channel = 0);

}  // namespace crystalhold::bake
