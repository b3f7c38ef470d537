/*
 * Ties colours, text styles and interface sprites to the art version that AssetLoader reports. The
 * version is asked for at each call, so a style or sprite belongs to the version in force when it
 * was made and does not follow a later change. Both sprite functions build their paths in the same
 * way, and both text styles take their ink from the current palette.
 */
#include "foundation/look/theme.h"

#include "engine/core/log.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {
namespace {

constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };

constexpr Theme dunes{
    .ink = Hex(0x3D2418),
    .soft = Hex(0xF0D6A8),
    .gold = Hex(0xFFC63A),
    .gem = Hex(0x4FE0D0),
    .green = Hex(0x5CB84A),
    .red = Hex(0xE0483A),
    .panel = Hex(0x6B3F2A),
    .panelLight = Hex(0x8A5638),
    .panelDark = Hex(0x4F2D1E),
    .paper = Hex(0xFFF1D6),
    .grades = {Hex(0xB0A498), Hex(0x6CBF54), Hex(0x4AA3DF), Hex(0xA965DC), Hex(0xFFA62E)},
};

constexpr Theme neonNight{
    .ink = Hex(0x0B0D1F),
    .soft = Hex(0xB9C2EE),
    .gold = Hex(0xFFD84A),
    .gem = Hex(0x53FFC5),
    .green = Hex(0x3FDC82),
    .red = Hex(0xFF4468),
    .panel = Hex(0x1A1F3D),
    .panelLight = Hex(0x2B3263),
    .panelDark = Hex(0x12152C),
    .paper = Hex(0xDFE5FF),
    .grades = {Hex(0x8B92B8), Hex(0x3FDC82), Hex(0x3FA9FF), Hex(0xB45CFF), Hex(0xFFB02E)},
};

constexpr Theme meadow{
    .ink = Hex(0x26283F),
    .soft = Hex(0xF0E0BD),
    .gold = Hex(0xFFC933),
    .gem = Hex(0x62E6FF),
    .green = Hex(0x4FC94F),
    .red = Hex(0xF04A4A),
    .panel = Hex(0x3A4270),
    .panelLight = Hex(0x505B96),
    .panelDark = Hex(0x2C3256),
    .paper = Hex(0xFFF8E8),
    .grades = {Hex(0xA6ADC0), Hex(0x62CF5A), Hex(0x4AA8F5), Hex(0xB068F2), Hex(0xFFAE2B)},
};

// Puts the interface folder in front, so "Icon/Gear" is looked up as "Ui/Icon/Gear" and PathOf
// turns that into the final path.
std::string UiPath(std::string_view path) {
    return AssetLoader::PathOf("Ui/" + std::string(path));
}

}  // namespace

// The palettes are constants, so the reference stays valid for good. Any version but the first two
// gets `meadow`.
const Theme& Theme::current() {
    switch (AssetLoader::Version()) {
        case AssetVersion::Version1: return dunes;
        case AssetVersion::Version2: return neonNight;
        default: return meadow;
    }
}

// The null is passed on after the log entry, so callers hand it to their widgets as it is.
const Sprite* UiSprite(std::string_view path) {
    const Sprite* sprite = Sprites::Load(UiPath(path));
    if (sprite == nullptr) Log::Error("The sprite " + UiPath(path) + " is missing");
    return sprite;
}

const SpriteFrames& UiFrames(std::string_view path) {
    return Sprites::LoadFrames(UiPath(path));
}

TextStyle Outlined(float size) {
    return {.size = size, .outlineWidth = 0.115f, .outlineColor = Theme::current().ink};
}

TextStyle Inked(float size) {
    return {.size = size, .color = Theme::current().ink};
}

}  // namespace crystalhold
