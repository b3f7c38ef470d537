/*
 * Tests texts against sets of characters and wraps text in colour markup. The regular expressions
 * are function-local statics, compiled on first use and shared by later calls. Markup is built in
 * layers: `ColorString` puts the tag around `ColorToHex`, which turns the channels into bytes
 * through `ToByte`.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>
#include <re2/re2.h>

#include "backend_client/core/kv_helper.h"

namespace Korvane::PelGameV2::Core {
namespace {

/// Halves go to the even neighbour, unlike in `Color::ToBytes`.
int ToByte(float channel) {
    // Clamping comes first, so the result stays in 0 to 255 and fits two hex digits: 1.5 gives
    // 255.
    return static_cast<int>(std::nearbyint(crystalhold::Clamp01(channel) * 255));
}

}  // namespace

bool KvHelper::CheckNicknameCondition(RegexCondition type, std::string_view nickname) {
    // In the order of RegexCondition.
    static const std::array<RE2, 7> patterns{"[0-9]+",
                                             "[a-zA-Z]+",
                                             "[가-힣]+",
                                             "[a-zA-Z0-9]+",
                                             "[a-zA-Z0-9가-힣]+",
                                             "[a-zA-Z가-힣]+",
                                             "[a-zA-Z0-9가-힣一-龥ぁ-ゔァ-ヴー々〆〤]+"};
    const auto index = static_cast<std::size_t>(type);
    // A value past the last pattern gives false, and a negative one becomes a huge index that
    // fails the same test. An empty nickname fails too, because each pattern needs at least one
    // character.
    return index < patterns.size() && RE2::FullMatch(nickname, patterns[index]);
}

bool KvHelper::CheckingSpecialText(std::string_view txt) {
    return txt.find_first_of(R"(~!@#$%^&*()=+|\/:;?"<>')") != std::string_view::npos;
}

bool KvHelper::CheckingText(std::string_view text) {
    static const RE2 letter("[a-zA-Z가-힣ㄱ-ㅎㅏ-ㅣぁ-ゔァ-ヴー々〆〤一-龥]");
    // One letter anywhere is enough: "12a" gives true, "123" false. Single jamo count here, though
    // no pattern of `CheckNicknameCondition` accepts them.
    return RE2::PartialMatch(text, letter);
}

std::string KvHelper::ColorToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

std::string KvHelper::ColorString(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", ColorToHex(color), text);
}

}  // namespace Korvane::PelGameV2::Core
