/*
 * Computes player statistics, prices and unlocks from small tables and records written as JSON. A
 * test installs the tables first and then the user record, since the derived values need both, and
 * compares results worked out by hand. The last two tests change or reward a player and watch the
 * values, the events and the outgoing requests.
 */
#include <gmock/gmock.h>

#include "engine/text/format.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/links/player_requests.h"
#include "foundation/record/equip_utils.h"
#include "foundation/record/record_json.h"
#include "foundation/record/talent_util.h"
#include "support/engine_test.h"
#include "support/fixture_tables.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

class RecordTest : public EngineTest {
protected:
    // Replaces the one main record and returns it, so a reference from an earlier call shouldn't
    // be relied on.
    static UserPlayModel& Install(std::string_view json) {
        UserPlayModel::SetUserPlayData(ReadRecord(json));
        return UserPlayModel::main();
    }
};

TEST_F(RecordTest, TalentsAddUpButOnlyTheFirstOpenedOfASpecialOneCounts) {
    InstallTables({{"Talent", R"([{"keyIndex":0,"optionId":9,"value":2.7},{"keyIndex":1,"optionId":9,"value":1.9},
        {"keyIndex":2,"optionId":0,"value":0.25},{"keyIndex":3,"optionId":0,"value":0.5},
        {"keyIndex":4,"optionId":107,"value":9},{"keyIndex":5,"optionId":107,"value":5.9},
        {"keyIndex":6,"optionId":4,"value":30.9}])"}});
    const UserPlayModel& user = Install(R"({"talents":[0,1,2,3,99,5,4,6]})");

    // Values are cut to whole numbers before they are added: 2.7 and 1.9 give 2 + 1 = 3, where
    // cutting the sum of 4.6 would give 4. Rates keep their fractions, and id 99, which has no
    // row, adds nothing.
    EXPECT_EQ(user.talentStat().towerDmg, 3);
    EXPECT_EQ(user.talentStat().characterAttackRate, 0.75f);
    EXPECT_EQ(user.talentStat().nexusHp, 30);
    // Rows 5 and 4 share a special option and 5 was opened first, so its 5.9, cut to 5, is added
    // to 20 and the 9 is ignored.
    EXPECT_EQ(user.maxEnergy(), 25);
    EXPECT_FALSE(user.talentStat().HasSpecialTalent(TalentOption::GameSpeed));
}

TEST_F(RecordTest, WornItemsGiveTheOptionsOfTheTiersTheyHaveReached) {
    InstallTables({
        {"EquipOption", R"([{"keyIndex":0,"equipID":5,"grade":0,"specialOption":5,"value1":9},
            {"keyIndex":1,"equipID":1,"grade":0,"value1":0.1},{"keyIndex":2,"equipID":1,"grade":1,"value1":0.05},
            {"keyIndex":3,"equipID":1,"grade":3,"value1":9},{"keyIndex":4,"equipID":2,"grade":0,"value1":9}])"},
        {"Talent", R"([{"optionId":106,"value":0.5}])"},
    });
    const UserPlayModel& user = Install(R"({"talents":[0],"character":{"weaponInstanceId":2,"armorInstanceId":1},
        "equipList":[{"instanceId":1,"equipId":5},{"instanceId":2,"equipId":1,"grade":2},{"instanceId":3,"equipId":2}]})");

    std::vector<int> rows;
    for (const EquipOptionStaticData* option : user.equipOptionList()) rows.push_back(option->keyIndex);
    // The weapon, item 1 at grade 2, comes first with its rows for grades 0 and 1; row 3 needs
    // grade 3. Row 0 belongs to the armour, and row 4 to an item that isn't worn.
    EXPECT_THAT(rows, ElementsAre(1, 2, 0));
    // 0.1 + 0.05 from the weapon, raised by half through the talent: 0.15 * 1.5 = 0.225.
    EXPECT_FLOAT_EQ(user.GetEquipStatBonus(EquipSpecialOption::AttackRate), 0.225f);
}

TEST_F(RecordTest, StatsAndPricesGrowWithLevelAndGrade) {
    using enum EtcDataName;
    InstallTables({
        {"Tower", R"([{"attack":100,"rarity":1}])"},
        {"TowerGrade", R"([{"rarity":1,"level":1,"requireCard":4}])"},
        {"Equip", R"([{"keyIndex":0,"value":100},{"keyIndex":1,"equipType":1,"value":100}])"},
        {"EquipGrade",
         R"([{"grade":0,"maxRein":10,"cost":100,"increase":10},{"grade":1,"maxRein":20,"cost":300,"increase":20}])"},
        {"EtcData", EtcRows({{increase_tower, 0.1f}, {increase_weapon, 0.5f}, {increase_armor, 1}})},
    });

    // Level 1 is the base, so level 3 means two steps: 100 * 1.1 * 1.1 = 121.
    EXPECT_FLOAT_EQ(TowerModel{.level = 3}.attack(), 121);
    EXPECT_EQ(TowerModel{.level = 1}.maxCount(), 4);
    // No row exists for level 2, which gives 999 as the count.
    EXPECT_EQ(TowerModel{.level = 2}.maxCount(), 999);

    // Grade 2 means two steps of 20 percent, 100 * 1.2 * 1.2. Below, a weapon at level 3 grows by
    // 1.5 twice and an armour by 2 twice.
    EXPECT_EQ(EquipModel{.grade = 2}.mainStat(), 144);
    EXPECT_EQ(EquipModel{.level = 3}.mainStat(), 225);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((EquipModel{.equipId = 1, .level = 3}.mainStat()), 400);
    // The growth is far beyond an int here and must stop at its maximum.
    EXPECT_EQ(EquipModel{.level = 900}.mainStat(), INT_MAX);

    // The price of 100 plus five increases of 10. At level 10 the grade's maximum is reached and
    // there is no price, hence -1.
    EXPECT_EQ(EquipUtils::GetCostGold({.level = 5}), 150);
    EXPECT_EQ(EquipUtils::GetCostGold({.level = 10}), -1);
    // Steps count from the previous grade's maximum of 10, so level 10 pays the plain 300.
    EXPECT_EQ(EquipUtils::GetCostGold({.grade = 1, .level = 10}), 300);
    EXPECT_EQ(EquipUtils::GetCostGold({.grade = 4, .level = 20}), -1);
}

TEST_F(RecordTest, ATalentOpensInTheFirstRowOrBesideAnOpenOneWithoutWrappingRound) {
    std::string grid = "[";
    for (int id = 0; id < 20; ++id) {
        // Four rows of five, where id = row * 5 + col; doubled braces print as single ones.
        grid += Format(R"({{"keyIndex":{0},"col":{1},"row":{2}}}{3})", id, id % 5, id / 5, id < 19 ? "," : "]");
    }
    InstallTables({{"Talent", grid}});
    const UserPlayModel& user = Install(R"({"talents":[1,14,16]})");

    std::vector<int> openable;
    // Starts below the first id and runs past the last to show that ids without a row can't be
    // opened.
    for (int id = -1; id < 22; ++id) {
        if (TalentUtil::CanOpenTalent(user, id)) openable.push_back(id);
    }
    // Talent 14 ends its row and opens 9, 13 and 19 but not 10, at the row's other end. 15 is
    // listed because it lies beside 16.
    EXPECT_THAT(openable, ElementsAre(0, 2, 3, 4, 6, 9, 11, 13, 15, 17, 19));
    EXPECT_TRUE(TalentUtil::IsClosedTalent(user, 10));
    EXPECT_FALSE(TalentUtil::IsClosedTalent(user, 14));
}

TEST_F(RecordTest, SpendingHasNoFloorAndFlatExperienceCarriesOver) {
    UserPlayModel& user = Install(R"({"gold":300,"talentCoin":1,"level":1})");
    int events = 0;
    const Subscription counter = EventNotification::OnPropertyChanged().Subscribe([&events] { ++events; });
    user.UseProperty(PropertyType::Gold, 500);
    user.UseProperty(PropertyType::TalentCoin, 1);
    user.GainExp(250);

    // Gold goes to 300 - 500 = -200, while the talent coin stays at 1; one event is raised in all.
    // At 100 experience a level, 250 gives two levels and leaves 50.
    EXPECT_THAT((std::vector{user.gold, user.talentCoin, events, user.level, user.exp}),
                ElementsAre(-200, 1, 1, 3, 50));
}

TEST_F(RecordTest, ARewardIsRequestedOnlyWhenItCanBeGranted) {
    struct Requests : PlayerRequests {
        MOCK_METHOD(void, GainProperty, (PropertyType, int, int), (override));
    };
    // A strict mock fails the test on any call not expected below. The expectations are set before
    // ownership moves to Connect.
    auto requests = std::make_unique<testing::StrictMock<Requests>>();
    EXPECT_CALL(*requests, GainProperty(PropertyType::Gold, 0, 500));
    EXPECT_CALL(*requests, GainProperty(PropertyType::Tower, 7, 3));
    PlayerRequests::Connect(std::move(requests));

    UserPlayModel::GainReward({PropertyType::Gold, 500});
    UserPlayModel::GainReward({std::make_shared<TowerModel>(TowerModel{.towerId = 7}), 3});
    // These carry no model or can't be granted as a reward, so no request may go out; two of the
    // three log an error.
    for (const PropertyType type : {PropertyType::Tower, PropertyType::Equip, PropertyType::ATK}) {
        UserPlayModel::GainReward({type, 1});
    }
    EXPECT_EQ(errors.size(), 2);
}

}  // namespace

}  // namespace crystalhold
