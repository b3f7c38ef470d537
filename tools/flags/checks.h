#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace crystalhold::flags {

/// The checks of the tools' flags. Each refuses a value with a sentence that says what the value must be, after which
/// CLI11 names the flag: "--steps: must be a whole number of at least 1, not 0". They read the text as it was given,
/// before it is converted, so that a value that the flag's type cannot hold, or that it would wrap round, is refused
/// with the same sentence. `subject` begins the sentence where a flag takes several values, such as "each side".

namespace detail {

inline std::string Refusal(const std::string& subject, const std::string& wanted, const std::string& text) {
    std::string sentence = subject.empty() ? "must be " + wanted : subject + " must be " + wanted;
    return text.empty() ? sentence : sentence + ", not " + text;
}

}  // namespace detail

/// A whole number from `least` to `most`, written in decimal digits with at most a leading minus.
template <std::integral T>
CLI::Validator WholeNumber(T least, T most = std::numeric_limits<T>::max(), std::string subject = {}) {
    const bool open = most == std::numeric_limits<T>::max();
    const std::string wanted = open ? fmt::format("a whole number of at least {}", least)
                                    : fmt::format("a whole number from {} to {}", least, most);
    const std::string description = open ? fmt::format(">= {}", least) : fmt::format("{} to {}", least, most);
    return {[=](std::string& text) -> std::string {
                T value{};
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error == std::errc::result_out_of_range && open && !text.starts_with('-'))
                    return detail::Refusal(subject, fmt::format("{}, and at most {}", wanted, most), text);
                if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most)
                    return detail::Refusal(subject, wanted, text);
                return {};
            },
            description};
}

/// A finite number from `least` to `most`, or above `least` where `aboveLeast` is set.
inline CLI::Validator Number(double least, double most = std::numeric_limits<double>::infinity(),
                             bool aboveLeast = false, std::string subject = {}) {
    std::string wanted =
        aboveLeast ? fmt::format("a number above {}", least) : fmt::format("a number of at least {}", least);
    std::string description = aboveLeast ? fmt::format("> {}", least) : fmt::format(">= {}", least);
    if (std::isfinite(most)) {
        wanted = aboveLeast ? fmt::format("{} and at most {}", wanted, most)
                            : fmt::format("a number from {} to {}", least, most);
        description =
            aboveLeast ? fmt::format("{} and <= {}", description, most) : fmt::format("{} to {}", least, most);
    }
    return {[=](std::string& text) -> std::string {
                double value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                const bool inRange = (aboveLeast ? value > least : value >= least) && value <= most;
                if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || !inRange)
                    return detail::Refusal(subject, wanted, text);
                return {};
            },
            description};
}

/// One of the given words, spelt exactly.
inline CLI::Validator OneOf(std::vector<std::string> words) {
    const std::string listed =
        words.size() < 2 ? fmt::format("{}", fmt::join(words, ""))
                         : fmt::format("{} or {}", fmt::join(words.begin(), words.end() - 1, ", "), words.back());
    return {[=](std::string& text) -> std::string {
                for (const std::string& word : words) {
                    if (text == word) return {};
                }
                return detail::Refusal({}, words.size() < 2 ? listed : "one of " + listed, text);
            },
            fmt::format("{{{}}}", fmt::join(words, ","))};
}

/// The art versions, which every tool and the game number alike.
inline CLI::Validator ArtVersion() {
    return {[](std::string& text) -> std::string {
                int value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 3)
                    return detail::Refusal({}, "1, 2 or 3", text);
                return {};
            },
            "{1,2,3}"};
}

}  // namespace crystalhold::flags
