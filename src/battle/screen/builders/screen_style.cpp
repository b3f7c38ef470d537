/*
 * Keeps one constant set of display choices for each look and picks the set by the asset version.
 * The builders read it to decide which widgets to make, and thereby which pointers the components
 * receive.
 */
#include "battle/screen/builders/screen_style.h"

#include "foundation/assets/asset_loader.h"

namespace crystalhold {
namespace {

constexpr ScreenStyle dunes{
    .wave = NumberForm::Text,
    .level = NumberForm::Text,
    .expBar = BarForm::Sized,
    .expColor = BarColor::Gold,
    .speed = SpeedForm::Text,
    .resultWave = ResultWaveForm::LastTwoDigits,
    .damageMotion = FontAnimation::Parabola,
};

constexpr ScreenStyle neonNight{
    .wave = NumberForm::Digits,
    .level = NumberForm::Digits,
    .expBar = BarForm::Filled,
    .expColor = BarColor::Blue,
    .speed = SpeedForm::Picture,
    .resultWave = ResultWaveForm::Digits,
    .damageMotion = FontAnimation::Impact,
};

constexpr ScreenStyle meadow{
    .wave = NumberForm::Digits,
    .level = NumberForm::Text,
    .expBar = BarForm::Filled,
    .expColor = BarColor::Gem,
    .speed = SpeedForm::Text,
    .resultWave = ResultWaveForm::Text,
    .damageMotion = FontAnimation::RandomPop,
};

}  // namespace

const ScreenStyle& ScreenStyle::current() {
    switch (AssetLoader::Version()) {
        case AssetVersion::Version1: return dunes;
        case AssetVersion::Version2: return neonNight;
        // Version values without a case of their own land here, so a newly added one takes this
        // look until it gets its own set.
        default: return meadow;
    }
}

}  // namespace crystalhold
