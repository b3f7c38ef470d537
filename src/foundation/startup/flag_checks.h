#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "foundation/assets/art_versions.h"

namespace crystalhold::flags {

/// The checks of the flags of the game and its tools. Each refuses a value with a sentence that says what the value
/// must be, after which CLI11 names the flag: "--steps: must be a whole number of at least 1, not 0". They read the
/// text as it was given, before it is converted, so that a value that the flag's type cannot hold, or that it would
/// wrap round, is refused with the same sentence, and an empty one is called so. `subject` begins the sentence where a
/// flag takes several values, such as "each side". `Refused` is how the game and every tool then answer: the sentence,
/// and a pointer to --help.

namespace detail {

inline std::string Refusal(const std::string& subject, const std::string& wanted, const std::string& text) {
    std::string sentence = subject.empty() ? "must be " + wanted : subject + " must be " + wanted;
    return sentence + ", not " + (text.empty() ? "an empty word" : text);
}

inline std::vector<std::string> Split(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    std::string::size_type begin = 0;
    for (auto end = text.find(delimiter); end != std::string::npos; end = text.find(delimiter, begin)) {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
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

/// `count` values joined by `delimiter`, such as "0,0,40,0", each of which `each` accepts. `wanted` is what the whole
/// must be when the count is wrong, such as "four numbers L,B,R,T". The option takes the text as one value, as CLI11
/// would otherwise split it first and word a wrong count in its own way; `Values` then converts it.
inline CLI::Validator Several(std::size_t count, char delimiter, std::string wanted, CLI::Validator each) {
    return {[=](std::string& text) -> std::string {
                std::vector<std::string> parts = detail::Split(text, delimiter);
                if (parts.size() != count) return detail::Refusal({}, wanted, text);
                for (std::string& part : parts) {
                    if (std::string refusal = each(part); !refusal.empty()) return refusal;
                }
                return {};
            },
            each.get_description()};
}

/// The `N` values of a text that `Several` has accepted.
template <typename T, std::size_t N>
std::array<T, N> Values(const std::string& text, char delimiter) {
    const std::vector<std::string> parts = detail::Split(text, delimiter);
    std::array<T, N> values{};
    for (std::size_t i = 0; i < N && i < parts.size(); ++i) {
        std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), values[i]);
    }
    return values;
}

/// The art versions, which every tool and the game number alike.
inline CLI::Validator ArtVersion() {
    return {[](std::string& text) -> std::string {
                return IsArtVersion(text) ? std::string{} : detail::Refusal({}, ArtVersionsInWords(), text);
            },
            fmt::format("{{{}}}", fmt::join(artVersions, ","))};
}

/// A path of a file or folder, which an empty word is not: it would be taken for the default, or be no path at all.
inline CLI::Validator Path() {
    return {[](std::string& text) -> std::string { return text.empty() ? detail::Refusal({}, "a path", text) : ""; },
            ""};
}

/// Why a file cannot be written at `file`, or nothing when its folder is there and may be written in. Checked before
/// the work that makes the file, which may take long.
inline std::string UnwritableFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return "there is no folder " + folder.string();
    if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder.string() + " cannot be written in";
    return {};
}

/// A path of a file to write, in a folder that is there and may be written in.
inline CLI::Validator NewFile() {
    return {[](std::string& text) -> std::string {
                if (text.empty()) return detail::Refusal({}, "a path", text);
                const std::string reason = UnwritableFolder(text);
                return reason.empty() ? reason : "cannot be written, as " + reason;
            },
            ""};
}

/// A flag without a value, which, like every option, may be given once at most, and is given none: `--flag=garbage` is
/// refused in a sentence of the tools' own.
inline CLI::Option* AddFlag(CLI::App& app, const std::string& name, bool& value, const std::string& description) {
    return app.add_flag(name, value, description)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->disable_flag_override();
}

/// Refuses, as the value of any option of `app`, a word that begins with "--": it is a flag that followed an option
/// whose value was left out, and would otherwise be taken for a path or a name. Call it once every option is added;
/// the check goes before each option's own, so that this is the reason given.
inline void RefuseFlagsAsValues(CLI::App& app) {
    const CLI::Validator notAFlag(
        [](std::string& text) -> std::string {
            return text.starts_with("--") ? "must be followed by its value, not by the flag " + text : "";
        },
        "");
    for (CLI::Option* option : app.get_options()) {
        if (option->get_expected_min() > 0) option->transform(notAFlag);
    }
}

/// The answer to a call that CLI11 refuses: its sentence, and a pointer to --help. A flag given without its value, or
/// given twice, which CLI11 words as "--seed: 1 required UINT:>= 0 missing" or "--seed: At Most 1 required but
/// received 2", and a value given to a flag, "debug-console was given a disallowed flag override", are said in a
/// sentence too, and the words that nothing takes are quoted, so that an empty one shows.
inline std::string Refused(const CLI::App* app, const CLI::Error& error) {
    std::string sentence = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !app->remaining().empty()) {
        std::vector<std::string> quoted;
        for (const std::string& word : app->remaining()) quoted.push_back(fmt::format("'{}'", word));
        sentence = fmt::format("{} {} not expected", fmt::join(quoted, " "), quoted.size() > 1 ? "were" : "was");
    }
    const std::string_view name = std::string_view(sentence).substr(0, sentence.find(':'));
    const bool missing = sentence.ends_with(" missing");
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && name.starts_with('-') &&
        app->get_option_no_throw(std::string(name)) != nullptr &&
        (missing || sentence.find(": At Most ") != std::string::npos))
        sentence = fmt::format("{}: must be {}", name, missing ? "followed by its value" : "given once");
    if (constexpr std::string_view overridden = " was given a disallowed flag override";
        dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && sentence.ends_with(overridden))
        sentence = "--" + sentence.substr(0, sentence.size() - overridden.size()) + ": takes no value";
    return fmt::format("{}\nRun with --help for more information.\n", sentence);
}

}  // namespace crystalhold::flags
