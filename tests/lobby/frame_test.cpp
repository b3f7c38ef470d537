/*
 * Checks the parts of the lobby that surround its tabs: navigation, energy, profile, flying
 * rewards, tiles, options, and the notices about saves. The first tests change the record or call
 * a widget directly, send the matching notification where one is needed, and let game time pass
 * before they read the widget. The last three launch the game again for each combination of screen
 * shape and language and go through the visible texts. They set the device before Launch, since
 * that is what starts the game on it.
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/format.h"
#include "engine/ui/inspection.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/time_model.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/save_recovery_popup.h"
#include "foundation/toasts/message_manager.h"
#include "foundation/toasts/save_notice.h"
#include "lobby/fly_in/reward_object_manager.h"
#include "lobby/frame/character_info.h"
#include "lobby/frame/navigation_canvas.h"
#include "lobby/frame/property_info.h"
#include "lobby/widgets/slot_builder.h"
#include "lobby/widgets/slot_ui.h"
#include "lobby_fixture.h"

namespace crystalhold {
namespace {

class LobbyFrameTest : public LobbyFixture {
protected:
    static float WidthOf(std::string_view control) { return FindControl(control)->rect.width(); }
};

TEST_F(LobbyFrameTest, TabsSwitchPanelsWidthsAndTheEnergyBoxButTheLockedOneOnlyExplains) {
    Launch().RunFor(0.4f);
    // Tab3 is the locked one: it answers with a message, and the start button shows that the panel
    // has not changed.
    Tap("Tab3");
    EXPECT_TRUE(GameDriver::Shows("isn't open yet"));
    EXPECT_TRUE(GameDriver::CanTap("StartButton"));

    Tap("Tab4");
    EXPECT_FALSE(GameDriver::CanTap("StartButton"));
    EXPECT_FALSE(GameDriver::CanTap("AddEnergy"));
    // The selected tab is one and a half times as wide as the other four, so the width of 1080 is
    // shared by 4 + 1.5 = 5.5 parts: about 294.5 for Tab4 and 196.4 for Tab2.
    EXPECT_NEAR(WidthOf("Tab4"), 1080 / 5.5 * 1.5, 0.5);
    EXPECT_NEAR(WidthOf("Tab2"), 1080 / 5.5, 0.5);

    // A finished load brings back the panel with the start button, whichever tab was open.
    EventNotification::NotifyUserLoadComplete();
    game().RunFrames();
    EXPECT_TRUE(GameDriver::CanTap("StartButton"));
    EXPECT_TRUE(GameDriver::CanTap("AddEnergy"));
}

TEST_F(LobbyFrameTest, TheCountdownRunsOnlyWhileEnergyIsMissing) {
    Launch();
    const Text& countdown = *World::current().Find<PropertyInfo>()->staminaTimeText;
    // A recovery time in the past must not start the countdown by itself, because the energy is
    // still full here.
    record().energyLastRecoverAt = TimeModel::GetTime().AddSeconds(-52.5);
    EventNotification::NotifyPropertyChanged();
    EXPECT_EQ(countdown.text(), "");

    record().energy = 3;
    EventNotification::NotifyPropertyChanged();
    // Six minutes less 52.5 seconds leave 307.5, shown as 05:07. The half second keeps the reading
    // away from a change of digit, so a few frames more or less do not matter, and 10.1 seconds
    // later it is 04:57.
    EXPECT_EQ(countdown.text(), "05:07");
    EXPECT_TRUE(GameDriver::Shows("3/20"));
    game().RunFor(10.1f);
    EXPECT_EQ(countdown.text(), "04:57");
}

TEST_F(LobbyFrameTest, TheProfileFillsThroughLevelsOneGainAtATimeAndSnapsDown) {
    Launch();
    CharacterInfo& profile = *CharacterInfo::instance();
    // Levels count from 0 and are shown from 1, so these calls lead to Lv.3 and then to Lv.4 with
    // 5 points. Both are queued before any time passes.
    profile.AddExp(2, 0);
    profile.AddExp(3, 5);
    // At half a second a level, 0.75 seconds fill the bar of Lv.1 and half of the bar of Lv.2.
    game().RunFor(0.75f);
    EXPECT_EQ(profile.levelText->text(), "Lv.2");
    EXPECT_NEAR(profile.expFillImage->fillAmount, 0.5f, 0.1f);
    game().RunFor(1.5f);
    EXPECT_EQ(profile.levelText->text(), "Lv.4");
    EXPECT_EQ(record().viewExp, 5);

    // A lower level is shown at once: no frame runs between the call and the check.
    profile.AddExp(0, 0);
    EXPECT_EQ(profile.levelText->text(), "Lv.1");
}

TEST_F(LobbyFrameTest, RewardsBurstAtOnceLandOnTheirCounterAndLeaveNothingBehind) {
    Launch();
    // The number of icons has limits at both ends: 120 scrolls stop at 50, as the 1000 dia below
    // do, and a negative amount still gives one icon.
    const std::vector<std::pair<Reward, int>> counts{{{PropertyType::Dia, 40}, 5},
                                                     {{PropertyType::Gold, 7500}, 15},
                                                     {{PropertyType::Scroll, 120}, 50},
                                                     {{PropertyType::Exp, -4}, 1}};
    for (const auto& [reward, icons] : counts) EXPECT_EQ(RewardObjectManager::IconCount(reward), icons);

    const GameObject& layer = RewardObjectManager::Instance()->object();
    const Transform& counter = *NavigationCanvas::instance()->diaTargetObject;
    RewardObjectManager::Instance()->DropReward({PropertyType::Dia, 1000});
    game().RunFor(0.22f);
    // All icons must exist together this early, not follow one another.
    EXPECT_EQ(layer.children().size(), 50);

    // The counter grows when an icon lands, so at that moment the first icon has to be within one
    // unit of it.
    ASSERT_TRUE(game().RunUntil([&] { return counter.localScale().x > 1; }, 2));
    EXPECT_LT(glm::distance(layer.children().front()->transform().position(), counter.position()), 1);
    game().RunFor(0.5f);
    EXPECT_TRUE(layer.children().empty());
    // The scale is compared exactly, since a remainder from each reward would add up.
    EXPECT_EQ(counter.localScale().x, 1);
}

TEST_F(LobbyFrameTest, ATileShowsProgressAndUseAndForgetsThemWhenEmptied) {
    Launch();
    // The tile is built on a canvas of its own, so no lobby panel fills it in between.
    SlotUI* slot = TowerSlot(Widget::ScreenCanvas(GameObject::Create("Scene"), "Screen"), "Tile");
    const std::shared_ptr<TowerModel> tower = record().character.GetTower(0);
    tower->cardCount = 1;
    slot->Init(tower);
    EXPECT_EQ(slot->cardCountText->text(), Format("1/{0}", tower->maxCount()));
    // The share that is filled times the cards needed gives back the one card held.
    EXPECT_FLOAT_EQ(slot->cardCountSliceFillImage->fillAmount * tower->maxCount(), 1);
    EXPECT_TRUE(slot->equipedObj->activeSelf());

    // The null pointer has a type so that it is passed as a tower. The tile was filled just
    // before, and every part must be reset.
    slot->Init(std::shared_ptr<TowerModel>());
    EXPECT_EQ(slot->cardCountText->text() + slot->levelText->text(), "");
    EXPECT_EQ(slot->cardCountSliceFillImage->fillAmount, 0);
    EXPECT_FALSE(slot->equipedObj->activeSelf() || slot->icon->enabled());
}

TEST_F(LobbyFrameTest, OptionsBlockTheLobbyOpenTheLinksAndKeepTheVolume) {
    Launch();
    Tap("OptionsButton");
    EXPECT_FALSE(GameDriver::CanTap("StartButton"));
    Tap("PrivacyPolicy");
    EXPECT_THAT(game().platform().openedUrls, testing::ElementsAre(testing::EndsWith("/en/privacy-policy")));
    // The tap lands in the middle of the slider, which is where the 50% after the next launch
    // comes from. The effect volume has to stay at 1.
    Tap("MusicSlider");
    Tap("OptionsClose");
    EXPECT_TRUE(GameDriver::CanTap("StartButton"));

    Launch();
    Tap("OptionsButton");
    EXPECT_TRUE(GameDriver::Shows("50%"));
    EXPECT_NEAR(AudioManager::bgmVolume(), 0.5f, 0.01f);
    EXPECT_EQ(AudioManager::effectVolume(), 1);
}

TEST_F(LobbyFrameTest, EveryTextFitsAndStaysInTheSafeAreaInEachLanguageVersionAndShape) {
    // Each row gives the screen size, the insets of the safe area and the language. The insets of
    // the fourth differ from side to side, which shows up a mix-up between them.
    const std::array<HeadlessDef, 5> devices{{
        {{1080, 1920}, {}, SystemLanguage::English},
        {{1080, 2400}, {0, 100, 0, 120}, SystemLanguage::Japanese},
        {{1536, 2048}, {}, SystemLanguage::Korean},
        {{540, 960}, {30, 40, 0, 60}, SystemLanguage::ChineseSimplified},
        {{1920, 1080}, {}, SystemLanguage::ChineseTraditional},
    }};
    for (const HeadlessDef& device : devices) {
        def.device = device;
        // Steps through 1, 2, 3 and back to 1, so five devices meet all three versions.
        def.game.artVersion = def.game.artVersion % 3 + 1;
        LaunchWith([](UserPlayModel& user) {
            user.stageProgress = 20;
            user.dia = user.gold = 9'999'999;
        });
        // The order is a path through the lobby: each popup is closed before a control beneath it
        // is tapped, and ShowTowers needs the deck that Tab1 opens.
        for (const char* control :
             {"NextStage", "Chest4", "ChestInfoClose", "OptionsButton", "OptionsClose", "AddEnergy", "EnergyClose",
              "Tab1", "ShowTowers", "Tab4", "Tab0", "SummonTower10"}) {
            game().Tap(control);
            game().RunFor(2);
            ExpectLegibleTexts();
            for (const TextReport& text : VisibleTexts()) {
                // A rectangle equals its intersection with the safe area only if it lies wholly
                // inside. Covered texts are left out because the player can't see them.
                if (!text.covered) EXPECT_EQ(text.rect.Intersection(Screen::safeArea()), text.rect) << text.text;
            }
        }
    }
}

// The toasts of a failing save, which come over any screen: three at once fill the rows.
TEST_F(LobbyFrameTest, TheSaveToastsFitInEveryLanguageAtTheNarrowestAndTheWidestShape) {
    const std::vector<std::vector<std::string_view>> batches{
        {SaveNotice::KeyOf(StorageFault::NoSpace), SaveNotice::KeyOf(StorageFault::NotAllowed),
         SaveNotice::KeyOf(StorageFault::DiskFailed)},
        {SaveNotice::KeyOf(StorageFault::InTheWay), SaveNotice::savedAgainKey},
    };
    for (const HeadlessDef& shape : {HeadlessDef{{1080, 2400}, {0, 100, 0, 120}}, HeadlessDef{{1920, 1080}}}) {
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,
                                              SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
            def.device = shape;
            // Has to follow the assignment of the shape, which carries a language of its own and
            // would overwrite this one.
            def.device.language = language;
            Launch();
            for (const std::vector<std::string_view>& keys : batches) {
                // The whole batch is shown before any time passes, so that its toasts stand on the
                // screen together.
                for (const std::string_view key : keys) {
                    MessageManager::Show(LocalizeDataManager::GetLocalizeString(key));
                }
                game().RunFor(0.5f);
                for (const std::string_view key : keys) {
                    EXPECT_TRUE(GameDriver::Shows(LocalizeDataManager::GetLocalizeString(key))) << key;
                }
                ExpectLegibleTexts();
            }
        }
    }
}

// Every form of the popup of a recovered save, which comes over any screen, with a folder too long for one line and
// one of hundreds of characters, which has to shrink.
TEST_F(LobbyFrameTest, TheSaveRecoveryPopupFitsInEveryLanguageAtEachShape) {
    using Cause = SaveRecovery::Cause;
    using Loaded = SaveRecovery::Loaded;
    // Starts at 63 characters and grows by 40 a round, so nine rounds reach 423 and the resize
    // cuts that to exactly 400.
    std::string deep = "/home/a-player-with-a-rather-long-name/.local/share/crystalhold";
    while (deep.size() < 400) deep += "/saves-restored-from-an-old-backup-drive";
    deep.resize(400);
    const std::string wide =
        "/home/a-player-with-a-rather-long-name/.local/share/crystalhold/saves-restored-from-an-old-backup-drive/data";
    for (const std::filesystem::path folder : {wide, deep}) {
        const std::vector<SaveRecovery> forms{
            {Cause::DamagedFile, Loaded::PreviousSave, folder},      {Cause::DamagedFile, Loaded::NewGame, folder},
            {Cause::DamagedRecord, Loaded::PreviousSave, folder},    {Cause::DamagedRecord, Loaded::NewGame, folder},
            {Cause::UnreadableRecord, Loaded::PreviousSave, folder}, {Cause::MissingFile, Loaded::NewGame, folder},
            {Cause::MissingRecord, Loaded::NewGame, folder},
        };
        for (const HeadlessDef& shape :
             {HeadlessDef{{1080, 1920}}, HeadlessDef{{1080, 2400}, {0, 100, 0, 120}}, HeadlessDef{{1920, 1080}}}) {
            for (const SystemLanguage language :
                 {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,
                  SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
                // The same checks run for 30 combinations of folder, shape and language, so a
                // failure has to name its own.
                SCOPED_TRACE(testing::Message()
                             << folder.string().size() << " characters at " << shape.screenSize.x << "x"
                             << shape.screenSize.y << " in language " << static_cast<int>(language));
                def.device = shape;
                def.device.language = language;
                Launch();
                // One launch serves all seven forms. Each is shown over the one before without a
                // tap on the button, so Show has to replace the earlier texts.
                for (const SaveRecovery& form : forms) {
                    SaveRecoveryPopup::Instance()->Show(form);
                    game().RunFor(0.3f);
                    const std::optional<ControlReport> ok = FindControl("SaveRecoveryOk");
                    // Stops the test here, because the checks below read the rectangle of the
                    // button and need it to exist.
                    ASSERT_TRUE(ok && ok->tapPoint);
                    EXPECT_TRUE(GameDriver::Shows(folder.string()));
                    ExpectLegibleTexts();
                    for (const TextReport& text : VisibleTexts()) {
                        if (text.covered) continue;
                        EXPECT_EQ(text.rect.Intersection(Screen::safeArea()), text.rect) << text.text;
                        // A folder that wraps onto many lines could stay inside the safe area and
                        // still run into the button.
                        if (text.text == folder.string()) EXPECT_FALSE(text.rect.Overlaps(ok->rect));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace crystalhold
