/*
 * Opens and returns talents by tapping the cells of the lobby's grid and the buttons of the popup
 * they bring up, and launches again to read what was saved. The first test writes a small talent
 * table of its own, with prices at the edge of what the user holds. The last one walks the whole
 * grid in five languages.
 */
#include "engine/text/format.h"
#include "engine/ui/inspection.h"
#include "lobby/talents/talent_slot.h"
#include "lobby_fixture.h"

namespace crystalhold {
namespace {

class TalentsTest : public LobbyFixture {
protected:
    static TalentSlot& Cell(int talentId) {
        return *FindControl(Format("Talent{0}", talentId))->object->Get<TalentSlot>();
    }
};

TEST_F(TalentsTest, TalentsOpenFromNeighbourToNeighbourAndAMainOneCanBeReturned) {
    // Talent 5 lies under talent 0. The ids have holes, so that three of the six cells stay empty.
    assetFolder.Write("StaticData/Talent.json", R"({"data":[
        {"keyIndex":0,"optionId":0,"row":0,"col":0,"value":0.05,"cost":300},
        {"keyIndex":1,"optionId":1,"row":0,"col":1,"value":25,"cost":701},
        {"keyIndex":5,"optionId":102,"row":1,"col":0,"cost":2},
        {"keyIndex":6,"row":1,"col":1},{"keyIndex":7,"row":1,"col":2},{"keyIndex":8,"row":1,"col":3}]})");
    LaunchWith([](UserPlayModel& user) { user.talentCoin = 3; });
    Tap("Tab4");
    EXPECT_FALSE(FindControl("Talent2"));
    Tap("Talent5");
    // Its neighbour above, talent 0, is not open yet.
    EXPECT_FALSE(GameDriver::CanTap("OpenTalent"));
    Tap("TalentClose");

    Tap("Talent0");
    EXPECT_TRUE(GameDriver::Shows("+5%"));
    EXPECT_TRUE(GameDriver::Shows("x 300"));
    // Two taps buy once: 1000 - 300 leaves 700 gold, one too few for talent 1 at 701.
    DoubleTap("OpenTalent");
    EXPECT_EQ(Cell(0).openType(), TalentOpenType::acquired);
    EXPECT_EQ(Cell(5).openType(), TalentOpenType::canOpen);

    Tap("Talent1");
    Tap("OpenTalent");
    EXPECT_TRUE(GameDriver::Shows("Not enough gold"));
    Tap("TalentClose");

    Tap("Talent5");
    Tap("OpenTalent");

    Launch();
    EXPECT_EQ(record().talents, (std::vector{0, 5}));
    EXPECT_EQ(record().gold, 700);
    EXPECT_EQ(record().talentCoin, 1);
    Tap("Tab4");
    Tap("Talent0");
    EXPECT_FALSE(GameDriver::CanTap("ReturnTalent"));
    Tap("TalentClose");
    Tap("Talent5");
    // A single refund gives 1 + 2 = 3 coins; a second one would make 5.
    DoubleTap("ReturnTalent");
    EXPECT_EQ(Cell(5).openType(), TalentOpenType::canOpen);

    Launch();
    EXPECT_EQ(record().talents, std::vector{0});
    EXPECT_EQ(record().talentCoin, 3);
}

TEST_F(TalentsTest, ADoubleTapOnACellDoesNotBuyItThroughThePopup) {
    LaunchWith([](UserPlayModel& user) {
        user.gold = user.talentCoin = 100'000;
        // The talents that lead to 22 are open and money is plentiful, so a second tap that got
        // through would buy it.
        user.talents = {2, 7, 12, 17};
    });
    Tap("Tab4", "Talent22");
    const Rect button = FindControl("OpenTalent")->rect;
    Tap("TalentClose");
    // Both taps go to the centre of this overlap: the first opens the popup, and the second falls
    // on the button that has appeared under the pointer.
    const Rect both = FindControl("Talent22")->rect.Intersection(button);
    ASSERT_FALSE(both.isEmpty()) << "the test needs the cell that lies under the button";

    game().Tap(both.center());
    game().RunFor(0.15f);
    game().Tap(both.center());
    game().RunFor(0.4f);

    EXPECT_FALSE(record().IsOpenedTalent(22));
    EXPECT_TRUE(GameDriver::CanTap("OpenTalent"));
}

TEST_F(TalentsTest, EveryTalentIsLegibleInEveryLanguage) {
    using enum SystemLanguage;
    for (const SystemLanguage language : {English, Korean, Japanese, ChineseSimplified, ChineseTraditional}) {
        def.device.language = language;
        Launch();
        Tap("Tab4");
        for (GameObject* child : Cell(0).object().parent()->children()) {
            auto* cell = child->Get<TalentSlot>();
            if (cell == nullptr) continue;
            // Called directly, so a cell need not be in view to be checked.
            cell->OnClick();
            game().RunFrames();
            ExpectLegibleTexts();
        }
    }
}

}  // namespace
}  // namespace crystalhold
