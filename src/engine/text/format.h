#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace crystalhold {

/// One value for a place of a pattern. It only views a text, so it must not outlive the call it is passed to.
class FormatArgument {
public:
    using Value = std::variant<std::int64_t, float, double, std::string_view>;

    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    FormatArgument(T number) : _value(static_cast<std::int64_t>(number)) {}
    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : _value(std::string_view(text)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}
    FormatArgument(bool flag) : _value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(char) = delete;  // It would show as its code.

    const Value& value() const { return _value; }

private:
    Value _value;
};

/// The text of one value, the same in every language. Texts ignore the style; for numbers it is one of:
///
///     (none)   up to 7 significant digits of a float, 15 of a double
///     D3       a whole number, zero-filled       7 -> 007
///     F1       fixed decimals                    2.25 -> 2.3
///     N0       the same with thousands grouped   12345 -> 12,345
///     P0       the same as a percentage          0.45 -> 45%
///     a mask   0 is a digit that always shows, # one that shows when it matters, a comma groups thousands, a percent
///              sign multiplies by 100, and other characters show as they are: 00, 0.##, #,0, +0.#%
///
/// Halves round away from zero. A style that is none of these is ignored.
std::string ToText(FormatArgument argument, std::string_view style = {});

/// `Format` for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the places {index} and {index:style} of a pattern (styles: see `ToText`); {{ and }} stand for braces.
/// Patterns come from translations, so nothing fails: a malformed place, or one with no argument, shows as written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

}  // namespace crystalhold
