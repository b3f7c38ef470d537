/*
 * Checks text from markup and line breaking through to glyph drawing. The line and markup tests
 * call the layout and the parser directly, without a widget. The others write a label on a canvas
 * and read back its bounds, overflow flag, missing glyphs and the number of glyph cache pages.
 */
#include <gmock/gmock.h>

#include "engine/core/run_scoped.h"
#include "engine/text/utf8.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

class TextTest : public EngineTest {
protected:
    /// The lines, joined by bars, in a box that is `ems` wide.
    static std::string Wrapped(std::string_view text, float ems, bool splitsWords = false) {
        // At size 100 an em is 100 units, so a box of `ems` times 100 holds that many full-width
        // characters. The height of 1e6 keeps it from limiting the result.
        const TextLayout layout =
            TextLayout::Of(text, {Font::Japanese, {ems * 100, 1e6f}, 100, 100, true, splitsWords});
        std::u32string joined;
        for (const TextLayout::Line& line : layout.lines) {
            // The bar goes before every line but the first, so an empty line shows as two bars in
            // a row.
            if (&line != &layout.lines.front()) joined += U'|';
            for (std::size_t i = line.begin; i < line.end; ++i) joined += layout.letters[i].glyph.character;
        }
        return EncodeUtf8(joined);
    }

    Widget screen = Widget::ScreenCanvas(GameObject::Create("Scene"), "Screen");
};

TEST_F(TextTest, LinesBreakByTheRulesOfEachScript) {
    EXPECT_EQ(Wrapped("one two three\n\nfour", 4.5f), "one two|three||four");
    EXPECT_EQ(Wrapped("一二三四五", 3), "一二三|四五");
    // Six would fit, but that would leave the last character alone on its line, so one more goes
    // down with it.
    EXPECT_EQ(Wrapped("一二三四五六七", 6), "一二三四五|六七");
    // A full stop may not begin a line, so the character before it moves down too; below, an
    // opening bracket may not end one.
    EXPECT_EQ(Wrapped("一二三。四", 3), "一二|三。四");
    EXPECT_EQ(Wrapped("一二「三」", 3), "一二|「三」");
    // Korean breaks at the space, although one more syllable would fit.
    EXPECT_EQ(Wrapped("공격 속도가", 4), "공격|속도가");
    // A word too long for its line is cut between letters even without `splitsWords`.
    EXPECT_EQ(Wrapped("0000000", 2.6f), "0000|000");

    // A path is split after the last '/' that fits, between its folders, and between letters only when a folder's
    // name is too long for a line by itself.
    const float ems = TextLayout::Of("/abcdefgh/ij", {Font::Japanese, {1e6f, 1e6f}, 100, 100}).size.x / 100;
    // The width is that of "/abcdefgh/ij", so two more letters would fit after the second '/', yet
    // the break falls at the '/'.
    EXPECT_EQ(Wrapped("/abcdefgh/ijklmnop", ems, true), "/abcdefgh/|ijklmnop");
    EXPECT_EQ(Wrapped("/abcdefghijklmnop", ems, true), "/abcdefghijk|lmnop");
}

TEST_F(TextTest, SoundTagsColourAndBrokenOnesShowAsTheyAre) {
    const auto styled = ParseRichText("a<color=#FF000080>b<color=blue>c</color>d</color>e");
    // The tags yield no letters, leaving a to e. Closing the inner colour returns d to the outer
    // one, with its alpha of 0x80, or 128 / 255.
    ASSERT_EQ(styled.size(), 5);
    EXPECT_EQ(styled[2].color, Color::Hex(0x0000FF));
    EXPECT_EQ(styled[3].color, Color::Hex(0xFF0000, 128.0f / 255));
    EXPECT_FALSE(styled[4].color);

    for (const std::string_view broken : {"<color=#12>x</color>", "<color=red>x", "x</color>", "<color=", "a\xFF<"}) {
        // Size equals byte count when nothing is swallowed as a tag; the stray byte 0xFF also
        // counts as one letter.
        EXPECT_EQ(ParseRichText(broken).size(), broken.size()) << broken;
    }
}

TEST_F(TextTest, TextShrinksBeforeItOverflowsAndReportsWhatNoFontHas) {
    Text* text = screen.Child("Label").Size(300, 60).Write("A rather long caption", {.size = 50});
    EXPECT_FALSE(text->overflows());
    EXPECT_LE(text->textBounds().width(), 301);
    text->SetText(std::string(200, 'W'));
    EXPECT_TRUE(text->overflows());

    // The last code point is in a private use plane, so it alone is counted as missing.
    text->SetText("한あ简繁 \U0010FFF0");
    EXPECT_EQ(text->missingGlyphs(), 1);
}

TEST_F(TextTest, GlyphsAreRasterisedOnlyWhenDrawnAndTheirCacheStaysBounded) {
    Text* text = screen.Child("Label").Write("The quick brown fox jumps over the lazy dog", {.outlineWidth = 0.01f});
    RunFrames();
    EXPECT_FALSE(text->overflows());
    // Layout alone has filled no page: the frames and the overflow query leave the cache empty
    // until Draw is called.
    EXPECT_EQ(RunScoped<GlyphCache>().pageCount(), 0);

    // Twenty sizes, 190 to 247, each need their own large outlined glyphs, yet the cache must stay
    // within eight pages.
    for (text->fontSize = 190; text->fontSize < 250; text->fontSize += 3) engine().Draw();
    EXPECT_THAT(RunScoped<GlyphCache>().pageCount(), testing::AllOf(testing::Gt(0), testing::Le(8)));
}

}  // namespace

}  // namespace crystalhold
