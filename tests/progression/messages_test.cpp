/*
 * Sends requests that the user cannot afford and compares the toasts on the screen with the
 * localised text of the missing resource. The requests run one at a time from a table, against one
 * record that they leave unchanged because they are refused. Some of them are expected to fail
 * without a toast.
 */
#include <functional>

#include "engine/ui/graphics/text.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/toasts/message_manager.h"
#include "foundation/toasts/toast_builder.h"
#include "foundation/toasts/view_message.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/talent_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

using MessagesTest = ProgressionTest;

std::vector<std::string> ShownToasts() {
    std::vector<std::string> texts;
    for (const ViewMessage* row : MessageManager::Instance()->viewMessages) {
        // Inactive rows remain in the list, so they have to be passed over.
        if (row->object().activeSelf()) texts.push_back(row->textMessage->text());
    }
    return texts;
}

TEST_F(MessagesTest, AShortageShowsOneToastOrNone) {
    // The amounts sit at the edge: 120 gold is one short of the daily item's 121. It covers the
    // next level of item 1, which therefore lacks scrolls, but not that of item 2, which lacks
    // gold.
    Given(R"({"dia":0,"gold":120,"equipList":[{"instanceId":1,"level":2},{"instanceId":2,"level":3}],
              "towerList":[{"level":2,"cardCount":9}],"dailyStoreItems":[{"costType":1,"cost":121}]})");
    GameObject::Create("Texts").Add<LocalizeDataManager>();
    GameObject::Build("Toasts", BuildToasts);

    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { Detach(EquipController::GachaEquip(1)); }, "dia"},
        {[] { Detach(TowerController::GachaTower(1)); }, "dia"},
        {[] { UserPlayController::BuyStamina(PropertyType::Dia); }, "dia"},
        {[] { Detach(EquipController::LevelUpEquip(1)); }, "scroll"},
        {[] { Detach(EquipController::LevelUpEquip(2)); }, "gold"},
        {[] { Detach(TowerController::LevelUpTower(0)); }, "gold"},
        {[] { Detach(TalentController::OpenTalent(0)); }, "gold"},
        {[] { Detach(TalentController::OpenTalent(2)); }, "talent"},
        {[] { Detach(StageController::StartStage(0)); }, "stamina"},
        {[] { Detach(EquipController::LevelUpMaxEquip(2)); }, ""},
        {[] { Detach(TowerController::LevelUpMaxTower(0)); }, ""},
        {[] { UserPlayController::BuyDailyItem(0); }, ""},
    };
    for (const auto& [request, shortage] : cases) {
        request();
        Settle();
        std::vector<std::string> expected;
        // An empty shortage keeps the list empty, so a toast that appears anyway fails the case.
        if (!shortage.empty()) expected = {LocalizeDataManager::GetLocalizeString("outgame_not_enough_" + shortage)};
        EXPECT_EQ(ShownToasts(), expected) << shortage;
        // Lets the toast disappear, or the next case would still find it.
        game->RunFor(5);
    }
}

}  // namespace

}  // namespace crystalhold
