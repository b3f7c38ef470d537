/*
 * Writes numbers as text and fills the places of a pattern. `FormatList` walks the pattern,
 * `FillPlace` picks the argument and `ToText` sends it on by its type. A number becomes a
 * `Decimal` and its style a `Layout`; `Write` then rounds the one to fit the other and joins the
 * pieces. Letter styles are tried before masks, and `WritePlain` takes over when there is no style
 * or neither reading succeeds.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace crystalhold {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;
// No 64-bit integer has more digits, so the exponent in `WritePlain` is at most 18 and whole
// numbers are never written with an E.
constexpr int integerDigits = 19;
constexpr int defaultDecimals = 2;

/// The number 0.`digits` x 10^`point`. Rounding works on these digits rather than on the binary value, so that 0.145f,
/// which is stored as 0.14499999..., still counts as a half.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
    int precision = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds on the first digit dropped. For 9.99 to one decimal, digits 999 with point 1 keep two
    // digits; the dropped 9 rounds up, both nines fall away, and 1 with point 2 is left, which is
    // 10. A cut before the first digit, as for 0.05 to no decimals, leaves zero.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::clamp<std::ptrdiff_t>(kept, 0, std::ssize(digits)));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

/// How the digits of a number are laid out.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

Decimal ToDecimal(std::int64_t number) {
    // The sign is cut from the text, because negating the lowest 64-bit value would overflow.
    std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    const int point = static_cast<int>(digits.size());
    return {.negative = number < 0, .digits = std::move(digits), .point = point, .precision = integerDigits};
}

Decimal ToDecimal(double number, int precision) {
    // 1234.5 at 7 digits gives 1.234500e+03, hence digits 1234500 and point 4. The cut at index 2
    // relies on a decimal point in the text, so `precision` must be at least 2.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), precision - 1);  // d.dddddde+xx
    const std::size_t exponentAt = text.find('e');
    return {.negative = number < 0,
            .digits = text[0] + text.substr(2, exponentAt - 2),
            .point = std::stoi(text.substr(exponentAt + 1)) + 1,
            .precision = precision};
}

std::string Write(Decimal number, const Layout& layout) {
    // This comes before rounding because the decimals are those of the percentage: 0.455 to none
    // is 45.5, then 46.
    if (layout.percent) number.point += 2;
    number.RoundTo(layout.maxDecimals);

    std::string whole;
    for (int i = 0; i < number.point; ++i) whole += number.DigitAt(i);
    whole.erase(0, whole.find_first_not_of('0'));
    if (std::ssize(whole) < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    if (layout.grouped) {
        // Working from the right keeps the places still to come valid: 1234567 takes a comma at 4,
        // then at 1.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }

    std::string decimals;
    for (int i = 0; i < layout.maxDecimals; ++i) decimals += number.DigitAt(number.point + i);
    while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') decimals.pop_back();

    // Checked after rounding, so that -0.004 with two decimals shows as 0.00 without a minus.
    const bool showsZero = number.digits.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}{}{}{}{}", number.negative && !showsZero ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

std::string WritePlain(Decimal number) {
    const int exponent = number.point - 1;
    // Enough for the smallest numbers written without an exponent: 0.0001234567 needs ten
    // decimals, and a float gets 11. Zeros at the end fall away.
    const Layout everyDigit{.maxDecimals = number.precision + 4};
    if (exponent > -5 && exponent < number.precision) return Write(number, everyDigit);
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, everyDigit), exponent);
}

/// A letter with an optional count of one or two digits.
std::optional<Layout> ReadLetterStyle(std::string_view style) {
    const std::optional<unsigned> count = ParseInteger<unsigned>(style.substr(1));
    if (style.size() > 3 || (style.size() > 1 && !count)) return std::nullopt;

    const int decimals = static_cast<int>(count.value_or(defaultDecimals));
    switch (ToLower(style[0])) {
        case 'd': return Layout{.minWhole = std::max(1, static_cast<int>(count.value_or(1)))};
        case 'f': return Layout{.minDecimals = decimals, .maxDecimals = decimals};
        case 'n': return Layout{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
        case 'p': return Layout{.minDecimals = decimals, .maxDecimals = decimals, .percent = true, .suffix = "%"};
        default: return std::nullopt;
    }
}

// Only the first run of mask characters sets the digits; the text around it becomes prefix and
// suffix, which view `style` and must not outlive it.
std::optional<Layout> ReadMask(std::string_view style) {
    if (style.find_first_of("0#") == std::string_view::npos) return std::nullopt;
    const std::size_t begin = style.find_first_of("0#.");
    const std::size_t end = std::min(style.find_first_not_of("0#.,", begin), style.size());

    Layout layout{.minWhole = 0,
                  .percent = style.find('%') != std::string_view::npos,
                  .prefix = style.substr(0, begin),
                  .suffix = style.substr(end)};
    bool pastPoint = false;
    for (const char mark : style.substr(begin, end - begin)) {
        if (mark == '.') {
            pastPoint = true;
        } else if (mark == ',') {
            layout.grouped = true;
        } else if (pastPoint) {
            ++layout.maxDecimals;
            if (mark == '0') layout.minDecimals = layout.maxDecimals;
        } else if (mark == '0' || layout.minWhole > 0) {
            // Once a 0 has been seen, a later # counts like one: 0# shows at least two digits, #0
            // at least one.
            ++layout.minWhole;
        }
    }
    return layout;
}

std::string WriteNumber(const Decimal& number, std::string_view style) {
    if (style.empty()) return WritePlain(number);
    std::optional<Layout> layout = ReadLetterStyle(style);
    if (!layout) layout = ReadMask(style);
    return layout ? Write(number, *layout) : WritePlain(number);
}

std::string WriteReal(double number, int precision, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return WriteNumber(ToDecimal(number, precision), style);
}

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const std::optional<std::size_t> index = ParseInteger<std::size_t>(place.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return ToText(arguments[*index], colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

}  // namespace

std::string ToText(FormatArgument argument, std::string_view style) {
    const FormatArgument::Value& value = argument.value();
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return WriteNumber(ToDecimal(*whole), style);
    // The float widens to a double, and seven digits drop the noise this reveals: 0.1f is
    // 0.10000000149..., shown as 0.1.
    if (const auto* real = std::get_if<float>(&value)) return WriteReal(*real, floatDigits, style);
    if (const auto* real = std::get_if<double>(&value)) return WriteReal(*real, doubleDigits, style);
    return std::string(std::get<std::string_view>(value));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // A place ends at the next brace, provided that one closes. If it opens, or there is none,
        // this brace is plain text.
        const std::size_t end = pattern.front() == '{' ? pattern.find_first_of("{}", 1) : std::string_view::npos;
        if (end != std::string_view::npos && pattern[end] == '}') {
            // The filled-in text goes straight to the result and is not scanned again, so braces
            // inside an argument stay as they are.
            text += FillPlace(pattern.substr(1, end - 1), arguments).value_or(std::string(pattern.substr(0, end + 1)));
            pattern.remove_prefix(end + 1);
        } else {
            text += pattern.front();
            // A doubled brace is written once and both are skipped, so {{0}} comes out as {0}.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace crystalhold
