/*
 * Draws sprites and tiles through a camera and checks the resulting pixels, batches or vertices.
 * The fixture makes the camera before each test, AddSquare places coloured squares, and PixelAt
 * turns a world position into a pixel of a fresh screenshot. One world unit is ten pixels, so a
 * square covers 20 by 20.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/world/motion_smoothing.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/tilemap.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

/// The camera sees ten world units each way on 100 pixels, and the sprite is a square of two units.
class WorldDrawingTest : public EngineTest {
protected:
    WorldDrawingTest() : EngineTest({}, {.screenSize = {100, 100}}) { GameObject::Create("Camera").Add<Camera>(); }

    SpriteRenderer& AddSquare(Color color, Vec2 position, int order = 0, GameObject* parent = nullptr) {
        auto& renderer = GameObject::Create("Square", parent).Add<SpriteRenderer>(&square, order);
        renderer.color = color;
        renderer.transform().SetLocalPosition(position);
        return renderer;
    }

    Pixel PixelAt(Vec2 position) {
        const Vec2i pixel(Camera::main()->WorldToScreen(position));
        // Screen positions count up from the bottom and picture rows down from the top: screen row
        // 50 is picture row 49.
        return Screenshot().at(pixel.x, 99 - pixel.y);
    }

    const Sprite square{.texture = &Texture::white(), .uv = {{}, {1, 1}}, .bounds = Rect::Around({}, {200, 200})};
};

TEST_F(WorldDrawingTest, SortsByOrderThenHeightAndAGroupAsOne) {
    SpriteRenderer& lower = AddSquare(red, {0, -0.5f});
    SpriteRenderer& higher = AddSquare(green, {0, 0.5f});
    // Both squares cover the origin. At equal order the one that stands lower is drawn last and
    // hides the other.
    EXPECT_EQ(PixelAt({}), red.ToBytes());
    EXPECT_EQ(engine().Draw().batches().size(), 1);

    higher.sortingOrder = 5;
    EXPECT_EQ(PixelAt({}), green.ToBytes());

    GameObject& group = GameObject::Create("Group");
    group.Add<SortingGroup>(-1);
    higher.object().SetParent(&group);
    AddSquare(blue, {}, 4, &group);
    // Order 5 now counts only within the group, which as a whole lies at -1, behind the red square
    // at 0. With red gone, green at 5 covers blue at 4.
    EXPECT_EQ(PixelAt({}), red.ToBytes());
    lower.SetEnabled(false);
    EXPECT_EQ(PixelAt({}), green.ToBytes());
}

TEST_F(WorldDrawingTest, ATranslucentQuadCoversEachPixelOnceAndBlinkTurnsItWhite) {
    SpriteRenderer& renderer = AddSquare(red.WithAlpha(0.5f), {});
    const Bitmap& picture = Screenshot();
    // Half red over black gives 128. A pixel blended twice would be brighter and one left out
    // would be black, and neither would be counted.
    EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{128, 0, 0, 255}), 20 * 20);

    renderer.color = red;
    renderer.blink = 1;
    EXPECT_EQ(PixelAt({}), colors::white.ToBytes());
}

TEST_F(WorldDrawingTest, SmoothingDrawsBetweenStepsAndLeavesTheTruePosition) {
    SpriteRenderer& renderer = AddSquare(red, {});
    renderer.object().Add<MotionSmoothing>();
    // One and a half steps leave half a step over, so drawing happens halfway between the last two
    // positions.
    engine().RunFrame(1.5f * Time::fixedDeltaTime);
    renderer.transform().SetLocalPosition({0.8f, 0});

    const DrawList& frame = engine().Draw();
    // Halfway from 0 to 0.8 is 0.4, or pixel 54, and the left edge lies ten pixels before it.
    // Without smoothing it would be at 48.
    EXPECT_NEAR(frame.quads(frame.batches()[0])[0][0].position.x, 44, 0.01);
    EXPECT_EQ(renderer.transform().position(), Vec2(0.8f, 0));
}

TEST_F(WorldDrawingTest, TilesLieOnTheirCellsOnBothSidesOfZero) {
    GameObject& map = GameObject::Create("Map");
    const Grid& grid = map.Add<Grid>(2);
    auto& tiles = map.Add<Tilemap>(grid);
    tiles.SetTile({-1, -2}, {&square, green});
    tiles.SetTile({1, 0}, {});
    // With cells of two units, cell (-1, -2) spans -2 to 0 across and -4 to -2 up, so its centre
    // is (-1, -3).
    EXPECT_EQ(PixelAt({-1, -3}), green.ToBytes());
    // The empty tile at (1, 0) still widens the bounds: columns -1 to 1 and rows -2 to 0 make
    // three each way.
    EXPECT_EQ(tiles.cellBounds().size(), Vec2i(3, 3));

    const Grid fine(0.64f);
    // A float cannot hold 0.64 exactly, so rounding must not push a cell into its neighbour on the
    // way back.
    for (int x = -40; x <= 40; ++x) EXPECT_EQ(fine.LocalToCell(fine.CellToLocal({x, -x})), Vec2i(x, -x));
}

}  // namespace
}  // namespace crystalhold
