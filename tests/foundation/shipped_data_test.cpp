// Holds the baked tables, texts and icons together. It reads the JSON itself, so that a default or a fallback of the
// game's own readers cannot hide a hole, and it pins no number that balancing may change.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/preferences.h"
#include "engine/text/format.h"
#include "foundation/toasts/save_notice.h"

namespace crystalhold {
namespace {

using Row = nlohmann::json;
using Rows = std::vector<Row>;
using Numbers = std::vector<int>;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsSubsetOf;

// Int returns this for an absent field, so a row that leaves an id out and a row that says -1 look
// the same to the checks below. It also equals customAbility: a card without an ability would be
// taken for a custom one.
constexpr int none = -1;
// The card test uses this as its loop bound and indexes firstCustomIds with it, so a new tower
// needs a new entry in that list as well.
constexpr int towerCount = 15;
constexpr int stageCount = 30;
constexpr int customAbility = -1;
constexpr int addTowerAbility = 0;
constexpr int firstSpecialOption = 100;

Row ReadBaked(const std::string& path) {
    // The assets are looked up beside the test binary through Linux's /proc, so the working
    // directory does not matter. A file that cannot be opened reads as empty input, which the
    // parser rejects with an exception, so an absent table fails the test instead of passing as
    // one without rows.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return Row::parse(std::ifstream(folder / (path + ".json")));
}

Rows Load(const std::string& name) {
    return ReadBaked("StaticData/" + name).at("data").get<Rows>();
}

int Int(const Row& row, const std::string& field) {
    // The default covers an absent field alone. A text or a null in the field throws, and a
    // fraction is cut, 0.5 becoming 0; fields that may hold fractions are therefore compared as
    // JSON numbers or read with a double default.
    return row.value(field, none);
}

Numbers Column(const Rows& rows, const std::string& field) {
    Numbers values;
    for (const Row& row : rows) values.push_back(Int(row, field));
    return values;
}

// The result is in ascending order, which lets tests list the expected values with ElementsAre.
// Rows without the field contribute none, so an expected list that lacks none also demands that
// the field is present in all rows.
std::set<int> Distinct(const Rows& rows, const std::string& field) {
    const Numbers values = Column(rows, field);
    return {values.begin(), values.end()};
}

// The rows come by value, so the filter works on a copy and the caller's table stays whole. The
// survivors keep their file order, on which the comparisons with Sequence depend. Asking for none
// selects the rows that lack the field.
Rows Where(Rows rows, const std::string& field, int value) {
    std::erase_if(rows, [&](const Row& row) { return Int(row, field) != value; });
    return rows;
}

Numbers Sequence(std::size_t count, int first = 0) {
    Numbers values(count);
    std::iota(values.begin(), values.end(), first);
    return values;
}

/// The indexes of a pattern's places, each with its style.
std::map<int, std::string> Places(const std::string& pattern) {
    std::map<int, std::string> places;
    // For "{0:D3} of {1}" the result is 0 with "0:D3" and 1 with "1", as stoi stops at the colon.
    // An index that appears twice keeps its last style. A brace that is not followed by a number
    // makes stoi throw, so the texts cannot contain escaped braces or named places.
    for (auto open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', open + 1)) {
        const std::string place = pattern.substr(open + 1, pattern.find('}', open) - open - 1);
        places[std::stoi(place)] = place;
    }
    return places;
}

TEST(ShippedTables, KeysAreUniqueAndHaveNoHolesWhereTheRulesCountOnIt) {
    for (const char* name : {"Level", "Tower", "TowerGrade", "Equip", "EquipGrade", "EquipOption", "Missile",
                             "Character", "Stage", "Wave", "Reward", "Talent", "EtcData"}) {
        const Rows rows = Load(name);
        // Comparing the whole column in file order proves three things at once: keys start at 0,
        // none is missing or repeated, and a row's position equals its key. Other tests rely on
        // the last when they write towers.at(id).
        EXPECT_EQ(Column(rows, "keyIndex"), Sequence(rows.size())) << name;
    }
    // These two tables may have gaps and any order, so just uniqueness is asked for. If two rows
    // shared a key, the set would be smaller than the table.
    for (const char* name : {"TowerUpgrade", "Monster"}) {
        const Rows rows = Load(name);
        EXPECT_EQ(Distinct(rows, "keyIndex").size(), rows.size()) << name;
    }
    // An empty table would pass the key checks above, because it equals an empty sequence. The
    // sizes rule that out for the tables listed here.
    const std::map<std::string, std::size_t> sizes{
        {"Tower", towerCount}, {"Stage", stageCount}, {"Equip", 10}, {"Character", 2}, {"EtcData", 27}};
    for (const auto& [name, size] : sizes) EXPECT_EQ(Load(name).size(), size) << name;
    EXPECT_GE(Load("Level").size(), 50U);
}

TEST(ShippedTables, EveryIdThatARowNamesExists) {
    struct Reference {
        std::string table;
        std::vector<std::string> fields;
        std::string target;
        std::string targetField = "keyIndex";
    };
    // Each entry says that the fields of one table hold keys of another. Rewards are looked up by
    // rewardId instead of the row key. A new field that refers to another table needs an entry
    // here, or a dangling id in it goes unnoticed by this test.
    const std::vector<Reference> references{
        {"Level", {"reward"}, "Reward", "rewardId"},
        {"TowerUpgrade", {"towerId"}, "Tower"},
        {"TowerUpgrade", {"preUpgrade"}, "TowerUpgrade"},
        {"Equip", {"missile"}, "Missile"},
        {"EquipOption", {"equipID"}, "Equip"},
        {"Monster", {"missile"}, "Missile"},
        {"Monster", {"value1"}, "Monster"},
        {"Stage",
         {"attainReward1", "attainReward2", "attainReward3", "attainReward4", "attainReward5"},
         "Reward",
         "rewardId"},
        {"Wave", {"stageId"}, "Stage"},
        {"Wave", {"monster1Id", "monster2Id", "monster3Id", "midBoss", "lastBoss"}, "Monster"},
    };
    for (const auto& [table, fields, target, targetField] : references) {
        const Rows rows = Load(table);
        std::set<int> known = Distinct(Load(target), targetField);
        // A reference may be left out, so none counts as known. Where a reference is compulsory,
        // another test says so, such as the missile of a monster whose attackType is 1.
        known.insert(none);
        for (const std::string& field : fields) {
            for (const int id : Distinct(rows, field)) EXPECT_THAT(known, Contains(id)) << table << '.' << field;
        }
    }
}

TEST(ShippedTables, StagesGrowToFiftyWavesWithABossAndAChestOfItsOwnEveryTen) {
    const Rows allWaves = Load("Wave");
    // Starting from the level rewards means that a stage chest may share its id neither with
    // another chest nor with a level.
    std::set<int> rewardIds = Distinct(Load("Level"), "reward");
    Numbers lengths;
    for (const Row& stage : Load("Stage")) {
        SCOPED_TRACE(stage.dump());
        const Rows waves = Where(allWaves, "stageId", Int(stage, "keyIndex"));
        lengths.push_back(static_cast<int>(waves.size()));
        EXPECT_EQ(Column(waves, "waveOrder"), Sequence(waves.size()));
        for (const Row& wave : waves) {
            EXPECT_NE(Int(wave, "monster1Id"), none) << wave;
            // Orders start at 0, so the tenth wave has order 9, and a last boss belongs to orders
            // 9, 19, 29 and so on. Both the id and the number must be above 0: a boss with a count
            // of 0 is no boss, and monster 0 cannot serve as one.
            EXPECT_EQ(Int(wave, "lastBoss") > 0 && Int(wave, "lastNum") > 0, Int(wave, "waveOrder") % 10 == 9) << wave;
        }
        for (int chest = 1; chest <= 5; ++chest) {
            const int id = Int(stage, Format("attainReward{0}", chest));
            // A stage of 30 waves must have chests 1 to 3, because 3 * 10 <= 30, and must leave 4
            // and 5 unset. The equality checks both directions, so a chest that its stage is too
            // short for fails just as a missing one does.
            EXPECT_EQ(id != none, chest * 10 <= lengths.back()) << "chest " << chest;
            EXPECT_TRUE(id == none || rewardIds.insert(id).second) << "a claim of " << id << " would open two chests";
        }
    }
    // The order and the three values work together: since lengths do not shrink and both index 10
    // and the last stage have 50, all the stages between them have 50 too.
    EXPECT_TRUE(std::ranges::is_sorted(lengths));
    EXPECT_EQ(lengths.at(0), 10);
    EXPECT_EQ(lengths.at(10), 50);
    EXPECT_EQ(lengths.back(), 50);
}

TEST(ShippedTables, MonstersCoverEveryBehaviourAndComeInOneAtATime) {
    const Rows monsters = Load("Monster");
    // The lists are exact, so a value must occur in at least one monster and an unknown value
    // fails. For deathSkill none is allowed, as a monster may do nothing when it dies.
    EXPECT_THAT(Distinct(monsters, "size"), ElementsAre(0, 1, 2));
    EXPECT_THAT(Distinct(monsters, "target"), ElementsAre(0, 1, 2));
    EXPECT_THAT(Distinct(monsters, "move"), ElementsAre(0, 1));
    EXPECT_THAT(Distinct(monsters, "attackType"), ElementsAre(0, 1));
    EXPECT_THAT(Distinct(monsters, "deathSkill"), ElementsAre(none, 0));
    EXPECT_EQ(Int(Where(monsters, "keyIndex", 1).at(0), "size"), 2) << "the Minigun's bonus is for the large monster 1";
    for (const Row& monster : monsters) {
        EXPECT_GT(Int(monster, "score"), 0) << monster;
        // Both comparisons work in two directions: a missile on a monster of the other attackType
        // is as wrong as a shooter without one, and value1 with a positive value2 goes together
        // with deathSkill 0.
        EXPECT_EQ(Int(monster, "attackType") == 1, Int(monster, "missile") != none) << monster;
        EXPECT_EQ(Int(monster, "deathSkill") == 0, Int(monster, "value1") != none && Int(monster, "value2") > 0)
            << monster;
    }

    const Rows waves = Load("Wave");
    // With none in the set from the start, an empty monster slot does not look like a new monster.
    // If the first wave names monster 0 alone, the set grows from 1 entry to 2, which is allowed;
    // two unfamiliar monsters in one wave would make it 3 and fail. Waves count in file order
    // across all stages, so moving rows can break this.
    std::set<int> met{none};
    for (const Row& wave : waves) {
        const auto before = met.size();
        for (const char* field : {"monster1Id", "monster2Id", "monster3Id", "midBoss"}) met.insert(Int(wave, field));
        EXPECT_LE(met.size(), before + 1) << wave;
    }
    std::set<int> bosses = Distinct(waves, "lastBoss");
    // The placeholder has to go before the counts, or each of them could be one too high.
    met.erase(none);
    bosses.erase(none);
    EXPECT_GE(met.size(), 12U);
    EXPECT_GE(bosses.size(), 4U);
}

TEST(ShippedTables, TowersStandAsTheOpeningStagesNeedAndReachLevelNine) {
    const Rows towers = Load("Tower");
    // Towers 8, 9, 10, 13 and 14 are left out on purpose of neither map: their tile types and
    // widths may change without failing here.
    const std::map<int, int> tileTypes{{0, 0}, {1, 0}, {2, 3}, {3, 2},  {4, 1},
                                       {5, 0}, {6, 0}, {7, 0}, {11, 2}, {12, 1}};
    const std::map<int, int> widths{{0, 6}, {3, 1}, {4, 4}, {11, 1}};
    for (const auto& [id, type] : tileTypes) EXPECT_EQ(Int(towers.at(id), "tileType"), type) << "tower " << id;
    for (const auto& [id, width] : widths) EXPECT_EQ(Int(towers.at(id), "column"), width) << "tower " << id;

    EXPECT_THAT(Distinct(towers, "rarity"), ElementsAre(0, 1, 2));
    for (const int rarity : {0, 1, 2}) {
        const Rows steps = Where(Load("TowerGrade"), "rarity", rarity);
        EXPECT_GE(steps.size(), 8U);
        // Levels run from 1 without a gap in file order, separately for each rarity. Eight steps,
        // from levels 1 to 8, are the least that leads a tower to level 9.
        EXPECT_EQ(Column(steps, "level"), Sequence(steps.size(), 1));
    }
}

TEST(ShippedTables, EveryTowerHasItsCardsAndEachCanBeReached) {
    // Indexed by tower. The five custom cards of a tower have consecutive ids from this one on, so
    // tower 1 owns 10 to 14. The order of their rows is free.
    const Numbers firstCustomIds{1, 10, 19, 28, 37, 64, 73, 82, 91, 100, 109, 118, 126, 135, 144};
    const Rows towers = Load("Tower");
    const Rows upgrades = Load("TowerUpgrade");
    for (int tower = 0; tower < towerCount; ++tower) {
        SCOPED_TRACE(tower);
        const Rows cards = Where(upgrades, "towerId", tower);
        const Rows customs = Where(cards, "ability", customAbility);
        EXPECT_THAT(Column(Where(cards, "ability", addTowerAbility), "preUpgrade"), ElementsAre(none));
        EXPECT_THAT(Column(customs, "keyIndex"),
                    testing::UnorderedElementsAreArray(Sequence(5, firstCustomIds[tower])));
        // There are five custom cards and five distinct levels, so no two cards of a tower unlock
        // at the same level.
        EXPECT_THAT(Distinct(customs, "unlockLevel"), ElementsAre(1, 2, 3, 5, 7));
        EXPECT_THAT(Distinct(customs, "isRepeatable"), ElementsAre(0)) << "a second copy would do nothing";

        // Read as a JSON number, because Int would cut a speed such as 0.5 to 0 and make an
        // attacking tower look passive. Ability 2 is the attack speed upgrade, which must exist
        // for attacking towers and for no others.
        const bool attacks = towers.at(tower).at("attack_speed") > 0;
        EXPECT_FALSE(Where(cards, "ability", 1).empty());
        EXPECT_EQ(Where(cards, "ability", 2).empty(), !attacks);
        EXPECT_EQ(towers.at(tower).at("attack") >= 10, attacks) << "the lobby shows an attack below 10 as a percentage";

        for (const Row& card : cards) {
            // A card that is not custom has to state an unlockLevel of 0. Leaving the field out
            // gives -1, which differs from 0 and fails here.
            EXPECT_EQ(Int(card, "unlockLevel") != 0, Int(card, "ability") == customAbility) << card;
            if (Int(card, "ability") == addTowerAbility) continue;
            const Rows needed = Where(cards, "keyIndex", Int(card, "preUpgrade"));
            ASSERT_EQ(needed.size(), 1U) << "offered before there is a tower to improve: " << card;
            // The required card must unlock earlier. A custom card of level 3 may build on level
            // 0, 1 or 2, but not on another of level 3. For an ordinary card, with level 0, the
            // limit becomes 1, so it can build on ordinary cards alone and does not wait for a
            // custom one.
            EXPECT_LT(Int(needed[0], "unlockLevel"), std::max(Int(card, "unlockLevel"), 1)) << card;
        }
    }

    const std::map<int, int> strengthens{{5, 4},     {14, 13},   {20, 19},   {22, 21},  {29, 28}, {31, 28},
                                         {32, 31},   {38, 37},   {40, 39},   {67, 66},  {77, 76}, {101, 100},
                                         {103, 100}, {110, 109}, {119, 118}, {122, 121}};
    for (const auto& [id, base] : strengthens) {
        EXPECT_THAT(Column(Where(upgrades, "keyIndex", id), "preUpgrade"), ElementsAre(base)) << "upgrade " << id;
    }
    for (const int heroOrNexus : {1, 2}) {
        EXPECT_THAT(Distinct(Where(upgrades, "upgradeType", heroOrNexus), "grade"), ElementsAre(0, 1, 2));
    }
}

TEST(ShippedTables, EquipmentHasAWorkingOptionAtEveryTier) {
    const Rows equipment = Load("Equip");
    EXPECT_THAT(Column(equipment, "equipType"), ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1, 1));
    EXPECT_THAT(Distinct(Where(equipment, "equipType", 0), "rangeType"), ElementsAre(0, 1, 2, 3));
    // Each also accepts an empty list; the line above guarantees that there is equipment of
    // rangeType 1 to look at.
    EXPECT_THAT(Column(Where(equipment, "rangeType", 1), "missile"), testing::Each(Ge(0)));
    EXPECT_THAT(Column(Load("EquipGrade"), "maxRein"), ElementsAre(10, 20, 30, 40, 50));

    const Rows options = Load("EquipOption");
    for (const int id : Column(equipment, "keyIndex")) {
        // Five rows in the order of grades 0 to 4, so a missing, repeated or misplaced grade
        // fails.
        EXPECT_EQ(Column(Where(options, "equipID", id), "grade"), Sequence(5)) << "equipment " << id;
    }
    for (const int unread : {2, 3, 105, 107, 113, 115}) EXPECT_EQ(Where(options, "specialOption", unread), Rows{});
}

TEST(ShippedTables, TalentsFillTheirGridAndACareerPaysForTheMainOnes) {
    const Rows talents = Load("Talent");
    EXPECT_GE(talents.size(), 100U);
    int coinsNeeded = 0;
    for (const Row& talent : talents) {
        // The grid is five wide and filled row by row: talent 12 belongs in column 2 of row 2.
        EXPECT_EQ(Int(talent, "col"), Int(talent, "keyIndex") % 5) << talent;
        EXPECT_EQ(Int(talent, "row"), Int(talent, "keyIndex") / 5) << talent;
        // Options below 100 may appear on many talents and are left out of the sum. From 100 on,
        // an option may stand on one talent alone, and its cost counts towards the coins that the
        // rewards must cover.
        if (Int(talent, "optionId") < firstSpecialOption) continue;
        coinsNeeded += Int(talent, "cost");
        EXPECT_EQ(Where(talents, "optionId", Int(talent, "optionId")).size(), 1U) << "only one counts: " << talent;
    }
    for (const int unread : {11, 103, 108, 110, 111, 112, 113, 114}) {
        EXPECT_EQ(Where(talents, "optionId", unread), Rows{});
    }

    constexpr int talentCoin = 8;
    const Rows rewards = Load("Reward");
    EXPECT_THAT(Distinct(rewards, "itemType"), IsSubsetOf({0, 1, 2, 4, talentCoin}));
    const Numbers coins = Column(Where(rewards, "itemType", talentCoin), "value");
    EXPECT_GE(std::reduce(coins.begin(), coins.end()), coinsNeeded);
}

/// One art version's key table.
class ShippedTexts : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        for (const Row& record : Load(std::string("Localize/") + GetParam())) {
            // A repeated key makes emplace refuse the record. A fatal failure in SetUp also keeps
            // the test body from running on half a table.
            ASSERT_TRUE(texts.emplace(record.at("key"), record).second) << record;
        }
    }

    /// A description shows a place for exactly those of `fields` that its row sets.
    void ExpectDescribed(const std::string& key, const Row& row, const std::vector<std::string>& fields) {
        // The assertion leaves this helper but not the calling test, so one run reports all the
        // missing descriptions.
        ASSERT_TRUE(texts.contains(key)) << key;
        const auto places = Places(texts.at(key).at("en"));
        for (int place = 0; place < 3; ++place) {
            // The position in the list is the place's number, and an absent field and a 0 both
            // count as unset. With prob 0, value 5 and no duration, the text must show place 1 and
            // neither 0 nor 2. The bound is tested first, because a talent passes one field while
            // three places are checked.
            const bool set = place < std::ssize(fields) && row.value(fields[place], 0.0) != 0;
            EXPECT_EQ(places.contains(place), set) << key << ", place " << place << ": " << row;
        }
    }

    std::map<std::string, Row> texts;
};

TEST_P(ShippedTexts, EveryKeyHasEveryLanguageWithTheSamePlaces) {
    for (const auto& [key, record] : texts) {
        for (const char* language : {"kr", "en", "jp", "zh_CN", "zh_TW"}) {
            const std::string text = record.value(language, "");
            EXPECT_NE(text, "") << key << " in " << language;
            // The styles are compared too, so "{0}" does not match "{0:D3}". The order within the
            // sentence is free, as the map is sorted by index.
            EXPECT_EQ(Places(text), Places(record.value("en", ""))) << key << " in " << language;
        }
    }
}

TEST_P(ShippedTexts, EveryKeyThatTheRulesAskForExists) {
    std::vector<std::string> keys{"upgrade_character", "upgrade_nexus", "property_dia", "property_gold",
                                  "property_energy",   "stat_damage",   "stat_hp"};
    for (const char* name : {"free", "sort_level", "sort_tier", "no_weapon", "wait_for_upgrade"}) {
        keys.push_back(Format("outgame_{0}", name));
    }
    for (const char* name : {"dia", "gold", "scroll", "stamina", "talent", "talentcoin", "tower"}) {
        keys.push_back(Format("outgame_not_enough_{0}", name));
    }
    for (const StorageFault fault :
         {StorageFault::NoSpace, StorageFault::NotAllowed, StorageFault::DiskFailed, StorageFault::InTheWay}) {
        keys.emplace_back(SaveNotice::KeyOf(fault));
    }
    keys.emplace_back(SaveNotice::savedAgainKey);
    // Distinct keeps a key from being asked for again when rows share an id, as talents do with
    // optionId.
    const auto addFor = [&](const char* table, const char* field, const char* pattern) {
        for (const int id : Distinct(Load(table), field)) keys.push_back(Format(pattern, id));
    };
    addFor("Tower", "keyIndex", "tower_{0:D3}_name");
    addFor("Tower", "keyIndex", "tower_{0:D3}_desc");
    addFor("Equip", "keyIndex", "equip_{0:D3}_name");
    addFor("Equip", "keyIndex", "equip_{0:D3}_desc");
    addFor("EquipGrade", "grade", "grade_{0:D1}");
    addFor("Talent", "optionId", "talent_option_{0:D3}_name");
    addFor("Stage", "keyIndex", "outgame_stage_{0:D3}");
    for (const std::string& key : keys) EXPECT_TRUE(texts.contains(key)) << key;
}

TEST_P(ShippedTexts, DescriptionsShowTheNumbersOfTheirRows) {
    // The Energy tower's range is in a unit of its own, which would mean nothing on a card.
    constexpr int energyRangeUp = 137;
    // The loop takes a copy of the row because the next lines may remove a field from it; without
    // its value, the description must not show place 1.
    for (Row upgrade : Load("TowerUpgrade")) {
        const int id = Int(upgrade, "keyIndex");
        if (id == energyRangeUp) upgrade.erase("value");
        ExpectDescribed(Format("upgrade_{0:D3}_desc", id), upgrade, {"prob", "value", "duration"});
    }
    // Rows with the same specialOption share one text, so they all have to set the same fields.
    for (const Row& option : Load("EquipOption")) {
        ExpectDescribed(Format("equip_option_{0:D3}_desc", Int(option, "specialOption")), option,
                        {"value1", "value2", "value3"});
    }
    for (const Row& talent : Load("Talent")) {
        ExpectDescribed(Format("talent_option_{0:D3}_desc", Int(talent, "optionId")), talent, {"value"});
    }
}

INSTANTIATE_TEST_SUITE_P(ArtVersions, ShippedTexts, testing::Values("Localize", "Localize_2", "Localize_3"),
                         [](const auto& version) { return std::string(version.param); });

TEST(ShippedArt, EveryRowHasItsPictureInEveryVersion) {
    std::vector<std::string> paths{"Sprites/Title/QVR_Title_En", "Sprites/Title/QVR_Title_Kr", "Grade/-1"};
    // The pattern arrives as an argument, so fmt cannot check it while compiling and needs the
    // runtime wrapper. With {:04}, icon 7 becomes 0007. A row without an icon yields the path for
    // -1, which then has to be found in the atlas like any other.
    const auto expect = [&](const char* pattern, const Numbers& ids) {
        for (const int id : ids) paths.push_back(fmt::format(fmt::runtime(pattern), id));
    };
    expect("Sprites/TowerIcon/PLW_Turret_Icon_{:04}", Column(Load("Tower"), "keyIndex"));
    expect("Sprites/UpgradeIcon/QVR_upgrade_{:04}", Column(Load("TowerUpgrade"), "icon"));
    expect("Sprites/EquipIcon/{}", Column(Load("Equip"), "keyIndex"));
    expect("Sprites/Talent/{}", Column(Load("Talent"), "optionId"));
    expect("Sprites/Talent/slot_{}", Sequence(3));
    expect("Sprites/Talent/mainSlot_{}", Sequence(3));
    expect("Sprites/Property/{}", Sequence(11));
    expect("Sprites/Map/{}", Sequence(10));
    expect("Grade/{}", Sequence(5));
    expect("PopupGrade/{}", Sequence(5));

    for (const std::string version : {"Version1", "Version2", "Version3"}) {
        // The check is on the names in the atlas index; the image itself is not opened.
        const Row sprites = ReadBaked(version + "/atlas").at("sprites");
        for (const std::string& path : paths) EXPECT_TRUE(sprites.contains(path)) << version << '/' << path;
    }
}

}  // namespace
}  // namespace crystalhold
