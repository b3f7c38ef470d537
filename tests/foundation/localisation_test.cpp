/*
 * Starts the localisation manager on tables written by the test and checks which text, font and
 * stored language come out. The fixture puts a temporary folder in front of the default resources
 * and writes three small tables, which a test may overwrite before the start. Device language and
 * art version are the two inputs: the first picks the column, the second the table.
 */
#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/temporary_folder.h"
#include "engine/platform/application.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/localisation/localize_text.h"
#include "foundation/tables/upgrade_data.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public EngineTest {
protected:
    LocalisationTest() {
        // The temporary folder comes first, so its tables win, while whatever it lacks still comes
        // from the default folder.
        Resources::SetFolders({assets.path(), Resources::DefaultFolder()});
        WriteTable("Localize", R"({"key":"a","en":"one"})");
        WriteTable("Localize_2", R"({"key":"a","en":"two"})");
        // The null stands for a missing Japanese translation, and "count" takes a value in place
        // of {0}.
        WriteTable("Localize_3", R"({"key":"a","kr":"K","en":"E","jp":"J","zh_CN":"S","zh_TW":"T"},
            {"key":"upgrade_007_desc","en":"A;B","jp":null},{"key":"count","kr":"x{0}"})");
    }

    // Takes bare rows and wraps them in the "data" array; writing the same name again replaces the
    // table.
    void WriteTable(const std::string& name, const std::string& rows) {
        assets.Write("StaticData/Localize/" + name + ".json", R"({"data":[)" + rows + "]}");
    }

    GameObject& StartIn(SystemLanguage language) {
        // Set before the manager is added, because it picks its language as it starts.
        platform().device.language = language;
        return GameObject::Create("Texts").Add<LocalizeDataManager>().object();
    }

    TemporaryFolder assets;
};

TEST_F(LocalisationTest, EveryStartTakesTheDevicesLanguageAndItsFont) {
    struct Case {
        SystemLanguage device;
        const char* stored;
        const char* text;
        Font font;
    };
    using enum SystemLanguage;
    // Each round starts with the language stored by the round before, so the device's must win
    // over it. An unlisted language becomes English, and plain Chinese becomes Traditional.
    for (const Case& c : {Case{Korean, "Korean", "K", Font::Korean}, Case{Other, "English", "E", Font::Latin},
                          Case{Japanese, "Japanese", "J", Font::Japanese},
                          Case{ChineseSimplified, "ChineseSimplified", "S", Font::ChineseSimplified},
                          Case{Chinese, "ChineseTraditional", "T", Font::ChineseTraditional}}) {
        GameObject& manager = StartIn(c.device);
        EXPECT_EQ(RunScoped<Preferences>().GetString("UserLanguage"), c.stored);
        EXPECT_EQ(LocalizeDataManager::GetLocalizeString("a"), c.text);
        EXPECT_EQ(Fonts::standard(), c.font);
        // The manager must go before the next round adds another.
        manager.Destroy();
    }
}

TEST_F(LocalisationTest, TheArtVersionPicksTheTable) {
    StartIn(SystemLanguage::English);
    // The version changes under a running manager, with no restart; an unknown one reads the first
    // table.
    for (const auto& [version, text] :
         {std::pair("Version1", "one"), {"Version2", "two"}, {"Version3", "E"}, {"?", "one"}}) {
        AssetLoader::SetResourceVersion(version);
        EXPECT_EQ(LocalizeDataManager::GetLocalizeString("a"), text);
    }
}

TEST_F(LocalisationTest, AMissingTranslationWarnsAndAnUpgradeFallsBackOnItsOwnText) {
    const UpgradeStaticData upgrade{.keyIndex = 7, .innerDesc = "inner"};
    StartIn(SystemLanguage::English);
    // Key 7 is padded to upgrade_007_desc, and the semicolon in its text becomes a line break.
    EXPECT_EQ(upgrade.desc(), "A\nB");

    LocalizeDataManager::SetUserLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(upgrade.desc(), "inner");
    EXPECT_EQ(Count("INDEX : upgrade_007_desc"), 1);
}

TEST_F(LocalisationTest, OfTwoRecordsWithOneKeyTheFirstIsKept) {
    WriteTable("Localize_3", R"({"key":"a","en":"first"},{"key":"a","en":"second"},{"key":"b","en":"later"})");
    StartIn(SystemLanguage::English);

    EXPECT_EQ(LocalizeDataManager::GetLocalizeString("a"), "first");
    EXPECT_EQ(LocalizeDataManager::GetLocalizeString("b"), "later");
    // The duplicate is reported but doesn't stop the game, and the row after it is still read.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(Application::exitCode(), std::nullopt);
}

TEST_F(LocalisationTest, ABrokenTableEndsTheGame) {
    // A number where a text belongs. No version is chosen here and the default one reads
    // Localize_3, so the error shows that the other tables are read at the start as well.
    WriteTable("Localize_2", R"({"key":"a","en":5})");
    StartIn(SystemLanguage::English);

    EXPECT_THAT(errors, ElementsAre(HasSubstr("Localize/Localize_2.json: row 0: en")));
    EXPECT_EQ(Application::exitCode(), 1);
    // Localize_3 is intact and has this key, yet no text is served after the failure.
    EXPECT_EQ(LocalizeDataManager::GetLocalizeString("a"), "");
}

TEST_F(LocalisationTest, LabelsBuiltBeforeTheManagerStillFindTheirTexts) {
    platform().device.language = SystemLanguage::Korean;
    Text* label = nullptr;
    // The label asks for its text before the manager exists. Both belong to one build, and the
    // text must be right when it returns, with no frame run.
    GameObject::Build("Scene", [&label](GameObject& root) {
        label = &root.AddChild("Label").Add<Text>();
        label->object().Add<LocalizeTextWithValue>("count", 2.5f);
        root.AddChild("Texts").Add<LocalizeDataManager>();
    });

    EXPECT_EQ(label->text(), "x2.5");
    EXPECT_EQ(label->font, Font::Korean);
}

}  // namespace

}  // namespace crystalhold
