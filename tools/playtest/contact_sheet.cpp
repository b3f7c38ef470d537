/*
 * Draws sprites as a grid of labelled cells over the running game and takes a screenshot of it.
 * DrawContactSheet finds the sprites, swaps in a screen large enough for them, has BuildSheet fill
 * the grid, and afterwards removes the grid and puts the device back.
 */
#include "playtest/contact_sheet.h"

#include "engine/platform/headless/simulation.h"
#include "engine/text/format.h"
#include "engine/ui/widget.h"

namespace crystalhold {
namespace {

constexpr int columns = 10;
constexpr Vec2 cellSize{192, 192};
constexpr float labelHeight = 40;

void BuildSheet(GameObject& root, const std::vector<std::string>& paths, std::size_t prefixLength) {
    constexpr int frontmost = 1'000'000;
    const Widget sheet = Widget::ScreenCanvas(root, "Sheet", frontmost).Child("Paper").Solid(Color::Hex(0x6d7691));
    sheet.Grid({.cellSize = cellSize, .columns = columns});
    for (const std::string& path : paths) {
        const Sprite* sprite = Sprites::Load(path);
        // Each side is capped on its own, at 184 by 144, and smaller sprites keep their size:
        // 400x100 becomes 184x100.
        const Vec2 size = glm::min(sprite->size(), cellSize - Vec2{8, labelHeight + 8});
        const Widget cell = sheet.Child("Cell");
        cell.Child("Sprite").At(anchor::center, {0, labelHeight / 2}, size).Picture(sprite);
        cell.Child("Label").Bottom(labelHeight).Write(path.substr(prefixLength), {.size = 16});
    }
}

}  // namespace

Bitmap DrawContactSheet(Simulation& simulation, std::string_view prefix) {
    const std::vector<std::string> paths = Sprites::Paths(prefix);
    if (paths.empty()) throw std::runtime_error(Format("There is no sprite under {0}", prefix));
    // Rounds up: 23 sprites take (23 + 9) / 10 = 3 rows, and 20 take 2.
    const int rows = (static_cast<int>(paths.size()) + columns - 1) / columns;
    const Vec2 size = cellSize * Vec2(columns, rows);

    // A screen that is at least as high as the reference layout draws it at full size; the rest is cut off below.
    HeadlessDef& device = simulation.platform().device;
    // Replaces the whole definition, so language, insets and clock are also at their defaults
    // during the shot.
    const HeadlessDef playing = std::exchange(device, {.screenSize = glm::max(size, Canvas::referenceSize)});
    // Must be read while the sheet's screen is in place, as the crop below depends on it.
    const float scale = Canvas::scaleFactor();

    // Labels drop the folder: for "art/ui/btn" the first 7 characters go. Without a slash, npos +
    // 1 wraps to 0 and the whole path stays.
    GameObject& root = GameObject::Build("ContactSheet",
                                         [&](GameObject& object) { BuildSheet(object, paths, prefix.rfind('/') + 1); });
    // No frame is run before the screenshot, so the layout is worked out here.
    root.GetInChildren<RectTransform>()->RebuildLayout();
    Bitmap picture = simulation.Screenshot();
    root.Destroy();
    device = playing;

    picture.size.y = std::min(picture.size.y, static_cast<int>(size.y * scale));
    picture.pixels.resize(static_cast<std::size_t>(picture.size.x) * picture.size.y);
    return picture;
}

}  // namespace crystalhold
