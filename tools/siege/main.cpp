/*
 * Plays the battle that Siege sets up, frame by frame, and prints its timings, draw calls and peak
 * memory as one line of JSON. main turns the command line into Options and hands them to Run,
 * which builds the game, lets the crowd warm up and then gathers the measured frames into Samples.
 * The reported figures are drawn from those samples at the end. Siege::Sustain comes before each
 * battle frame and outside the timed part, so that keeping up the crowd does not count.
 */
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/io/temporary_folder.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/draw_list.h"
#include "foundation/startup/flag_checks.h"
#include "siege/siege.h"

namespace crystalhold {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Lets the crowd sort itself out and the pools fill before anything is measured.
constexpr int warmUpFrames = 180;

struct Options {
    int monsters = 1000;
    int steps = 1000;
    GameOptions game;
    std::filesystem::path shot;
    bool placeTower = false;
    bool softwareRenderer = false;
};

// Times are in milliseconds. The vectors grow at different rates: step and navigation gain a value
// only on frames that ran a fixed step, while frame and drawCalls gain one on each measured frame.
struct Samples {
    std::vector<double> step;
    std::vector<double> navigation;
    std::vector<double> frame;
    std::vector<double> drawCalls;
    std::vector<double> softwareDraw;
};

/// Lobby frames drawn by SDL's software renderer for its figure.
constexpr int lobbyFrames = 120;

/// How long SDL's software renderer takes to draw the frame, when there is one to measure.
void MeasureSoftwareDraw(SdlRenderer* software, const DrawList& frame, Samples& samples) {
    if (software == nullptr) return;
    const auto start = Clock::now();
    software->Present(frame);
    samples.softwareDraw.push_back(Milliseconds(Clock::now() - start).count());
}

// Takes the nearest sample rather than interpolating: with 1000 samples, a share of 0.99 gives
// 0.99 * 999 = 989.01, so index 989 in sorted order. The vector is a copy because nth_element
// reorders it. It must not be empty, as size() - 1 would wrap around. The result keeps three
// decimals.
double Quantile(std::vector<double> samples, double share) {
    const auto nth = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return std::round(*nth * 1000) / 1000;
}

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// Frames for the crowd to find its new routes after a tower is placed.
constexpr int settlingFrames = 60;

/// A frame is shorter than a fixed step, so it holds one at most.
void MeasureFrame(GameDriver& game, SdlRenderer* software, Samples& samples) {
    const auto start = Clock::now();
    game.RunFrames();
    const DrawList& frame = game.engine().Draw();
    // Taken before the software renderer runs, so its drawing does not add to the frame time.
    const Milliseconds whole = Clock::now() - start;
    const Milliseconds step = game.engine().fixedStepsTime();

    // The fixed step is taken out: a frame of 5 ms with a step of 3 ms counts as 2 ms here and as
    // 3 ms in samples.step.
    samples.frame.push_back((whole - step).count());
    samples.drawCalls.push_back(static_cast<double>(frame.batches().size()));
    MeasureSoftwareDraw(software, frame, samples);
    if (step == Milliseconds::zero()) return;
    samples.step.push_back(step.count());
    samples.navigation.push_back(Navigation::current().lastStepTime().count());
}

/// The longest whole frame, drawing included, from the one in which a tower is placed in the crowd until the crowd has
/// settled on its new routes.
double LongestFrameWithNewTower(GameDriver& game, Siege& siege) {
    Milliseconds longest{};
    for (int frame = 0; frame < settlingFrames; ++frame) {
        // Topping up the crowd stays outside the clock, while placing the tower on the first frame
        // falls inside it.
        siege.Sustain();
        const auto start = Clock::now();
        if (frame == 0) Siege::PlaceTower();
        game.RunFrames();
        game.engine().Draw();
        longest = std::max<Milliseconds>(longest, Clock::now() - start);
    }
    return std::round(longest.count() * 1000) / 1000;
}

nlohmann::ordered_json Run(Options options) {
    // Declared before the game and so destroyed after it, which keeps the folder in place while
    // the game shuts down.
    const TemporaryFolder scratch;
    options.game.dataDir = scratch.path();
    // It outlives the game, whose textures it draws.
    std::optional<SdlRenderer> software;
    if (options.softwareRenderer) software.emplace(Vec2i(HeadlessDef().screenSize));
    GameDriver game({.game = options.game});

    Samples lobby;
    // The lobby has to be drawn first, since building the Siege leaves it for the battle.
    if (software) {
        game.WaitForLobby();
        for (int frame = 0; frame < lobbyFrames; ++frame) {
            game.RunFrames();
            MeasureSoftwareDraw(&*software, game.engine().Draw(), lobby);
        }
    }
    Siege siege(game, options.monsters);

    for (int frame = 0; frame < warmUpFrames; ++frame) {
        siege.Sustain();
        game.RunFrames();
    }
    Samples samples;
    // Counts fixed steps, not frames: a frame without a step is measured too, but does not bring
    // the end closer.
    while (std::ssize(samples.step) < options.steps) {
        siege.Sustain();
        MeasureFrame(game, software ? &*software : nullptr, samples);
    }
    // Read before the screenshot and the extra tower, because a peak never falls again and would
    // include their memory.
    const long peakRssMb = PeakResidentMegabytes();
    if (!options.shot.empty()) game.Screenshot().SavePng(options.shot);

    nlohmann::ordered_json report = {{"monsters", options.monsters},
                                     {"stepMsMedian", Quantile(samples.step, 0.5)},
                                     {"stepMsP99", Quantile(samples.step, 0.99)},
                                     {"navigationMsMedian", Quantile(samples.navigation, 0.5)},
                                     {"frameMsMedian", Quantile(samples.frame, 0.5)},
                                     {"drawCalls", std::lround(Quantile(samples.drawCalls, 0.5))},
                                     {"peakRssMb", peakRssMb}};
    if (software) {
        report["softwareLobbyDrawMsMedian"] = Quantile(lobby.softwareDraw, 0.5);
        report["softwareBattleDrawMsMedian"] = Quantile(samples.softwareDraw, 0.5);
    }
    // Runs last, so the frames after the placement stay out of the medians above.
    if (options.placeTower) report["placeTowerFrameMsMax"] = LongestFrameWithNewTower(game, siege);
    return report;
}

}  // namespace
}  // namespace crystalhold

int main(int argc, char** argv) {
    crystalhold::Options options;
    CLI::App app("Measures Crystalhold's battle with 30 towers and a crowd of monsters. See docs/tools.md.", "siege");
    app.add_option("--monsters", options.monsters, "The size of the crowd (default: 1000)")
        ->check(crystalhold::flags::WholeNumber(0, 20000));
    app.add_option("--steps", options.steps, "The fixed steps to measure (default: 1000)")
        ->check(crystalhold::flags::WholeNumber(1));
    app.add_option("--art-version", options.game.artVersion, "1, 2 or 3 (default)")
        ->check(crystalhold::flags::ArtVersion());
    app.add_option("--shot", options.shot, "Write a PNG of the last frame")->check(crystalhold::flags::NewFile());
    crystalhold::flags::AddFlag(
        app, "--place-tower", options.placeTower,
        "Afterwards, place one more tower in the crowd and report the longest frame that follows");
    crystalhold::flags::AddFlag(
        app, "--software-renderer", options.softwareRenderer,
        "Also draw each frame, and first those of the lobby, with SDL's software renderer, and report the time");
    crystalhold::flags::RefuseFlagsAsValues(app);
    app.failure_message(crystalhold::flags::Refused);
    CLI11_PARSE(app, argc, argv);

    try {
        // Run finishes before anything is written, so a failure leaves standard output empty and
        // shows up on standard error with exit code 1.
        std::cout << crystalhold::Run(options).dump() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "siege: " << error.what() << '\n';
        return 1;
    }
}
