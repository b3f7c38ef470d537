/*
 * Plays the merge popup on a fixed set of items: the player picks a base, fills its three places
 * with materials, and merges. The helpers read the state from the tiles: which are offered, which
 * are checked and which places are filled. The last two tests press the button while the queue is
 * stalled, so the merge is answered after a second tap or after the popup has closed.
 */
#include <gmock/gmock.h>

#include "deck_fixture.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MergeTest : public DeckFixture {
protected:
    /// At grade 3 a merge takes one identical item and two of the same type.
    void SetUp() override {
        // Item 2 is the base in these tests and the only one above level 1, which shows whose
        // level a merge keeps. Items 8, 9 and 1 differ from it in type or grade and can't serve as
        // its material.
        OpenDeck([](UserPlayModel& user) {
            Give(user, {{2, sword, 3, 7},
                        {3, sword, 3, 1},
                        {4, sword, 3, 1},
                        {5, hammer, 3, 1},
                        {6, bow, 3, 1},
                        {7, bow, 3, 1},
                        {8, cloak, 3, 1},
                        {9, sword, 4, 1}});
        });
        Tap("OpenMerge");
    }

    static std::vector<int> Offered() {
        return Tiles("Item", [](const SlotUI& slot) { return !slot.disabledObj->activeSelf(); });
    }

    static std::vector<int> Checked() {
        return Tiles("Item", [](const SlotUI& slot) { return slot.checkObj->activeSelf(); });
    }

    static std::vector<int> FilledPlaces() {
        return Tiles("MergeMaterial", [](const SlotUI& slot) { return slot.equipData() != nullptr; });
    }
};

TEST_F(MergeTest, TheListOffersWhatTheFreePlacesTake) {
    Tap("Item2");
    EXPECT_TRUE(GameDriver::Shows("Max Lv. 40 (+10)"));
    EXPECT_THAT(Tiles("Item"), ElementsAre(2, 5, 6, 7, 3, 4, 9, 8, 1));
    EXPECT_THAT(Offered(), ElementsAre(2, 5, 6, 7, 3, 4));

    // Items 8 and 1 are refused. Items 5 and 6 fill the two places for the same type, so item 7
    // finds none: the place still free takes only another sword.
    Tap("Item8", "Item1", "Item5", "Item6", "Item7");
    EXPECT_THAT(Checked(), ElementsAre(2, 5, 6));
    EXPECT_THAT(FilledPlaces(), ElementsAre(1, 2));
    EXPECT_THAT(Offered(), ElementsAre(2, 5, 6, 3, 4));
    EXPECT_FALSE(GameDriver::CanTap("MergeButton"));

    Tap("Item3");
    EXPECT_THAT(Offered(), ElementsAre(2, 5, 6, 3));
    EXPECT_TRUE(GameDriver::CanTap("MergeButton"));
    // Empties the place of item 5, which the sword of item 4 can then fill.
    Tap("MergeMaterial1");
    EXPECT_FALSE(GameDriver::CanTap("MergeButton"));
    Tap("Item4");
    EXPECT_TRUE(GameDriver::CanTap("MergeButton")) << "an identical item is of the same type too";

    // A second tap on the base drops it together with its materials.
    Tap("Item2");
    EXPECT_THAT(Checked(), IsEmpty());
    // Grade 4 can't be merged further: no gain stands beside its level, and item 2 is refused as
    // material.
    Tap("Item9", "Item2");
    EXPECT_TRUE(GameDriver::Shows("MaxLv. 50"));
    EXPECT_THAT(Checked(), ElementsAre(9));
    EXPECT_FALSE(GameDriver::CanTap("MergeButton"));

    Tap("MergeClose", "OpenMerge");
    EXPECT_THAT(Checked(), IsEmpty());
}

TEST_F(MergeTest, ADoubleTapMergesOnceAndForGood) {
    Tap("Item2", "Item5", "Item3", "Item6");
    StallRequests();
    Tap("MergeButton", "MergeButton");
    FinishRequests();
    EXPECT_THAT(FilledPlaces(), IsEmpty());
    // With no base chosen every item is offered. Items 5, 3 and 6 are used up, and item 2 now
    // leads at grade 4.
    EXPECT_THAT(Offered(), ElementsAre(2, 9, 7, 4, 8, 1));

    Restart();
    EXPECT_THAT(Tiles("Item"), ElementsAre(2, 9, 7, 4, 8, 1));
    EXPECT_EQ(*record().GetEquipByInstanceId(2), (EquipModel{2, sword, 4, 7}));
}

TEST_F(MergeTest, AMergeEndsBehindAClosedPopup) {
    Tap("Item2", "Item5", "Item3", "Item6");
    StallRequests();
    // The popup is closed and another tab open when the answer comes, yet both lists must show the
    // result later.
    Tap("MergeButton", "MergeClose", "Tab2");
    FinishRequests();
    Tap("Tab1");
    EXPECT_THAT(Tiles("Item"), ElementsAre(2, 9, 7, 4, 8, 1));
    Tap("OpenMerge");
    EXPECT_THAT(Offered(), ElementsAre(2, 9, 7, 4, 8, 1));
}

}  // namespace
}  // namespace crystalhold
