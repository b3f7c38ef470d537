#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/render_device.h"
#include "foundation/assets/art_versions.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/startup/flag_checks.h"
#include "foundation/startup/start_failure.h"

namespace crystalhold {
namespace {

using Clock = std::chrono::steady_clock;

/// The window's title, and that of the box that tells why the game has ended.
constexpr std::string_view gameName = "Crystalhold";

/// How a run ended: its exit code and, when the game failed, the reason to tell the player, which was logged already.
struct Ending {
    int exitCode = 0;
    std::optional<std::string> failure;
};

Ending RunFrames(Engine& engine, SdlPlatform& platform) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (true) {
        const Clock::time_point now = Clock::now();
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (const auto exitCode = Application::exitCode()) return {*exitCode, Application::failure()};
        if (platform.isVisible()) platform.renderDevice().Present(engine.Draw());

        // A late frame moves the schedule on instead of hurrying the next ones.
        const auto period = Clock::duration(std::chrono::seconds(1)) / Application::targetFrameRate();
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

Ending Run(GameOptions options) {
    SdlPlatform platform(std::string{gameName});
    Engine engine(platform, {.version = std::string(GameVersion()), .seed = std::random_device()()});
    try {
        if (options.dataDir.empty()) options.dataDir = SdlPlatform::UserDataFolder("crystalhold");
        StartGame(options);
    } catch (const std::exception& error) {
        // The words for the box are read while the engine can still find the texts. The log keeps its English.
        std::fprintf(stderr, "crystalhold: %s\n", error.what());
        return {EXIT_FAILURE, StartFailureInPlayersWords(error)};
    }
    if (const Sprite* icon = AssetLoader::LoadSprite("Ui/WindowIcon")) platform.SetIcon(icon->ToBitmap());
    return RunFrames(engine, platform);
}

/// A player who started the game from a desktop sees no standard error, so a failure is also told in a box. The window
/// has closed by then, an error on the way out of it included, and the box is all that is left on the screen.
void ShowFailure(const std::string& reason) {
    SdlPlatform::ShowError(std::string{gameName}, reason);
}

int Play(const GameOptions& options) {
    try {
        const Ending ending = Run(options);
        if (ending.failure) ShowFailure(*ending.failure);
        return ending.exitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crystalhold: %s\n", error.what());
        ShowFailure(error.what());
        return 1;
    }
}

}  // namespace
}  // namespace crystalhold

int main(int argc, char** argv) {
    crystalhold::GameOptions options;
    CLI::App app("Crystalhold, a tower-defence game", "crystalhold");
    // An empty word would quietly stand for the default folder, which the player did not ask for.
    app.add_option("--data-dir", options.dataDir, "Where the save is kept (default: the system's place for user data)")
        ->type_name("DIR")
        ->check(crystalhold::flags::Path());
    app.add_option("--art-version", options.artVersion, "1 dunes, 2 neon night, 3 meadow (default)")
        ->check(crystalhold::flags::ArtVersion());
    // Given twice, as every option, it is refused: a repeat is a slip in a command line, never a wish.
    crystalhold::flags::AddFlag(app, "--debug-console", options.debugConsole,
                                "Show the button that opens the debug actions");
    crystalhold::flags::RefuseFlagsAsValues(app);
    app.set_version_flag("--version", "Crystalhold " + std::string(crystalhold::GameVersion()));
    app.failure_message(crystalhold::flags::Refused);
    CLI11_PARSE(app, argc, argv);

    return crystalhold::Play(options);
}
