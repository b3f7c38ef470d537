/*
 * Plays the real game from launch into a battle and checks the battle's screen: stick, bars,
 * cards, options, previews, results and texts. Tests tap controls by name through the game driver
 * and then read the panels that hang on the stage's `BattleUIRoot`. The device, language and art
 * version in `def` must be set before the launch. A battle opens on a level-up choice that holds
 * the time at zero, so many tests first take a card. Several tests launch or enter a battle more
 * than once, and references to its panels must be fetched anew each time.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "battle/model/battle_player.h"
#include "battle/scene/field_builder.h"
#include "battle/screen/battle_inventory_slot.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/screen/image_sequence.h"
#include "battle/screen/set_number_image.h"
#include "battle/screen/tutorial_finger.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "foundation/look/theme.h"
#include "foundation/record/user_play_model.h"
#include "foundation/services/outside_services.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

/// Keeps the parameters of the upgrade events.
class UpgradeEvents final : public AnalyticsService {
public:
    std::vector<std::vector<AnalyticsParameter>> sent;

    Task<bool> CheckAndFixDependencies() override { co_return true; }
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    // The span is a view of the caller's parameters, so its elements are copied into a vector that
    // outlives the call.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        if (name == "ingame_upgrade") sent.emplace_back(parameters.begin(), parameters.end());
    }
};

// Its helpers build on one another: `LaunchToCards` ends with the first choice open, which both
// `TakeTower` and `Win` need, since they tap a control of that choice.
class BattleScreenTest : public GameTest {
protected:
    static StageManager& stage() { return *StageManager::instance(); }
    static BattleUIRoot& ui() { return *stage().ui; }
    static bool InBattle() { return Scenes::activeName() == GameManager::battleScene; }

    /// From the lobby to the first stage's first choice.
    void EnterBattle() {
        GameManager::LoadBattleScene();
        game().WaitFor("Card0");
        // Gives the cards half a second after they first appear before a test taps them.
        game().RunFor(0.5f);
    }

    void LaunchToCards(int artVersion = 3) {
        def.game.artVersion = artVersion;
        Launch();
        EnterBattle();
    }

    /// Takes a tower, and answers the name of its slot.
    std::string TakeTower() {
        // The choice has to be open, and the tap must leave a tower on the bar, because the search
        // result is used without a check for the end.
        game().Tap("RandomTower");
        return (*std::ranges::find_if(ui().inventoryUI().slots, &BattleInventorySlot::hasTowerToPlace))
            ->object()
            .name();
    }

    void Win() {
        // The open choice is taken first, so that the stage is cleared without cards in front of
        // the result.
        game().Tap("Card0");
        stage().ClearStage();
        game().WaitFor("BackToLobby");
    }

    // The talent is looked up by its option, so the test does not depend on its key in the real
    // tables. `UpdateTalentStat` has to follow `SetTalents` for the choice of talents to count.
    // The caller then enters a new battle.
    static void GiveSpeedTalent() {
        const auto talents = StaticDataManager::instance().GetTalentDataList();
        const auto speed = std::ranges::find(talents, TalentOption::GameSpeed, &TalentStaticData::optionId);
        UserPlayModel::main().SetTalents({speed->keyIndex});
        UserPlayModel::main().UpdateTalentStat();
    }

    static void ExpectLegible() {
        for (const TextReport& text : VisibleTexts()) {
            EXPECT_FALSE(text.overflows) << text.text;
            EXPECT_EQ(text.missingGlyphs, 0) << text.text;
            // A text that still contains "battle_" is a key shown in place of its words.
            EXPECT_THAT(text.text, testing::Not(testing::HasSubstr("battle_")));
        }
    }
};

// Distances are in pixels here and count double on the canvas. A move of 4 pixels is 8 units and
// passes as a slip, while 6 pixels are 12 units and give a speed of 12 / 100 = 0.12. The finger
// then goes 150 pixels away, and the speed stops at length 1 in the same direction, (0.6, -0.8),
// with the pad 50 pixels, or 100 units, from its root.
TEST_F(BattleScreenTest, TheStickIgnoresASlipAndCapsItsSpeedOnAnyScreen) {
    def.device.screenSize = {540, 960};  // A pixel is two canvas units.
    LaunchToCards();
    game().Tap("Card0");
    ControllerUI& stick = ui().controllerUI();

    const Vec2 start{200, 600};
    game().Press(start);
    game().MoveTo(start + Vec2{4, 0});
    EXPECT_FALSE(stick.showPad());

    game().MoveTo(start + Vec2{6, 0});
    EXPECT_TRUE(stick.showPad());
    EXPECT_NEAR(stick.currentSpeed().x, 0.12f, 1e-4f);
    EXPECT_NEAR(glm::distance(stick.padRoot->transform().position(), start), 0, 0.01f);

    game().MoveTo(start + Vec2{90, -120});
    EXPECT_NEAR(glm::distance(stick.currentSpeed(), Vec2{0.6f, -0.8f}), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(stick.pad->transform().position(), start + Vec2{30, -40}), 0, 0.01f);

    // A drag that was cut short does not come back without a new press.
    stick.DeactivateUI();
    // A frame passes with the stick off while the finger stays down, and the later move is far
    // beyond a slip.
    game().RunFrames();
    stick.ActivateUI();
    game().MoveTo(start + Vec2{50, 0});
    EXPECT_FALSE(stick.showPad());
    EXPECT_FALSE(stick.padRoot->activeSelf());
}

TEST_F(BattleScreenTest, DraggingASliderDoesNotBringUpTheStick) {
    LaunchToCards();
    game().Tap("Card0");
    game().Tap("Pause");
    game().RunFor(0.5f);
    const Vec2 slider = GameDriver::PointOf("MusicSlider");
    // The finger is not released before the check, because the stick would show during the drag.
    game().Press(slider);
    game().MoveTo(slider - Vec2{100, 0});
    EXPECT_FALSE(ui().controllerUI().padRoot->activeSelf());
}

// `number1` is the tens and `number2` the units. For one digit the tens are hidden, and a number
// of three digits is refused with an error while the 12 set before it stays on display.
TEST_F(BattleScreenTest, DigitPicturesShowUpToTwoDigits) {
    LaunchToCards(2);
    const SetNumberImage& number = *ui().topUI().waveNumber;
    const SpriteFrames& digits = number.numberImage;

    number.Init(7);
    EXPECT_FALSE(number.number1->object().activeSelf());
    EXPECT_EQ(number.number2->sprite, digits[7]);

    number.Init(12);
    number.Init(100);
    EXPECT_THAT(errors, ElementsAre("check maximum digit"));
    EXPECT_TRUE(number.number1->object().activeSelf());
    EXPECT_EQ(number.number1->sprite, digits[1]);
    EXPECT_EQ(number.number2->sprite, digits[2]);
}

TEST_F(BattleScreenTest, ASizedExperienceBarGrowsFromNothingAndStaysInItsTrack) {
    LaunchToCards(1);
    const TopUI& top = ui().topUI();
    EXPECT_TRUE(GameDriver::Shows("Wave 1"));
    EXPECT_FALSE(top.expImg->enabled());

    // The cost comes from the real tables. Half of it is a whole number, so for an odd cost such
    // as 11 the bar stands at 5 / 11.
    const int cost = stage().player().maxExp();
    stage().player().AddExp(cost / 2);
    game().RunFrames();
    EXPECT_TRUE(top.expImg->enabled());
    // The multiplication comes first to keep this out of integer division, where (cost / 2) / cost
    // would be 0.
    EXPECT_NEAR(top.expImg->rectTransform().size().x, top.expBarWidthMax * (cost / 2) / cost, 1);

    // One call raises one level however large the gain, so far more experience is left than the
    // next level costs. The bar must still end at its full width.
    stage().player().AddExp(cost * 100);
    game().RunFrames();
    EXPECT_TRUE(GameDriver::Shows("Lv.2"));
    EXPECT_EQ(top.expImg->rectTransform().size().x, top.expBarWidthMax);
}

// Two things can hold the time, the options and an open choice. The speed picked during the choice
// is remembered: closing the options leaves the time at 0 while the cards are open, and taking a
// card brings in the 2.
TEST_F(BattleScreenTest, TheOptionsGiveBackTheSpeedUnlessAChoiceHoldsTheTime) {
    LaunchToCards();
    EXPECT_FALSE(GameDriver::CanTap("GameSpeed"));
    GiveSpeedTalent();
    EnterBattle();

    game().Tap("GameSpeed");
    game().Tap("Pause");
    game().Tap("Resume");
    EXPECT_EQ(Time::timeScale(), 0);

    game().Tap("Card0");
    EXPECT_EQ(Time::timeScale(), 2);
    game().Tap("Pause");
    EXPECT_EQ(Time::timeScale(), 0);
    game().Tap("OptionsClose");
    EXPECT_EQ(Time::timeScale(), 2);
    game().Tap("GameSpeed");
    EXPECT_EQ(Time::timeScale(), 1);
}

// A preview holds the time as well and gives it back when it ends. Here pausing ends it, so the
// release must not undo the pause.
TEST_F(BattleScreenTest, PausingOutOfAPreviewKeepsTheTimeStill) {
    LaunchToCards();
    game().Tap(TakeTower());
    ASSERT_TRUE(stage().preview().previewOn);

    game().Tap("Pause");
    EXPECT_EQ(Time::timeScale(), 0);
    game().Tap("Resume");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(BattleScreenTest, OnlyASlotWithATowerStartsAPreviewAndTheFingerLeadsUpFromIt) {
    LaunchToCards();
    const std::string filled = TakeTower();
    const Vec2 slot = GameDriver::PointOf(filled);
    const TutorialFinger& finger = *ui().inventoryUI().tutorialFinger;
    game().RunFor(0.7f);
    ASSERT_TRUE(finger.isLive());
    EXPECT_NEAR(finger.center->position().x, slot.x, 1);
    // Screen positions grow upwards, so the finger points at a place more than 300 pixels above
    // the slot.
    EXPECT_GT(finger.center->position().y, slot.y + 300);

    // One tower was taken, so whichever of the first two slots does not hold it is empty.
    const std::string empty = filled == "Inventory0" ? "Inventory1" : "Inventory0";
    game().Tap(empty);
    EXPECT_FALSE(stage().preview().previewOn);
    EXPECT_EQ(FindControl(empty)->object->Get<CanvasGroup>()->alpha, 0.5f);

    game().Press(slot);
    // Dragging starts the preview before the release, and the same drag must not bring up the
    // stick as well.
    game().MoveTo(slot + Vec2{0, 40});
    EXPECT_TRUE(stage().preview().previewOn);
    EXPECT_FALSE(ui().controllerUI().showPad());

    // It does not fit on the bar. The bar comes back, and the flash of the gain does not.
    game().Release();
    EXPECT_FALSE(stage().preview().previewOn);
    EXPECT_FALSE(FindControl(filled)->object->Get<BattleInventorySlot>()->effect->isLive());
}

TEST_F(BattleScreenTest, EachChoiceIsReportedEvenWhenTheNextRefillsItsCard) {
    LaunchToCards();
    auto events = std::make_unique<UpgradeEvents>();
    // The reference stays good after the move below, since that hands over the pointer and leaves
    // the object where it is.
    const auto& sent = events->sent;
    OutsideServices::current().analytics = std::move(events);

    // Asks for a second choice while the first is open. It waits, and the first tap refills the
    // cards instead of closing the panel.
    stage().StartUpgrade(1);
    // Read before the tap, because the next choice overwrites what the card holds.
    const int chosen = ui().levelUpUI().itemList[1]->data().data->keyIndex;
    game().Tap("Card1");
    EXPECT_TRUE(ui().levelUpUI().isOpened());
    game().Tap("RandomTower");
    EXPECT_FALSE(ui().levelUpUI().isOpened());

    game().RunFrames(2);
    using Parameter = AnalyticsParameter;
    // The random tower has no upgrade row and is reported as -1.
    EXPECT_THAT(sent, ElementsAre(ElementsAre(Parameter{"upgrade_index", chosen}, Parameter{"level", 1}),
                                  ElementsAre(Parameter{"upgrade_index", -1}, Parameter{"level", 2})));
}

TEST_F(BattleScreenTest, CardsFollowTheOfferAndTheArtVersion) {
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        LaunchToCards(version);
        LevelUpUI& panel = ui().levelUpUI();
        // A copy, because `Open` below fills the same card again.
        const BattleUpgrade tower = panel.itemList[0]->data();
        ASSERT_EQ(tower.data->ability, UpgradeAbilityType::AddTower);

        // With two offers the third card must go away. An empty offer closes the panel and lets
        // the time run, or the battle would stand still with nothing to choose.
        panel.Open({tower, tower});
        game().RunFrames();
        EXPECT_TRUE(GameDriver::CanTap("Card1"));
        EXPECT_FALSE(GameDriver::CanTap("Card2"));
        EXPECT_EQ(panel.itemList[0]->nameText->isLive(), version == 3);

        panel.Open({});
        EXPECT_FALSE(panel.isOpened());
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(BattleScreenTest, GivingUpDuringAChoiceIsADefeatThatLeadsToTheLobby) {
    LaunchToCards();
    game().Tap("Pause");
    game().Tap("GiveUp");
    game().WaitFor("BackToLobby");
    EXPECT_TRUE(GameDriver::Shows("Defeat"));
    EXPECT_FALSE(GameDriver::Shows("Victory"));
    EXPECT_FALSE(ui().levelUpUI().isOpened());

    game().Tap("BackToLobby");
    game().WaitForLobby();
    // The choice had stopped the time, and the lobby must not inherit that.
    EXPECT_EQ(Time::timeScale(), 1);
}

// The rewards are replaced by known amounts and the holdings read after that, so the differences
// come from the ad alone. Two requests for the ad and one plain return must together grant the
// loot a single time.
TEST_F(BattleScreenTest, TheAdGrantsTheLootOnceMoreAndNoExperience) {
    LaunchToCards();
    Win();
    UserPlayModel::main().adRemoved = 1;
    BattleResultUI& result = ui().resultUI();
    result.SetRewards({{PropertyType::Gold, 100}, {PropertyType::Exp, 5}, {PropertyType::Scroll, 3}});
    const auto holdings = [] {
        const UserPlayModel& user = UserPlayModel::main();
        return std::array{user.gold, user.scroll, user.exp};
    };
    const auto [gold, scroll, exp] = holdings();

    result.BackToLobbyWithAd();
    result.BackToLobbyWithAd();
    result.BackToLobby();
    game().WaitForLobby();

    // Launching again shows that the grant is still there in a new session.
    Launch();
    EXPECT_THAT(holdings(), ElementsAre(gold + 100, scroll + 3, exp));
}

// Closing the ad at once leaves the player on the result with the same scrolls. The second time it
// runs for six seconds before it is closed, and then the reward arrives and the lobby follows.
TEST_F(BattleScreenTest, AnAdThatIsClosedEarlyDoublesNothingAndCanBeWatchedAgain) {
    LaunchToCards();
    Win();
    const int scrolls = UserPlayModel::main().scroll;
    game().Tap("DoubleRewards");
    game().WaitFor("AdClose");
    game().Tap("AdClose");
    game().RunFor(2);
    EXPECT_TRUE(InBattle());
    EXPECT_EQ(UserPlayModel::main().scroll, scrolls);

    game().Tap("DoubleRewards");
    game().RunFor(6);
    if (GameDriver::CanTap("AdClose")) game().Tap("AdClose");
    game().WaitForLobby();
    EXPECT_GT(UserPlayModel::main().scroll, scrolls);
}

// Covers the default screen, a tall one with cut-outs and a wide one. The nexus is placed in the
// world and the bars on the canvas, so both are brought to screen pixels, with y growing upwards,
// before they are compared.
TEST_F(BattleScreenTest, TheBarsKeepClearOfTheNexusAndTheCutOuts) {
    for (const HeadlessDef& device :
         {HeadlessDef{}, HeadlessDef{{1080, 2400}, {0, 60, 0, 130}}, HeadlessDef{{1536, 2048}}}) {
        SCOPED_TRACE(device.screenSize.y);
        def.device = device;
        LaunchToCards();
        game().Tap("Card0");

        constexpr Vec2 underNexusBar{0, -1.15f};
        const Vec2 nexusBottom = Camera::main()->WorldToScreen(field::nexus * field::cellSize + underNexusBar);
        const Rect bar = RectTransform::Of(ui().inventoryUI().object()).screenRect();
        EXPECT_LE(bar.max.y, nexusBottom.y);
        EXPECT_GE(bar.min.y, device.unsafeArea.bottom);
        EXPECT_LE(FindControl("Pause")->rect.max.y, device.screenSize.y - device.unsafeArea.top);
    }
}

// Makes fifteen launches, five languages by three art versions. Every upgrade row goes through the
// first card, so that no text escapes for not being offered, and then the options and the result
// are read.
TEST_F(BattleScreenTest, EveryTextFitsInEveryLanguageAndArtVersion) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,
                                          SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        for (const int version : {1, 2, 3}) {
            def.device.language = language;
            LaunchToCards(version);
            for (const UpgradeStaticData& row : StaticDataManager::instance().GetUpgradeDataList()) {
                ui().levelUpUI().itemList[0]->SetData({row.keyIndex, 0});
                game().RunFrames();
                ExpectLegible();
            }
            game().Tap("Pause");
            ExpectLegible();
            game().Tap("Resume");
            Win();
            ExpectLegible();
            EXPECT_THAT(errors, testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace crystalhold
