/*
 * Sets up the floating numbers of the battle: a manager with one font and a recipe for its ring
 * objects. Each object has its digits under a separate child, which the number shifts to centre
 * them without disturbing its own motion.
 */
#include "battle/screen/bitmap_font.h"
#include "battle/screen/bitmap_font_manager.h"
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/builders/screen_style.h"
#include "battle/templates/template_parts.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {
namespace {

void BuildNumber(GameObject& root) {
    constexpr int digitCount = 10;  // Enough for any int.
    GameObject& digits = root.AddChild("Digits");
    auto& number = root.Add<BitmapFont>();
    number.transformAlignment = &digits.transform();
    for (int i = 0; i < digitCount; ++i) number.textSrs.push_back(&digits.AddChild("Digit").Add<SpriteRenderer>());
}

SpriteFrames DigitCharacters() {
    // Blank frames stand for the characters before '0', because `LayOut` indexes by `character -
    // firstCharacter`. Were the first character '.', two blanks would come before the digits.
    SpriteFrames characters('0' - FontType::firstCharacter);
    const SpriteFrames& digits = FramesAt("Digit");
    characters.insert(characters.end(), digits.begin(), digits.end());
    return characters;
}

}  // namespace

void BuildDamageNumbers(GameObject& scene) {
    auto& numbers = scene.AddChild("DamageNumbers").Add<BitmapFontManager>();
    numbers.poolObj = BuildNumber;
    // Only this key has a font, so `CreateFont` throws for others.
    numbers.fontTypes = {{
        .fontType = EFontType::MonsterHitDamage,
        .version = AssetLoader::ResourceVersion(),
        .size = 0.68f,
        .spacing = 0.72f,
        .plusOrder = orders::number,
        .resources = DigitCharacters(),
        .animation = ScreenStyle::current().damageMotion,
    }};
}

}  // namespace crystalhold
