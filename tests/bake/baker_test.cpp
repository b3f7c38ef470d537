/*
 * Bakes small drawings and texts in a temporary folder and checks the files or images that come
 * out. The fixture writes the style sheets once, and each test then writes its own drawings and
 * runs the baker on the same job, so that a second bake in one test meets the cache of the first.
 * The packer is tested alone at the end, without files.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/art/atlas.h"
#include "bake/art/packer.h"
#include "bake/art/renderer.h"
#include "bake/text_assets.h"
#include "engine/io/temporary_folder.h"

namespace crystalhold::bake {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakerTest : public testing::Test {
protected:
    // Each version's sheet paints the class "role" in its own red, 50 for version 1 and 100 for
    // version 2, so a pixel tells which palette was used.
    BakerTest() {
        folder.Write("source/art/styles/common.css", "");
        for (const int version : artVersions) {
            folder.Write(fmt::format("source/art/styles/version{}.css", version),
                         fmt::format(".role {{ fill: rgb({}, 0, 0) }}", version * 50));
        }
    }

    // Overwrites the same file on each call, so only the latest drawing is baked.
    void Draw(std::string_view content) { folder.Write("source/art/ui/a.svg", fmt::format("<svg>{}</svg>", content)); }
    Json Baked(const std::string& file) const { return Json::parse(folder.Read("output/" + file)); }

    // Must stay above the job, whose initializers read the folder's path; members are initialized
    // in the order they are declared.
    TemporaryFolder folder;
    Job job{folder.path() / "source", folder.path() / "output", folder.path() / "cache"};
};

TEST_F(BakerTest, TrimmedFramesKeepTheirPivotWhileAPieceOfAnotherFileIsPosed) {
    folder.Write("source/art/battle/b.svg", R"(<svg><rect id="block" width="10" height="6"/></svg>)");
    Draw(R"(<sprite path="Clip" frames="3" density="2"><use href="#block"/><pose part="block" x="0 20"/></sprite>
            <sprite path="Panel" of="block" box="0 0 40 20" border="1 2 3 4" density="2"/>)");
    BakeAtlases(job);

    Json sprites = Baked("Version1/atlas.json")["sprites"];
    // Trimmed frames have a transparent margin of one pixel. In frame 0 the origin is therefore at
    // 1. In frame 1 the block has moved 10 units, 20 pixels at density 2, which puts the origin at
    // 1 - 20 = -19.
    EXPECT_EQ(sprites["Clip/0"]["pivot"], Json({1, 1}));
    EXPECT_EQ(sprites["Clip/1"]["pivot"], Json({-19, 1}));
    // 10 units at density 2 plus a margin of one pixel on both sides: 20 + 2 = 22.
    EXPECT_EQ(sprites["Clip/2"]["rect"][2], 22);
    // A sprite with a box is not trimmed and gets no margin: 40 * 2 = 80. Its pivot is the middle
    // of the box, and its border is scaled by the density as well.
    EXPECT_EQ(sprites["Panel"]["rect"][2], 80);
    EXPECT_EQ(sprites["Panel"]["pivot"], Json({40, 20}));
    EXPECT_EQ(sprites["Panel"]["border"], Json({2, 4, 6, 8}));
}

TEST_F(BakerTest, EachVersionHasItsOwnPaletteAndPiecesInStraightAlphaWithoutADarkFringe) {
    // The repeat writes two pieces with the same id, but each is kept in one version only, so the
    // id is not taken twice. The bar is 2 wide in version 1 and 4 in version 2.
    Draw(R"(<repeat with="version width" values="1 2; 2 4"><g id="bar" only="{version}">
              <rect width="{width}" height="1" class="role" fill-opacity=".5"/></g></repeat>
            <sprite path="Bar" of="bar"/>)");
    for (const int version : {1, 2}) {
        const Library library(job.source / "art", version);
        const Image image = RenderFrame(ComposeFrames(library).at(0), library.styleSheet()).image;
        EXPECT_EQ(image.width, 2 * version + 2);
        // Red keeps its full value at half alpha. Premultiplied, it would be 25 in version 1
        // instead of 50.
        EXPECT_NEAR(image.At(1, 1).red, version * 50, 1);
        EXPECT_NEAR(image.At(1, 1).alpha, 128, 1);
        // The invisible margin carries the colour of its neighbour, since a black one would darken
        // the edge when the texture is filtered.
        EXPECT_EQ(image.At(0, 0).red, image.At(1, 1).red);
        EXPECT_EQ(image.At(0, 0).alpha, 0);
    }
}

TEST_F(BakerTest, AChangedStyleReachesThePageAndTheCacheGivesTheSameOneBack) {
    Draw(R"(<sprite path="Dot"><circle r="9" class="role"/></sprite>)");
    const auto page = [&](std::string_view style) {
        folder.Write("source/art/styles/common.css", style);
        BakeAtlases(job);
        return folder.Read("output/Version1/ui0.png");
    };
    const std::string first = page("");
    // Only the style sheet has changed, not the drawing, so a cache that looked at the drawing
    // alone would return the old page here.
    EXPECT_NE(page(".role { fill-opacity: .5 }"), first);
    EXPECT_EQ(page(""), first);
}

TEST_F(BakerTest, FaultsInTheArtAreNamedWithTheirFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprite path="A" of="gone"/>)", "nothing has the id \"gone\""},
        {R"(<g id="x"><use href="#x"/></g><sprite path="A" of="x"/>)", "uses itself"},
        {R"(<sprite path="A"><pose part="arm"/></sprite>)", "no part \"arm\""},
        {R"(<sprite path="A" box="0 0 9"/>)", "box takes 4 numbers"},
        {R"(<sprite path="A"/><sprite path="A"/>)", "path is already taken"},
        {R"(<g id="x"/><g id="x"/>)", "id \"x\" is already taken"},
        {"\n<g>", "a.svg:2"},
    };
    for (const auto& [source, complaint] : cases) {
        Draw(source);
        EXPECT_THAT([&] { BakeAtlases(job); }, ThrowsMessage<Error>(AllOf(HasSubstr("a.svg"), HasSubstr(complaint))));
    }
}

TEST_F(BakerTest, ATextIsOverriddenInOneVersionOnlyAndAKeyIsNotTakenTwice) {
    const auto write = [&](const char* file, const char* english, const char* extra) {
        folder.Write(
            fmt::format("source/texts/{}.json", file),
            fmt::format(R"([{{"key":"k","kr":"","en":"{}","jp":"","zh_CN":"","zh_TW":""{}}}])", english, extra));
    };
    // The same key may stand in two files because this row belongs to version 2 and the next one
    // to no version. The third file below repeats the key without a version and collides with the
    // second.
    write("a", "Night", R"(,"version":2)");
    write("b", "Day", "");
    BakeTextAssets(job);
    EXPECT_EQ(Baked("StaticData/Localize/Localize.json")["data"][0]["en"], "Day");
    EXPECT_EQ(Baked("StaticData/Localize/Localize_2.json")["data"][0]["en"], "Night");

    write("c", "Again", "");
    EXPECT_THROW(BakeTextAssets(job), Error);
}

TEST(PackerTest, FillsAPageWithoutOverlapAndThenRefuses) {
    constexpr int side = 64;
    Packer packer(side, side);
    std::array<std::array<bool, side>, side> taken{};
    int area = 0;
    // The sizes run through 3 to 13 by 3 to 9 in a mixed order. The loop ends when Place finds no
    // room and returns nothing.
    for (int i = 0; const auto rect = packer.Place(3 + i * 5 % 11, 3 + i * 3 % 7); ++i) {
        for (int y = rect->y; y < rect->y + rect->height; ++y) {
            // Marks the cell and tests its former state in one step; at() throws if a rectangle
            // reaches beyond the page.
            for (int x = rect->x; x < rect->x + rect->width; ++x) ASSERT_FALSE(std::exchange(taken.at(y).at(x), true));
        }
        area += rect->width * rect->height;
    }
    // Refusing at once would also avoid overlaps, so more than 2048 of the 4096 cells have to be
    // filled.
    EXPECT_GT(area, side * side / 2);
}

}  // namespace
}  // namespace crystalhold::bake
