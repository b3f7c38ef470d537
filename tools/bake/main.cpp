/*
 * Reads the command line and then either bakes text assets, atlases and sound, or draws a single
 * contact sheet. Options write straight into the job and the sheet request, whose initial values
 * are the defaults. Rules that involve several options are checked once parsing is complete,
 * before any work starts. Faults end the program with a message and a code other than 0.
 */
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>

#include <CLI/CLI.hpp>

#include "bake/art/atlas.h"
#include "bake/art/contact_sheet.h"
#include "bake/job.h"
#include "bake/sound/clips.h"
#include "bake/text_assets.h"
#include "foundation/startup/flag_checks.h"

/// Read by the leak sanitizer. The font library under the SVG renderer never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    using namespace crystalhold::bake;

    Job job{.source = "assets", .output = "build/release/assets", .cache = "build/release/tools/bake/cache"};
    SheetRequest sheet;

    CLI::App app("Bakes Crystalhold's assets from their sources.");
    // Options copy these defaults when they are added, so this has to come before the first of
    // them. It makes the help show the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--source", job.source, "The folder of the sources")
        ->check(crystalhold::flags::Path())
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", job.output, "The folder of the baked assets")->check(crystalhold::flags::Path());
    app.add_option("--cache", job.cache, "Where rendered frames are kept between bakes")
        ->check(crystalhold::flags::Path());
    auto* sheetOption = app.add_option("--sheet", sheet.prefix, "Only draw a contact sheet of the sprites under a path")
                            ->check(crystalhold::flags::Path());
    // Gathered so that the callback below can refuse them without --sheet. A new option that only
    // a sheet uses belongs in here as well.
    const std::array sheetOnly{
        app.add_option("--version", sheet.version, "The sheet's art version")->check(crystalhold::flags::ArtVersion()),
        app.add_option("--zoom", sheet.zoom, "The sheet's pixels per art unit")
            ->check(crystalhold::flags::Number(0, std::numeric_limits<double>::infinity(), true)),
        crystalhold::flags::AddFlag(app, "--stills", sheet.stills, "Show only the first frame of each clip")};
    auto* fileOption = app.add_option("file", sheet.file, "The sheet's PNG file")->check(crystalhold::flags::Path());
    crystalhold::flags::RefuseFlagsAsValues(app);
    // A word or an option of the sheet's without --sheet would otherwise be passed over, and a whole bake begin.
    app.parse_complete_callback([&] {
        // An option counts as true once it was given on the command line, whatever its default. A
        // lone `hero.png` is therefore refused here.
        if (*fileOption && !*sheetOption)
            throw CLI::ExtrasError(
                fmt::format("'{}' was not expected: only --sheet PREFIX takes a FILE after it", sheet.file.string()),
                CLI::ExitCodes::ExtrasError);
        for (const CLI::Option* option : sheetOnly) {
            // For example, `--zoom 2` on its own stops here and names --zoom.
            if (*option && !*sheetOption)
                throw CLI::RequiresError(
                    fmt::format("{}: must come with --sheet PREFIX FILE, as only a sheet has it", option->get_name()),
                    CLI::ExitCodes::RequiresError);
        }
        // The other direction: a prefix alone does not say where the sheet should be written.
        if (*sheetOption && !*fileOption)
            throw CLI::ArgumentMismatch("--sheet: must be followed by PREFIX and then FILE");
    });
    app.failure_message(crystalhold::flags::Refused);
    // Returns from main on a parse error, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Named in full in every error, as a relative path means little to someone who ran the baker from elsewhere.
        job.source = std::filesystem::absolute(job.source);
        job.output = std::filesystem::absolute(job.output);
        job.cache = std::filesystem::absolute(job.cache);
        // The check on --source covers a folder that was given, not the default. This catches a
        // run from the wrong folder, where the default leads nowhere.
        if (!std::filesystem::is_directory(job.source)) {
            fmt::print(stderr, "bake: there are no sources at {}: run it from the project's root, or give --source\n",
                       job.source.string());
            return 1;
        }
        // A sheet replaces the bake, so the baking steps below are skipped.
        if (*sheetOption) {
            DrawContactSheet(job, sheet);
        } else {
            BakeTextAssets(job);
            BakeAtlases(job);
            BakeSound(job);
        }
    } catch (const std::exception& error) {
        // Error derives from std::runtime_error, so faults in the sources arrive here along with
        // those of the standard library. The first one ends the bake, and the steps after it do
        // not run.
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
    return 0;
}
