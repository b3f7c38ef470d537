/*
 * Reads the JSON sound sources into Recipes and refuses what it does not know. Recipes::Read takes
 * the instruments first, because voices refer to them by name, then the voices, effects and
 * scores. The JSON library calls the from_json functions for nested values, so one get_to fills a
 * whole tree, and most of them go through Members to keep defaults and catch unknown names.
 * ReadSource puts the file's path in front of an error from any depth.
 */
#include "bake/sound/recipes.h"

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace crystalhold::bake {
namespace {

using Json = nlohmann::json;

/// Reads an object's members into fields, which keep their defaults where a member is absent.
class Members {
public:
    // Takes its own copy, because reading a member removes it; whatever is left at the end was not
    // asked for.
    explicit Members(Json object) : _unread(std::move(object)) {}

    template <class T>
    Members& Read(const char* name, T& field) {
        if (_unread.contains(name)) _unread[name].get_to(field);
        // Erasing an absent name does nothing to an object, but the library throws for other kinds
        // of value, so a number or list in an object's place is refused here.
        _unread.erase(name);
        return *this;
    }

    template <class T>
    Members& Read(const char* name, std::optional<T>& field) {
        // The field gets a value only when the member is present; the inner call then picks the
        // plain overload. That is how a layer without "lowpass" or "highpass" stays unfiltered.
        return _unread.contains(name) ? Read(name, field.emplace()) : *this;
    }

    /// A misspelt member would otherwise go unheard.
    void RefuseOthers() const {
        if (!_unread.empty()) throw Error("unknown members {}", _unread.dump());
    }

private:
    Json _unread;
};

}  // namespace

// The library finds the from_json functions by argument-dependent lookup, which does not search
// the unnamed namespace. They are therefore static functions in the namespace of their types.
static void from_json(const Json& json, Wave& wave) {
    const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},
    };
    wave = Named(waves, json.get<std::string>());
}

static void from_json(const Json& json, Sweep& sweep) {
    // A pair such as [800, 200] sweeps from the first to the second; a single number fills both
    // ends and stays constant.
    sweep = json.is_array() ? Sweep{json.at(0), json.at(1)} : Sweep{json, json};
    // The synthesiser divides one end by the other and raises the ratio to a power, which needs
    // both above zero.
    if (sweep.from <= 0 || sweep.to <= 0) throw Error("the frequency {} is not positive", json.dump());
}

static void from_json(const Json& json, Modulation& modulation) {
    Members(json).Read("rate", modulation.rate).Read("depth", modulation.depth).RefuseOthers();
}

static void from_json(const Json& json, Layer& layer) {
    Members(json)
        .Read("wave", layer.wave)
        .Read("pitch", layer.pitch)
        .Read("glide", layer.glide)
        .Read("gain", layer.gain)
        .Read("at", layer.at)
        .Read("attack", layer.attack)
        .Read("decay", layer.decay)
        .Read("sustain", layer.sustain)
        .Read("release", layer.release)
        .Read("lowpass", layer.lowpass)
        .Read("highpass", layer.highpass)
        .Read("resonance", layer.resonance)
        .Read("fm", layer.fm)
        .Read("vibrato", layer.vibrato)
        .Read("tremolo", layer.tremolo)
        .RefuseOthers();
}

static void from_json(const Json& json, Room& room) {
    Members(json)
        .Read("decay", room.decay)
        .Read("echoDelay", room.echoDelay)
        .Read("echoFeedback", room.echoFeedback)
        .RefuseOthers();
}

static void from_json(const Json& json, Jingle& jingle) {
    Members(json)
        .Read("role", jingle.role)
        .Read("notes", jingle.notes)
        .Read("step", jingle.step)
        .Read("at", jingle.at)
        .Read("gain", jingle.gain)
        .RefuseOthers();
}

static void from_json(const Json& json, Effect& effect) {
    Members(json)
        .Read("loudness", effect.loudness)
        .Read("room", effect.room)
        .Read("layers", effect.layers)
        .Read("jingles", effect.jingles)
        .RefuseOthers();
}

static void from_json(const Json& json, Track& track) {
    Members(json)
        .Read("loudness", track.loudness)
        .Read("room", track.room)
        .Read("pan", track.pan)
        .Read("octave", track.octave)
        .RefuseOthers();
}

// Chords and phrases are kept as text and parsed only in the performance, so a wrong note is
// reported under the clip's name, not under this file's path.
static void from_json(const Json& json, Section& section) {
    Members(json).Read("chords", section.chords).Read("bars", section.bars).RefuseOthers();
}

static void from_json(const Json& json, Score& score) {
    Members(json)
        .Read("tempo", score.tempo)
        .Read("tracks", score.tracks)
        .Read("sections", score.sections)
        .Read("form", score.form)
        .RefuseOthers();
}

namespace {

Voice ReadVoice(const Json& json, const std::map<std::string, Instrument>& instruments) {
    Voice voice;
    std::map<std::string, std::string> cast;
    Members(json)
        .Read("transpose", voice.transpose)
        .Read("tempo", voice.tempo)
        .Read("swing", voice.swing)
        .Read("room", voice.room)
        .Read("roles", cast)
        .RefuseOthers();
    // Roles get copies of their instruments, so the voice does not depend on the map passed in. An
    // unknown instrument throws.
    for (const auto& [role, instrument] : cast) voice.roles[role] = Named(instruments, instrument);
    return voice;
}

// Catches every standard exception, so that parse errors, missing members and refused values all
// come out as an Error naming the file.
void ReadSource(const std::filesystem::path& path, auto read) {
    try {
        read(Json::parse(ReadFile(path)));
    } catch (const std::exception& error) {
        throw Error("{}: {}", path.string(), error.what());
    }
}

}  // namespace

Recipes Recipes::Read(const std::filesystem::path& folder) {
    Recipes recipes;
    std::map<std::string, Instrument> instruments;
    ReadSource(folder / "instruments.json", [&](const Json& json) { json.get_to(instruments); });
    ReadSource(folder / "voices.json", [&](const Json& json) {
        for (const int version : artVersions) {
            // A version without its member in voices.json makes `at` throw, so no version goes
            // without a voice.
            recipes.voices[version] = ReadVoice(json.at(fmt::format("Version{}", version)), instruments);
        }
    });
    for (const auto& path : FilesUnder(folder / "effects", ".json")) {
        ReadSource(path, [&](const Json& json) {
            for (const auto& [name, effect] : json.items()) {
                // Effects from all files share one set of names, and emplace leaves an existing
                // entry alone, so a duplicate is reported instead of replacing the first.
                if (!recipes.effects.emplace(name, effect).second) throw Error("\"{}\" is already taken", name);
            }
        });
    }
    for (const auto& path : FilesUnder(folder / "music", ".json")) {
        // Each file holds one score, named after the file without its extension.
        ReadSource(path, [&](const Json& json) { json.get_to(recipes.scores[path.stem().string()]); });
    }
    return recipes;
}

}  // namespace crystalhold::bake
