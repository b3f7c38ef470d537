/*
 * Reads numbers and dates from text and changes single coordinates of objects. Every number goes
 * through `TryParse`, which reports failure as an empty optional; the overloads without a default
 * turn that into an exception through `Parse`, and those with one put the default in its place.
 * The setters for one axis read the current vector and write it back with the other coordinate
 * unchanged.
 */
#include "foundation/helpers/extensions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/text/strings.h"
#include "engine/ui/rect_transform.h"

namespace crystalhold {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus, so a plus is dropped here. In "+-5" it stays,
    // which makes the text fail instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be used up: "12px" stops at the p, and "1.5" read as an int stops at the
    // point, so both fail. A value too large for the type fails too, and the finite check rejects
    // "inf" and "nan", which `std::from_chars` accepts for floating types.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> number = TryParse<T>(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a {}number", text, std::integral<T> ? "whole " : ""));
}

}  // namespace

int Extensions::ParseToInt(std::string_view value) {
    return Parse<int>(value);
}

int Extensions::ParseToInt(std::string_view value, int defaultValue) {
    return TryParse<int>(value).value_or(defaultValue);
}

float Extensions::ParseToFloat(std::string_view value) {
    return Parse<float>(value);
}

float Extensions::ParseToFloat(std::string_view value, float defaultValue) {
    return TryParse<float>(value).value_or(defaultValue);
}

double Extensions::ParseToDouble(std::string_view value) {
    return Parse<double>(value);
}

DateTime Extensions::ParseToDateTime(std::string_view value) {
    return DateTime::Parse(Trim(value)).value_or(DateTime());
}

void Extensions::SetActives(std::span<GameObject* const> objects, bool value) {
    for (GameObject* object : objects) object->SetActive(value);
}

void Extensions::SetAnchoredPosition(RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition({x, y});
}

void Extensions::SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

void Extensions::SetAnchoredPositionY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

void Extensions::SetAnchor(RectTransform& rect, Vec2 anchor) {
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
}

void Extensions::SetPosX(Transform& transform, float x) {
    transform.SetPosition({x, transform.position().y});
}

void Extensions::SetLocalPosX(Transform& transform, float x) {
    transform.SetLocalPosition({x, transform.localPosition().y});
}

void Extensions::SetLocalScaleX(Transform& transform, float x) {
    transform.SetLocalScale({x, transform.localScale().y});
}

}  // namespace crystalhold
