/*
 * Runs the summon reveal as a coroutine. Draw and DrawTowers wrap their results in a callback that
 * fills one place; Reveal blanks the places, opens the popup and calls it for one place after
 * another with a pause before each. The close button and the finished flag come on at its end, and
 * Close does nothing before that.
 */
#include "lobby/store/summon/gacha_system.h"

#include <algorithm>

#include "engine/core/live.h"
#include "engine/core/wait.h"
#include "foundation/record/equip_model.h"
#include "foundation/record/tower_model.h"
#include "lobby/store/summon/gacha_slot_ui.h"

namespace crystalhold {
namespace {

// Seconds of game time.
constexpr float pauseAroundResults = 0.3f;
constexpr float pauseBeforeResult = 0.1f;

}  // namespace

GachaSystem* GachaSystem::Instance() {
    return Live<GachaSystem>::Get();
}

void GachaSystem::Draw(Equips ownedBefore, const Equips& gained) {
    // The reveal outlives this call, so the callback holds its own copy of the results and takes
    // over the earlier record.
    _reveal = Reveal(gained.size(), [owned = std::move(ownedBefore), gained](GachaSlotUI& place, std::size_t result) {
        const EquipModel& item = *gained[result];
        // The comparison is with the record from before the summon, so two copies of an item that
        // was not owned are both marked as new.
        place.Init(item, std::ranges::count(owned, item.equipId, &EquipModel::equipId) == 0);
    });
}

void GachaSystem::DrawTowers(Towers ownedBefore, const std::vector<Reward>& gained) {
    _reveal = Reveal(gained.size(), [owned = std::move(ownedBefore), gained](GachaSlotUI& place, std::size_t result) {
        const TowerModel cards{.towerId = gained[result].index, .cardCount = gained[result].amount};
        place.Init(cards, std::ranges::count(owned, cards.towerId, &TowerModel::towerId) == 0);
    });
}

void GachaSystem::Init() {
    closeBtn->SetActive(false);
    _isFinished = false;
    for (GachaSlotUI* place : gachaItemList) place->Hide();
}

void GachaSystem::Close() {
    if (!_isFinished) return;
    Hide();
}

void GachaSystem::Awake() {
    Live<GachaSystem>::Set(*this);
}

Task<> GachaSystem::Reveal(std::size_t results, std::function<void(GachaSlotUI&, std::size_t)> show) {
    const std::size_t shown = std::min(results, gachaItemList.size());
    Init();
    for (std::size_t i = 0; i < shown; ++i) gachaItemList[i]->Hide(/*reserved=*/true);
    Show();
    onReveal.Raise(static_cast<int>(shown));

    co_await Delay(pauseAroundResults);
    for (std::size_t i = 0; i < shown; ++i) {
        co_await Delay(pauseBeforeResult);
        show(*gachaItemList[i], i);
    }
    // Ten results take 0.3 + 10 * 0.1 + 0.3 = 1.6 seconds before the popup can be closed.
    co_await Delay(pauseAroundResults);

    closeBtn->SetActive(true);
    _isFinished = true;
}

}  // namespace crystalhold
