/*
 * Bakes JSON source files into the job's output folder. Tables and the optional settings are
 * parsed only as a check and then written out as read, whereas texts are taken apart, grouped by
 * art version and key, and merged into one table for each art version. The output's StaticData
 * folder is emptied first, so the steps that fill it have to come after that. Bad JSON, a missing
 * text field or a repeated key ends the bake with an error naming the source file.
 */
#include "bake/text_assets.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace crystalhold::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using RecordsByKey = std::map<std::string, Json>;

constexpr std::array textFields{"key", "kr", "en", "jp", "zh_CN", "zh_TW"};
// The version of a record that has no "version" of its own. Such records are shared by all the
// tables.
constexpr int everyVersion = 0;

Json ReadJson(const fs::path& path) {
    try {
        return Json::parse(ReadFile(path));
    } catch (const Json::parse_error& error) {
        throw Error("{}: {}", path.string(), error.what());
    }
}

// The parsed value is dropped: parsing first means that a broken file throws before anything is
// written, and the copy keeps its source formatting.
void CopyJson(const fs::path& from, const fs::path& to) {
    ReadJson(from);
    WriteFile(to, ReadFile(from));
}

/// The text records by the art version that they are for.
std::map<int, RecordsByKey> ReadTexts(const fs::path& folder) {
    std::map<int, RecordsByKey> texts;
    for (const fs::path& path : FilesUnder(folder, ".json")) {
        for (Json& record : ReadJson(path)) {
            for (const char* field : textFields) {
                if (!record.contains(field) || !record[field].is_string()) {
                    throw Error("{}: no text \"{}\" in {}", path.string(), field, record.dump());
                }
            }
            const std::string key = record["key"];
            const int version = record.value("version", everyVersion);
            // The version has chosen the group by now, and is kept out of the baked record.
            record.erase("version");
            // A key may appear once for each version, even across files. The same key under 0 and
            // under 2 is no clash.
            if (!texts[version].emplace(key, record).second) {
                throw Error("{}: the key \"{}\" is already taken", path.string(), key);
            }
        }
    }
    return texts;
}

void BakeTexts(const Job& job) {
    auto texts = ReadTexts(job.source / "texts");
    for (const int version : artVersions) {
        RecordsByKey records = texts[version];
        // `insert` leaves keys that are already there alone, so a version's own record wins over
        // the shared one. With "ok" under both 0 and 2, Localize_2.json gets the record of 2 and
        // the other tables get the shared one.
        records.insert(texts[everyVersion].begin(), texts[everyVersion].end());
        Json table = Json::array();
        for (const auto& [key, record] : records) table.push_back(record);
        const std::string name = version == 1 ? "Localize.json" : fmt::format("Localize_{}.json", version);
        WriteFile(job.output / "StaticData/Localize" / name, Json{{"data", table}}.dump());
    }
}

}  // namespace

void BakeTextAssets(const Job& job) {
    fs::remove_all(job.output / "StaticData");
    const fs::path tables = job.source / "tables";
    for (const fs::path& path : FilesUnder(tables, ".json")) {
        CopyJson(path, job.output / "StaticData" / path.lexically_relative(tables));
    }
    BakeTexts(job);
    if (const fs::path settings = job.source / "settings.json"; fs::exists(settings)) {
        CopyJson(settings, job.output / settings.filename());
    }
}

}  // namespace crystalhold::bake
