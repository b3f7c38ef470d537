#include "engine/io/preferences.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/io/temporary_folder.h"
#include "engine/platform/headless/simulation.h"
#include "support/captured_log.h"

namespace crystalhold {
namespace {

class PreferencesTest : public testing::Test {
protected:
    std::unique_ptr<Preferences> Open() const {
        auto preferences = std::make_unique<Preferences>();
        preferences->Open(folder.path());
        return preferences;
    }

    static void Store(Preferences& preferences, int gold) {
        preferences.SetInt("gold", gold);
        preferences.Flush();
    }

    TemporaryFolder folder;
    CapturedLog log;
};

TEST_F(PreferencesTest, TheEngineStoresChangesAfterEachFrameAndOnExit) {
    {
        Simulation game;
        Preferences& preferences = RunScoped<Preferences>();
        preferences.Open(folder.path());
        preferences.SetString("name", "탑");
        preferences.SetInt("gold", 5);
        game.RunFrames(1);
        EXPECT_EQ(folder.Read("preferences.json"), "{\"name\":\"탑\",\"gold\":5}\n");

        preferences.SetFloat("volume", 0.45f);
        preferences.DeleteKey("gold");
    }
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetString("name"), "탑");
    EXPECT_EQ(reopened->GetFloat("volume"), 0.45f);
    EXPECT_EQ(reopened->GetInt("gold", -1), -1);
    EXPECT_EQ(reopened->GetFloat("name", 1), 1);
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndThePreviousOneUsed) {
    Store(*Open(), 1);
    Store(*Open(), 2);
    int number = 0;
    for (const char* damage : {"{\"gold\":", "", "[]"}) {
        std::filesystem::remove(folder.path() / "preferences.json");
        folder.Write("preferences.json", damage);
        const auto preferences = Open();
        EXPECT_EQ(preferences->GetInt("gold"), 1);
        Store(*preferences, 3);
        EXPECT_EQ(folder.Read("preferences.unreadable-" + std::to_string(++number) + ".json"), damage);
    }
    EXPECT_EQ(folder.Read("preferences.unreadable-1.json"), "{\"gold\":");
    EXPECT_EQ(log.Count("unreadable and was kept"), 3);
    EXPECT_EQ(Open()->GetInt("gold"), 3);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheLastStateAndTheWriteIsTriedAgain) {
    const auto preferences = Open();
    Store(*preferences, 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::filesystem::create_symlink("/dev/full", folder.path() / "preferences.tmp");
        Store(*preferences, 2);
        EXPECT_EQ(folder.Read("preferences.json"), "{\"gold\":1}\n");
    }
    EXPECT_EQ(log.errors.size(), 1);

    preferences->Flush();
    EXPECT_EQ(folder.Read("preferences.json"), "{\"gold\":2}\n");
}

TEST_F(PreferencesTest, ASecondGameIsRefusedWhileTheFirstRuns) {
    auto first = Open();
    EXPECT_THROW(Open(), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(Open());
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeState) {
    Store(*Open(), 0);
    for (int milliseconds = 1; milliseconds <= 20; ++milliseconds) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            const auto preferences = Open();
            for (int gold = 1;; ++gold) {
                preferences->SetString("filler", std::string(100'000, 'x'));
                preferences->SetInt("twin", gold);
                Store(*preferences, gold);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const auto survivor = Open();
        EXPECT_EQ(survivor->GetInt("gold", -1), survivor->GetInt("twin"));
    }
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace crystalhold
