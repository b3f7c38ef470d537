#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace crystalhold {

class Image;

/// Shows the last two digits of `value`, which is not negative. Up to 9 the tens are hidden.
void ShowTwoDigits(int value, const SpriteFrames& digits, Image& tens, Image& units);

/// A number from 0 to 99, made of digit pictures.
class SetNumberImage final : public Component {
public:
    SpriteFrames numberImage;  ///< By digit.
    Image* number1 = nullptr;  ///< The tens.
    Image* number2 = nullptr;  ///< The units.

    /// A value that does not fit is logged and changes nothing.
    void Init(int value) const;
};

}  // namespace crystalhold
