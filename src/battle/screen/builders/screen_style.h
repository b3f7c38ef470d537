#pragma once

#include "battle/screen/font_type.h"
#include "foundation/look/widgets.h"

namespace crystalhold {

enum class NumberForm { Text, Digits };
enum class BarForm { Filled, Sized };
enum class SpeedForm { Text, Picture };

/// The result screen can also set two digit pictures itself, which never refuse a number.
enum class ResultWaveForm { Text, Digits, LastTwoDigits };

/// How the battle screens of the art versions differ, beyond their sprites and colours.
struct ScreenStyle {
    NumberForm wave;
    NumberForm level;
    BarForm expBar;
    BarColor expColor;
    SpeedForm speed;
    ResultWaveForm resultWave;
    FontAnimation damageMotion;

    static const ScreenStyle& current();
};

}  // namespace crystalhold
