#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/text/date_time.h"

namespace crystalhold {

class GameObject;
class RectTransform;
class Transform;

/// Shortcuts for reading texts and for changing one coordinate of an object.
class Extensions {
public:
    // Numbers read the same in every language, and may have a sign and white space around them. Without a default
    // value, a text that is not a number of that type throws `std::invalid_argument`.
    static int ParseToInt(std::string_view value);
    static int ParseToInt(std::string_view value, int defaultValue);
    static float ParseToFloat(std::string_view value);
    static float ParseToFloat(std::string_view value, float defaultValue);
    static double ParseToDouble(std::string_view value);

    /// Keeps the kind that the text states. A text that is not a date gives the zero date.
    static DateTime ParseToDateTime(std::string_view value);

    static void SetActives(std::span<GameObject* const> objects, bool value);

    static void SetAnchoredPosition(RectTransform& rect, float x, float y);
    static void SetAnchoredPositionX(RectTransform& rect, float x);
    static void SetAnchoredPositionY(RectTransform& rect, float y);

    /// Puts both anchors and the pivot on one point.
    static void SetAnchor(RectTransform& rect, Vec2 anchor);

    static void SetPosX(Transform& transform, float x);
    static void SetLocalPosX(Transform& transform, float x);
    static void SetLocalScaleX(Transform& transform, float x);

    /// The first element that matches; the default value, null for pointers, when none does.
    template <std::ranges::forward_range List, class Predicate>
    static std::ranges::range_value_t<List> Find(const List& list, Predicate predicate) {
        const auto found = std::ranges::find_if(list, predicate);
        if (found == std::ranges::end(list)) return {};
        return *found;
    }
};

}  // namespace crystalhold
