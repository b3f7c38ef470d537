/*
 * Drives the deck tab by taps on named controls and checks the outcome on the screen, in the
 * record, or both. OpenDeck writes a prepared save and starts on it, and several tests end with
 * Restart, so that what they compare last has come through the save and not just through memory.
 * Requests are answered later than the tap that sends them: the tests about timing fill the queue
 * with StallRequests, act while it is busy and let FinishRequests drain it. The last two tests
 * measure drawing time and text layout instead.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "deck_fixture.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_tree.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/look/theme.h"
#include "foundation/record/equip_utils.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/deck/detail/item_info_popup_ui.h"
#include "lobby/deck/detail/tower_upgrade_slot_ui.h"
#include "support/timing.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

class DeckTest : public DeckFixture {
protected:
    static bool IsSwapping() { return GameDriver::Shows("Tap the tower to replace"); }

    /// The locks that show in the frontmost popup.
    static int CountLocks() {
        // The sort order limits the count to popups, so a control named Locked on a lower layer
        // adds nothing.
        return static_cast<int>(std::ranges::count_if(UiTree::current().Visible(), [](const VisibleRect& visible) {
            return visible.sortOrder >= layer::popup && visible.rect->object().name() == "Locked";
        }));
    }
};

TEST_F(DeckTest, ItemsAreWornLevelledAndTakenOffForGood) {
    OpenDeck([](UserPlayModel& user) {
        user.gold = 100'000;
        user.scroll = 1000;
        // The fields are instance id, kind, grade and level: item 2 is a bow of grade 2 at level
        // 1. Taps name the instance id, not the kind.
        Give(user, {{2, bow, 2, 1}, {3, cloak, 0, 1}});
    });
    // Changing between the popup's views must not leave a second action on a button.
    Tap("Item2", "ItemInfoClose", "DeckSlot0", "ItemInfoClose", "Item2");
    EXPECT_TRUE(GameDriver::Shows("Legendary"));
    EXPECT_EQ(CountLocks(), 2);
    // Taken before the tap, because the item that GetCostGold reads changes its level there.
    const int price = EquipUtils::GetCostGold(*record().GetEquipByInstanceId(2));
    EXPECT_TRUE(GameDriver::Shows(Format("100000/{0}", price)));
    EXPECT_FALSE(GameDriver::Shows("1000/")) << "the first level takes no scrolls";

    Tap("LevelUp");
    EXPECT_EQ(record().gold, 100'000 - price);
    EXPECT_TRUE(GameDriver::Shows("Lv. 2"));
    EXPECT_TRUE(GameDriver::Shows("1000/1"));
    // Grade 2 ends at level 30, so this one tap buys the 28 levels left after level 2.
    Tap("LevelUpMax");
    EXPECT_TRUE(GameDriver::Shows("Lv. 30"));
    EXPECT_FALSE(GameDriver::Shows(Format("{0}/", record().gold))) << "the grade allows no further level";
    EXPECT_TRUE(GameDriver::Shows("Max level reached"));

    Tap("Equip");
    EXPECT_TRUE(GameDriver::Shows(ToText(record().GetEquipByInstanceId(2)->mainStat())));
    Tap("Item3", "Equip");

    Restart();
    EXPECT_EQ(record().character.weaponInstanceId, 2);
    EXPECT_EQ(record().character.armorInstanceId, 3);
    EXPECT_EQ(record().GetEquipByInstanceId(2)->level, 30);
    // The first tap opens the worn cloak, Unequip empties the place, and the last tap finds it
    // empty.
    Tap("BodySlot", "Unequip", "BodySlot");
    EXPECT_EQ(record().character.armorInstanceId, CharacterModel::emptySlot);
    EXPECT_FALSE(GameDriver::CanTap("ItemInfoClose")) << "an empty place opens nothing";
}

TEST_F(DeckTest, AFullDeckTakesATowerByASwapAndAnyOtherAtItsEnd) {
    OpenDeck([](UserPlayModel& user) { GiveTower(user, {7, 1, 0}); });
    Tap("ShowTowers", "Tower7", "Equip");
    EXPECT_TRUE(IsSwapping());
    // Tower 1 is tapped in the list, not in its deck place, so its popup opens and the swap is
    // given up without a change.
    Tap("Tower1");
    EXPECT_TRUE(GameDriver::CanTap("Unequip"));
    Tap("ItemInfoClose");
    EXPECT_FALSE(IsSwapping());

    Tap("Tower7", "Equip", "Tab2", "Tab1");
    EXPECT_FALSE(IsSwapping());

    // Only a tap on a deck place completes the swap: tower 7 takes the place of tower 2 and the
    // other four stay where they are.
    Tap("Tower7", "Equip", "DeckSlot2");
    EXPECT_FALSE(IsSwapping());
    EXPECT_THAT(record().character.towers, ElementsAre(0, 1, 7, 3, 4));

    // Taking off tower 0 closes the gap to 1, 7, 3, 4. DeckSlot4 is then empty and opens nothing
    // that would cover the list, and tower 2 goes to the end without a swap.
    Tap("DeckSlot0", "Unequip", "DeckSlot4", "Tower2", "Equip");
    Restart();
    EXPECT_THAT(record().character.towers, ElementsAre(1, 7, 3, 4, 2));
}

TEST_F(DeckTest, ATowerLevelsUpAndUnlocksTheUpgradesThatItsBubbleExplains) {
    OpenDeck([](UserPlayModel& user) {
        user.gold = 1'000'000;
        GiveTower(user, {13, 2, 100'000});
    });
    Tap("ShowTowers", "Tower13");
    EXPECT_TRUE(GameDriver::Shows("%")) << "this tower's attack is a share";
    EXPECT_EQ(CountLocks(), 3);

    Tap("TowerUpgrade0");
    EXPECT_TRUE(GameDriver::Shows("The nearest tower"));
    // One tap does two things: it closes the bubble and still reaches the button, as the lock
    // count falling from 3 to 2 shows.
    Tap("LevelUp");
    EXPECT_FALSE(GameDriver::Shows("The nearest tower"));
    EXPECT_EQ(CountLocks(), 2);

    // The extra LevelUp comes after the top level is reached, where no price may show any more.
    Tap("LevelUpMax", "LevelUp");
    EXPECT_EQ(CountLocks(), 0);
    EXPECT_FALSE(GameDriver::Shows(Format("{0}/", record().gold)));
    // A copy, not a reference, because Restart loads the record again and the comparison needs the
    // values from before.
    const TowerModel levelled = *record().GetTowerById(13);
    EXPECT_EQ(levelled.maxCount(), TowerModel::topLevelCount);
    Restart();
    EXPECT_EQ(*record().GetTowerById(13), levelled);
}

TEST_F(DeckTest, OneButtonSortsBothListsAndAHiddenListCatchesUp) {
    OpenDeck([](UserPlayModel& user) {
        Give(user, {{2, sword, 2, 3},
                    {6, sword, 2, 5},
                    {4, sword, 2, 5},
                    {5, cloak, 2, 9},
                    {3, hammer, 2, 5},
                    {7, bow, 0, 5}});
        GiveTower(user, {3, 4, 0});
        GiveTower(user, {13, 1, 0});
    });
    // Grade comes first, then kind, then level, then the lower instance id. Item 2 at level 3
    // precedes item 5 at level 9 because a sword (4) sorts before a cloak (5), and items 4 and 6
    // differ only in their id.
    EXPECT_THAT(Tiles("Item"), ElementsAre(3, 4, 6, 2, 5, 7, 1));
    // The second tap must leave the towers showing and not switch back to the items.
    Tap("ShowTowers", "ShowTowers");
    EXPECT_THAT(Tiles("Tower"), ElementsAre(13, 0, 1, 2, 3, 4));
    EXPECT_FALSE(GameDriver::CanTap("OpenMerge"));

    Tap("SortButton");
    EXPECT_TRUE(GameDriver::Shows("By level"));
    EXPECT_THAT(Tiles("Tower"), ElementsAre(3, 13, 0, 1, 2, 4));
    Tap("ShowEquipment");
    // The items were hidden when the order changed. Level now leads and grade breaks ties: 3, 4, 6
    // and 7 are all at level 5, and 7 comes last of them with grade 0.
    EXPECT_THAT(Tiles("Item"), ElementsAre(5, 3, 4, 6, 7, 2, 1));
}

TEST_F(DeckTest, WhatTheTablesLackStaysInTheRecordUnseenAndCanBeReplaced) {
    OpenDeck([](UserPlayModel& user) {
        Give(user, {{2, 99, 1, 1}});
        GiveTower(user, {99, 1, 0});
        user.character.weaponInstanceId = 2;
        user.character.towers[1] = 99;
    });
    // Taps on the two places that hold unknown ids must open nothing, or the sort button after
    // them would be covered.
    Tap("WeaponSlot", "DeckSlot1", "SortButton");
    EXPECT_THAT(Tiles("Item"), ElementsAre(1));
    Tap("Item1", "Equip", "ShowTowers");
    EXPECT_THAT(Tiles("Tower"), ElementsAre(0, 1, 2, 3, 4));
    // The unknown tower still fills its place, so the deck counts as full and tower 1 has to come
    // in by a swap.
    Tap("Tower1", "Equip", "DeckSlot1");

    Restart();
    EXPECT_THAT(record().character.towers, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(record().GetEquipByInstanceId(2));
    EXPECT_TRUE(record().GetTowerById(99));
}

TEST_F(DeckTest, AnUpgradeSlotWithoutARowShowsNothingOfTheTowerBefore) {
    Launch();
    auto table = nlohmann::json::parse(*Resources::LoadText("StaticData/TowerUpgrade"));
    // Moving the rows of tower 1 to level 0 leaves its upgrade slots without a row, while tower 0
    // keeps its own.
    for (auto& row : table["data"]) {
        if (row["towerId"] == 1) row["unlockLevel"] = 0;
    }
    std::filesystem::create_directories(assetFolder.path() / "StaticData");
    // The stream is a temporary, so the file is flushed and closed before Restart reads the
    // tables.
    std::ofstream(assetFolder.path() / "StaticData/TowerUpgrade.json") << table;

    Restart();
    // Tower 0 is opened first to fill the slots of the popup, which could then carry its icon over
    // to tower 1.
    Tap("DeckSlot0", "ItemInfoClose", "DeckSlot1");
    const std::size_t texts = VisibleTexts().size();
    Tap("TowerUpgrade0");
    EXPECT_EQ(VisibleTexts().size(), texts);
    EXPECT_EQ(FindControl("TowerUpgrade0")->object->Get<TowerUpgradeSlotUI>()->icon->sprite, nullptr);
}

TEST_F(DeckTest, ALateAnswerLeavesAloneWhatThePlayerHasOpenedSince) {
    OpenDeck([](UserPlayModel& user) { Give(user, {{2, bow, 2, 1}, {3, cloak, 0, 1}}); });
    for (const char* next : {"DeckSlot0", "Item3"}) {
        StallRequests();
        Tap("Item2");
        // Item 2 is opened in a call of its own, because the choice of button is made before the
        // taps of this call begin. The first round equips the bow and the second takes it off
        // again.
        Tap(GameDriver::CanTap("Equip") ? "Equip" : "Unequip", "ItemInfoClose", next);
        // Without this check a queue that drained early would let the test pass with no late
        // answer at all.
        ASSERT_TRUE(ControllerBase::IsProcessing());
        FinishRequests();
        EXPECT_TRUE(GameDriver::Shows("Common")) << next;
        Tap("ItemInfoClose");
    }
    EXPECT_EQ(record().character.weaponInstanceId, CharacterModel::emptySlot);
}

TEST_F(DeckTest, RequestsOutliveTheLobbyAndARepeatedSwapHappensOnce) {
    OpenDeck([](UserPlayModel& user) { GiveTower(user, {7, 1, 0}); });
    Tap("ShowTowers", "Tower7", "Equip");
    StallRequests();
    // DeckSlot0 sends the swap. The tap on DeckSlot3 comes before its answer and must not place
    // tower 7 a second time, so tower 3 stays.
    Tap("DeckSlot0", "DeckSlot3", "WeaponSlot", "LevelUp");
    ASSERT_TRUE(ControllerBase::IsProcessing());
    GameManager::LoadMainScene(3);
    FinishRequests();

    Restart();
    EXPECT_THAT(record().character.towers, ElementsAre(7, 1, 2, 3, 4));
    EXPECT_EQ(record().GetEquipByInstanceId(1)->level, 2);
}

TEST_F(DeckTest, AThousandItemsScrollAndRedrawWithinAFrame) {
    OpenDeck([](UserPlayModel& user) {
        // With the sword of the new player this makes 1000 items, spread over ten kinds, four
        // grades and seven levels.
        for (int id = 2; id <= 1000; ++id) Give(user, {{id, id % 10, id % 4, 1 + id % 7}});
    });
    constexpr double frameMilliseconds = 1000.0 / 60;
    const std::vector<int> first = Tiles("Item");
    const Vec2 list = GameDriver::PointOf(Format("Item{0}", first.back()));
    ExpectFasterThan(frameMilliseconds, [&] {
        game().TurnWheel(list, -20);
        game().engine().Draw();
    });
    game().RunFor(1);
    EXPECT_THAT(Tiles("Item"), testing::Not(testing::Contains(first.front())));

    const auto redraw = [this] {
        EventNotification::NotifyEquipChanged();
        game().RunFrames();
        game().engine().Draw();
    };
    ExpectFasterThan(frameMilliseconds, redraw);
    Tap("OpenMerge");
    ExpectFasterThan(frameMilliseconds, redraw);
}

TEST_F(DeckTest, EveryTowerAndItemReadsInEveryLanguage) {
    // The largest int gives gold and scrolls ten digits, the widest amounts that the texts have to
    // hold.
    OpenDeck([](UserPlayModel& user) { user.gold = user.scroll = std::numeric_limits<int>::max(); });
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,
                                          SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        def.device.language = language;
        Restart();
        for (const TowerStaticData& kind : StaticDataManager::instance().GetTowerDataList()) {
            ItemInfoPopupUI::instance()->Init(std::make_shared<TowerModel>(TowerModel{kind.keyIndex, 9, 9999}),
                                              nullptr);
            game().RunFrames();
            for (int index = 0; index < 5; ++index) {
                game().Tap(Format("TowerUpgrade{0}", index));
                ExpectLegibleTexts();
            }
        }
        for (int equipId = 0; StaticDataManager::instance().GetEquipData(equipId) != nullptr; ++equipId) {
            // Grade 4 ends at level 50, so level 49 still shows the prices of a level-up.
            ItemInfoPopupUI::instance()->Init(std::make_shared<EquipModel>(EquipModel{0, equipId, 4, 49}));
            game().RunFrames();
            ExpectLegibleTexts();
        }

        Tap("ItemInfoClose", "OpenMerge");
        ExpectLegibleTexts();
        Tap("Item1");
        EquipModel& picked = *record().GetEquipByInstanceId(1);
        // Changes the item in the record itself, and each tap on MergeSort draws the list again
        // with it. Kinds count up from 0 until one has no data.
        for (picked.equipId = 0; picked.data() != nullptr; ++picked.equipId) {
            for (picked.grade = 0; picked.grade <= EquipModel::maxGrade; ++picked.grade) {
                game().Tap("MergeSort");
                ExpectLegibleTexts();
            }
        }
    }
}

}  // namespace
}  // namespace crystalhold
