/*
 * Turns the command line into a GameDriverDef, starts the game with it and runs the script from
 * standard input, with the answers on standard output. Option values are checked during parsing,
 * before a game exists. A failure after that goes to standard error with exit code 1, so the
 * answers stay free of messages.
 */
#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/io/temporary_folder.h"
#include "engine/text/date_time.h"
#include "foundation/startup/flag_checks.h"
#include "playtest/game_driver.h"
#include "playtest/script.h"

namespace crystalhold {
namespace {

/// A screen's side in pixels, and so also the most that an inset of the safe area can be.
constexpr int minSide = 16;
constexpr int maxSide = 8192;

// The setters keep a reference to the device and run during the parse, after this function has
// returned, so the device must live until then. An option that is not given leaves its default
// alone.
void AddDeviceOptions(CLI::App& app, HeadlessDef& device) {
    // Static, because the setter below still looks names up here after the function has returned.
    static const std::map<std::string, SystemLanguage> languages{{"kr", SystemLanguage::Korean},
                                                                 {"en", SystemLanguage::English},
                                                                 {"jp", SystemLanguage::Japanese},
                                                                 {"zh_CN", SystemLanguage::ChineseSimplified},
                                                                 {"zh_TW", SystemLanguage::ChineseTraditional}};
    // The check runs first and lets through just the names in the map, so at() finds its entry. A
    // new language must go into both lists.
    const auto setLanguage = [&device](const std::string& name) { device.language = languages.at(name); };
    app.add_option_function<std::string>("--language", setLanguage, "The device's language (default: en)")
        ->check(flags::OneOf({"kr", "en", "jp", "zh_CN", "zh_TW"}));

    const auto setSize = [&device](const std::string& text) {
        const auto size = flags::Values<int, 2>(text, 'x');
        device.screenSize = Vec2(size[0], size[1]);
    };
    app.add_option_function<std::string>("--size", setSize, "The screen in pixels (default: 1080x1920)")
        ->type_name("WxH")
        ->check(flags::Several(2, 'x', "two whole numbers WxH", flags::WholeNumber(minSide, maxSide, "each side")));

    // The order is left, bottom, right, top: "0,34,0,47" keeps 34 pixels free below and 47 above.
    const auto setInsets = [&device](const std::string& text) {
        const auto i = flags::Values<float, 4>(text, ',');
        device.unsafeArea = {i[0], i[1], i[2], i[3]};
    };
    app.add_option_function<std::string>("--safe-area", setInsets, "The safe area's insets in pixels")
        ->type_name("L,B,R,T")
        ->check(flags::Several(4, ',', "four numbers L,B,R,T", flags::Number(0, maxSide, false, "each inset")));

    // Has no separate check, so it throws ValidationError itself, which the parser reports like
    // any other bad option.
    const auto setNow = [&device](const std::string& text) {
        const auto time = DateTime::Parse(text);
        if (!time)
            throw CLI::ValidationError("--now", "must be a date and time in ISO 8601, such as 2030-01-15T12:00:00Z");
        const DateTime epoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        // The clock counts from 1970 in UTC, so an offset is taken out first: 12:00+09:00 becomes
        // 03:00.
        const TimeSpan sinceEpoch = time->ToUniversalTime() - epoch;
        if (std::abs(sinceEpoch.totalSeconds()) > GameDriver::clockReach)
            throw CLI::ValidationError(
                "--now", fmt::format("must be a date and time from {} to {}, which the clock can hold, not {}",
                                     epoch.AddSeconds(-GameDriver::clockReach).ToIso8601(),
                                     epoch.AddSeconds(GameDriver::clockReach).ToIso8601(), text));
        // A tick is 100 nanoseconds, so ten make a microsecond: one second is 10,000,000 ticks and
        // becomes 1,000,000.
        device.now = decltype(device.now)(std::chrono::microseconds(sinceEpoch.ticks() / 10));
    };
    app.add_option_function<std::string>("--now", setNow, "The wall clock at start (default: 2030-01-15T12:00:00Z)")
        ->type_name("ISO-8601");
}

void Play(GameDriverDef def) {
    // Declared before the game and so destroyed after it: the folder outlasts the game that keeps
    // its save there. It stays empty when the caller named a folder.
    std::optional<TemporaryFolder> scratch;
    if (def.game.dataDir.empty()) def.game.dataDir = scratch.emplace().path();
    GameDriver game(def);
    RunScript(game, std::cin, std::cout);
}

}  // namespace
}  // namespace crystalhold

int main(int argc, char** argv) {
    crystalhold::GameDriverDef def;
    CLI::App app("Plays Crystalhold without a display, by the script on standard input. See docs/tools.md.",
                 "playtest");
    app.add_option("--data-dir", def.game.dataDir, "Where the save is kept (default: a fresh temporary folder)")
        ->check(crystalhold::flags::Path());
    // A second --assets is refused rather than replacing the first.
    app.add_option("--assets", def.engine.assetOverrides, "Files that stand in for the baked ones of the same path")
        ->check(crystalhold::flags::Path())
        ->check(CLI::ExistingDirectory)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    app.add_option("--seed", def.engine.seed, "The random seed (default: 1)")
        ->check(crystalhold::flags::WholeNumber<std::uint64_t>(0));
    app.add_option("--art-version", def.game.artVersion, "1, 2 or 3 (default)")
        ->check(crystalhold::flags::ArtVersion());
    crystalhold::flags::AddFlag(app, "--debug-console", def.game.debugConsole, "Show the debug console's button");
    crystalhold::AddDeviceOptions(app, def.device);
    crystalhold::flags::RefuseFlagsAsValues(app);
    app.failure_message(crystalhold::flags::Refused);
    // On a bad option or --help this returns from main with the parser's own exit code, and no
    // game is started.
    CLI11_PARSE(app, argc, argv);

    // By the time the message is written, the exception has left Play, and the game and its
    // temporary folder are gone.
    try {
        crystalhold::Play(def);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
