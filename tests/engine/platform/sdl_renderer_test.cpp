#include "engine/platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace crystalhold {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};

/// The lobby's atlas at the size that a window of 387 x 688 pixels takes: red, but for a green band of rows whose
/// middle the quads below show, 1,440 rows down from the top.
Bitmap Atlas() {
    Bitmap atlas({2048, 1545}, red);
    for (int row = 1430; row < 1480; ++row) std::fill_n(&atlas.at(0, row), atlas.size.x, green);
    return atlas;
}

struct Case {
    std::string name;
    Vec2 center;
    Vec2 halfSize;
    float turn = 0;  ///< In degrees, anticlockwise.
};

void PrintTo(const Case& quad, std::ostream* out) {
    *out << quad.name;
}

/// Each quad covers the whole window with texels from the green band, so every pixel must be green.
class SdlSoftwareRendererTest : public testing::TestWithParam<Case> {};

TEST_P(SdlSoftwareRendererTest, DrawsAQuadLargerThanTheWindowFromTheTexelsThatItShows) {
    const Vec2 window{387, 688};
    SdlRenderer renderer{Vec2i(window)};
    const Texture atlas({2048, 1545}, Atlas);
    const Case& quad = GetParam();

    const Vec2 across = DirectionOf(quad.turn) * quad.halfSize.x;
    const Vec2 up = DirectionOf(quad.turn + 90) * quad.halfSize.y;
    // Eight texels across and 28 down, from the middle of the band.
    const Rect uv{{0.123f, 0.048f}, {0.127f, 0.066f}};
    DrawList frame;
    frame.Begin(window, {0, 0, 1});
    frame.AddQuad(atlas, {{{quad.center - across - up, green, uv.min},
                           {quad.center + across - up, green, {uv.max.x, uv.min.y}},
                           {quad.center + across + up, green, uv.max},
                           {quad.center - across + up, green, {uv.min.x, uv.max.y}}}});
    renderer.Present(frame);

    const Bitmap picture = renderer.picture();
    EXPECT_EQ(std::ranges::count(picture.pixels, green), picture.pixels.size());
}

INSTANTIATE_TEST_SUITE_P(Quads, SdlSoftwareRendererTest,
                         testing::Values(Case{"APanelThatRunsOffTheWindow", {193, 344}, {549, 450}},
                                         Case{"APanelTurnedALittle", {193, 344}, {549, 450}, 1},
                                         Case{"CornersFarOffTheScreen", {193, 344}, {1e6f, 1e6f}},
                                         Case{"ATurnedQuad", {193, 344}, {800, 800}, 30}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace crystalhold
