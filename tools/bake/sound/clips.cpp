/*
 * Turns the sound recipes into WAV files, one for each recipe and voice, and skips the work when a
 * stamp in the cache matches the sources and no clip is missing. BakeSound first lists the clips
 * without synthesising anything; ParallelFor then performs, encodes and writes them on several
 * threads, which share the recipes and only read them.
 */
#include "bake/sound/clips.h"

#include <algorithm>
#include <functional>

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/sound/performance.h"

namespace crystalhold::bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same recipes are to sound different.
constexpr int synthRevision = 2;
constexpr const char* effectFolder = "Sound";
constexpr const char* musicFolder = "Music";

struct Clip {
    fs::path file;
    std::function<std::vector<Signal>()> perform;
};

/// The long ones come first, so that no core is left to finish one alone.
std::vector<Clip> ClipsOf(const Recipes& recipes, const Job& job) {
    std::vector<Clip> clips;
    const auto add = [&](const auto& recipesByName, const char* folder) {
        for (const auto& [version, voice] : recipes.voices) {
            for (const auto& [name, recipe] : recipesByName) {
                // The closure keeps references into the recipes, so these must outlive the clips.
                clips.push_back({job.VersionFolder(version) / folder / (name + ".wav"),
                                 [&recipe, &voice] { return Perform(recipe, voice); }});
            }
        }
    };
    add(recipes.scores, musicFolder);
    add(recipes.effects, effectFolder);
    return clips;
}

// Takes in file names as well as contents, because a score is named after its file.
std::string Fingerprint(const fs::path& folder) {
    std::string sources;
    for (const fs::path& path : FilesUnder(folder, ".json")) sources += path.filename().string() + ReadFile(path);
    return fmt::format("{} {:016x}", synthRevision, std::hash<std::string>{}(sources));
}

}  // namespace

void BakeSound(const Job& job) {
    const fs::path folder = job.source / "sound";
    if (!fs::exists(folder)) return;
    const Recipes recipes = Recipes::Read(folder);
    const std::vector<Clip> clips = ClipsOf(recipes, job);

    const fs::path stamp = job.cache / "sound.stamp";
    const std::string madeOf = Fingerprint(folder);
    const bool complete = std::ranges::all_of(clips, [](const Clip& clip) { return fs::exists(clip.file); });
    if (complete && fs::exists(stamp) && ReadFile(stamp) == madeOf) return;

    // Whole folders go, so clips whose recipe was renamed or dropped do not linger.
    for (const int version : artVersions) {
        for (const char* baked : {effectFolder, musicFolder}) fs::remove_all(job.VersionFolder(version) / baked);
    }
    ParallelFor(clips.size(), [&clips](std::size_t index) {
        const Clip& clip = clips[index];
        try {
            WriteFile(clip.file, EncodeWav(clip.perform()));
        } catch (const Error& error) {
            throw Error("{}: {}", clip.file.stem().string(), error.what());
        }
    });
    // ParallelFor rethrows a clip's error, so a failed bake does not get here and record its
    // sources as done.
    WriteFile(stamp, madeOf);
}

}  // namespace crystalhold::bake
