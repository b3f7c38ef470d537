#include "engine/text/line_breaks.h"

#include <gtest/gtest.h>

namespace crystalhold {
namespace {

TEST(LineBreaks, BreakAtTheLastSpaceOrSlashThatFitsAndCutOnlyWhatCannotFit) {
    const struct {
        const char* text;
        std::size_t lineLength;
        const char* expected;
    } cases[] = {
        {"", 10, ""},
        {"fits as it is", 13, "fits as it is"},
        {"The data folder cannot be made", 10, "The data\nfolder\ncannot be\nmade"},
        // The slash ends its line, so that each line but the last names whole folders.
        {"/home/player/.local/share/crystalhold", 16, "/home/player/\n.local/share/\ncrystalhold"},
        {"a bcdefgh", 3, "a\nbcd\nefg\nh"},
        {"see abcdefghijklmnopqrstuvwxyz now", 10, "see\nabcdefghij\nklmnopqrst\nuvwxyz now"},
        // A slash alone would make a line of nothing.
        {"/abcdefghij", 5, "/abcd\nefghi\nj"},
        // Characters, not bytes, and two columns for one that is drawn twice as wide: each of these takes three bytes.
        {"데이터/폴더/저장", 8, "데이터/\n폴더/\n저장"},
        {"一二三四五六七", 6, "一二三\n四五六\n七"},
        {"ab一二", 3, "ab\n一\n二"},
        {"one two\n\nthree   four", 5, "one\ntwo\n\nthree\nfour"},
        {"abc", 0, "a\nb\nc"},
        // Spaces that begin a paragraph are no place to break: its first line holds its first word.
        {"  abcdefgh ij", 6, "  abcd\nefgh\nij"},
        {"  /abcdefgh", 6, "  /abc\ndefgh"},
        {"   abcdefgh", 3, "abc\ndef\ngh"},
    };
    for (const auto& [text, lineLength, expected] : cases) {
        EXPECT_EQ(BreakLines(text, lineLength), expected) << text << " at " << lineLength;
    }
}

}  // namespace
}  // namespace crystalhold
