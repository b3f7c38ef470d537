#pragma once

#include <functional>
#include <vector>

#include "engine/text/format.h"
#include "engine/ui/inspection.h"
#include "foundation/record/user_play_model.h"
#include "lobby/widgets/slot_ui.h"
#include "lobby_fixture.h"
#include "progression/controllers/character_controller.h"
#include "progression/save/local_dummy_server.h"

namespace crystalhold {

/// Plays the deck tab. A new player wears item 1, a sword, and has the towers 0 to 4 in the deck.
class DeckFixture : public LobbyFixture {
protected:
    static constexpr int hammer = 0;
    static constexpr int bow = 2;
    static constexpr int sword = 4;
    static constexpr int cloak = 5;

    /// Starts on a new player's save that `edit` has changed.
    void OpenDeck(const std::function<void(UserPlayModel&)>& edit) {
        LaunchWith(edit);
        Tap("Tab1");
    }

    void Restart() {
        Launch();
        Tap("Tab1");
    }

    /// Keeps the queue busy for some seconds with requests that change nothing.
    static void StallRequests() {
        for (int count = 0; count < 150; ++count) Detach(CharacterController::UnequipTower(-1));
    }

    void FinishRequests() {
        ASSERT_TRUE(game().RunUntil([] { return !ControllerBase::IsProcessing(); }, 20));
        game().RunFrames(2);
    }

    static void Give(UserPlayModel& user, const std::vector<EquipModel>& items) {
        for (const EquipModel& item : items) user.equipList.push_back(std::make_shared<EquipModel>(item));
    }

    static void GiveTower(UserPlayModel& user, const TowerModel& tower) {
        std::erase(user.towerList, user.GetTowerById(tower.towerId));
        user.towerList.push_back(std::make_shared<TowerModel>(tower));
    }

    /// The numbers in the names of the tiles within reach, such as "Item12", in reading order.
    static std::vector<int> Tiles(std::string_view prefix, const std::function<bool(const SlotUI&)>& only = nullptr) {
        std::vector<int> numbers;
        for (const ControlReport& control : VisibleControls()) {
            const SlotUI* slot = control.object->Get<SlotUI>();
            if (slot == nullptr || !control.tapPoint || !control.name.starts_with(prefix)) continue;
            if (!only || only(*slot)) numbers.push_back(std::stoi(control.name.substr(prefix.size())));
        }
        return numbers;
    }
};

}  // namespace crystalhold
