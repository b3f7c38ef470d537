/*
 * Turns damage values into floating numbers taken from a ring that is built once on waking.
 * `CreateFont` finds the font, takes the next number, places it and gives it its text; the digits
 * wait for `LateUpdate`, so a number reused within a frame is laid out once. A finished number
 * comes back through `PushObject`, which only hides it, since the ring never gives up its objects.
 */
#include "battle/screen/bitmap_font_manager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "battle/screen/bitmap_font.h"
#include "engine/core/live.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

BitmapFontManager* BitmapFontManager::Instance() {
    return Live<BitmapFontManager>::Get();
}

void BitmapFontManager::Awake() {
    // A manager that fails to claim the place builds no numbers and loads no fonts.
    if (!Live<BitmapFontManager>::Claim(*this)) return;

    Allocate();
    _prevInstatiateTime.resize(groups.size());
    for (const FontType& font : fontTypes) {
        // Fonts of other art versions are passed over, so the key alone is enough for the lookup.
        if (font.version != AssetLoader::ResourceVersion()) continue;
        if (!_fontTypesDic.emplace(font.fontType, font).second) {
            Log::Error(fmt::format("{} has the font type {} twice", font.version, fmt::underlying(font.fontType)));
        }
    }
}

void BitmapFontManager::Allocate() {
    for (int i = 0; i < allocateCount; ++i) {
        auto* number = GameObject::Build("Number", poolObj, &object()).Get<BitmapFont>();
        number->onPush = PushObject;
        PushObject(*number);
        _stack.push_back(number);
    }
}

BitmapFont& BitmapFontManager::PopObject() {
    // Taken in turn, whether still showing or not; after the last comes index 0 again. With an
    // empty ring `at` throws before the remainder divides by zero.
    BitmapFont& number = *_stack.at(_stackIndex);
    _stackIndex = (_stackIndex + 1) % _stack.size();
    number.object().SetActive(true);
    return number;
}

void BitmapFontManager::PushObject(BitmapFont& number) {
    number.object().SetActive(false);
}

void BitmapFontManager::CreateFont(Vec2 position, double value, Vec2 attackerPos, EFontType key, int groupIndex) {
    // Looked up first, so that an unknown key throws before a number is taken from the ring.
    const FontType& font = _fontTypesDic.at(key);
    BitmapFont& number = PopObject();
    if (groupIndex >= 0) JoinGroup(number, groupIndex);
    // Set after joining, because a change of parent or a lift of the group could move the number.
    number.transform().SetPosition(position);
    // Every hit makes a number, and an area attack makes a hundred in one step: the digits are written without a
    // format string, and as an integer where they fit one. The largest double has 309 digits.
    constexpr double integerLimit = 1e18;
    // Drops the fraction, so 12.9 shows 12. With 0.0 as the first argument, NaN also becomes 0.
    const double whole = std::trunc(std::max(0.0, value));
    std::array<char, 320> digits{};
    const auto written =
        whole < integerLimit
            ? std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(whole))
            : std::to_chars(digits.data(), digits.data() + digits.size(), whole, std::chars_format::fixed, 0);
    // Read before `ChangeNum` clears it. A number still waiting for its layout is in `_changed`
    // already and must not be added twice.
    const bool wasLaidOut = number.isLaidOut();
    number.ChangeNum(std::string_view(digits.data(), written.ptr), font, attackerPos);
    if (_laidOutInFrame == Time::frameCount()) {
        // Too late for this frame's layout, as from a later `LateUpdate`: it is laid out at once, as it used to be.
        number.LayOutIfChanged();
    } else if (wasLaidOut) {
        _changed.push_back(&number);
    }
}

void BitmapFontManager::LateUpdate() {
    _laidOutInFrame = Time::frameCount();
    for (BitmapFont* number : _changed) {
        try {
            number->LayOutIfChanged();
        } catch (...) {
            Log::Unobserved(std::current_exception());
        }
    }
    _changed.clear();
}

void BitmapFontManager::JoinGroup(const BitmapFont& number, std::size_t groupIndex) {
    constexpr double quickSuccession = 0.2;
    constexpr double greatestLift = 0.1;

    GameObject& group = *groups.at(groupIndex);
    number.object().SetParent(&group);
    const double pause = Time::time() - std::exchange(_prevInstatiateTime[groupIndex], Time::time());
    if (pause <= quickSuccession) {
        group.transform().SetPosition(group.transform().position() + Vec2(0, greatestLift - pause));
    }
}

}  // namespace crystalhold
