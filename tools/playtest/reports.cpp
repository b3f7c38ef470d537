/*
 * Describes the running game as JSON: what is on screen, the state of play, the resources at hand
 * and the memory in use. The functions read the engine's global state at the moment of the call
 * and run no frames, so reports made in a row describe the same moment.
 */
#include "playtest/reports.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/prefabs.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/inspection.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/record_json.h"
#include "playtest/battle_report.h"

namespace crystalhold {
namespace {

/// As in a screenshot: left, top, width and height in whole pixels from the top left.
Json ScreenshotRect(const Rect& rect) {
    // Rounds the edges rather than the size, so that neighbours with a common edge still meet:
    // from 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const Vec2i min(glm::round(rect.min));
    const Vec2i max(glm::round(rect.max));
    // The engine measures y from the bottom: on a screen 1920 high, an upper edge at 1900 gives a
    // top of 20.
    return {min.x, static_cast<int>(Screen::size().y) - max.y, max.x - min.x, max.y - min.y};
}

}  // namespace

Json ReportUi() {
    // Made as arrays at once, so that an empty screen reports [] for both.
    Json report{{"controls", Json::array()}, {"texts", Json::array()}};
    for (const ControlReport& control : VisibleControls()) {
        report["controls"].push_back(
            {{"name", control.name}, {"rect", ScreenshotRect(control.rect)}, {"covered", !control.tapPoint}});
    }
    for (const TextReport& text : VisibleTexts()) {
        report["texts"].push_back({{"text", text.text},
                                   {"rect", ScreenshotRect(text.rect)},
                                   {"overflows", text.overflows},
                                   {"missingGlyphs", text.missingGlyphs},
                                   {"covered", text.covered}});
    }
    return report;
}

Json ReportState() {
    return {{"scene", Scenes::activeName()},
            {"timeScale", Time::timeScale()},
            {"record", UserPlayModel::main()},
            {"battle", ReportBattle()}};
}

Json ReportResources() {
    Json sounds = Json::array();
    // Without a clip list, sounds stays an empty array. Otherwise effects come first and music
    // after them, in one list.
    if (const AudioClipList* list = AudioManager::Instance()->CurrentClipList()) {
        for (const AudioClipInfo& effect : list->clips) sounds.push_back(effect.name);
        for (const AudioClipInfo& music : list->bgms) sounds.push_back(music.name);
    }
    // The slash ends the folder's name, so that "2" does not also match "20/".
    const std::string folder = AssetLoader::ResourceVersion() + "/";
    return {{"sprites", Sprites::Paths(folder)}, {"templates", Prefabs::Paths(folder)}, {"sounds", sounds}};
}

Json ReportMemory() {
    // The second number of statm is the resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // Also catches a file that could not be opened, since reading from it fails as well.
    if (!(statm >> pages >> resident)) throw std::runtime_error("The resident size cannot be read");
    // With pages of 4096 bytes, 2500 pages give 2500 * 4 = 10000.
    return {{"residentKb", resident * (sysconf(_SC_PAGESIZE) / 1024)}};
}

}  // namespace crystalhold
