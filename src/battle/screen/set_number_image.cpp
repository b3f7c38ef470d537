/*
 * Shows a number as digit pictures. Init turns away what needs a third digit, and ShowTwoDigits
 * does the split.
 */
#include "battle/screen/set_number_image.h"

#include "engine/core/log.h"
#include "engine/ui/graphics/image.h"

namespace crystalhold {

void ShowTwoDigits(int value, const SpriteFrames& digits, Image& tens, Image& units) {
    tens.object().SetActive(value > 9);
    // 42 gives 4 and 2, and 142 gives the same.
    tens.sprite = digits.at(value / 10 % 10);
    units.sprite = digits.at(value % 10);
}

void SetNumberImage::Init(int value) const {
    if (value >= 100) {
        Log::Error("check maximum digit");
        return;
    }
    ShowTwoDigits(value, numberImage, *number1, *number2);
}

}  // namespace crystalhold
