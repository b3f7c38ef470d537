#include "playtest/bot/bot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/map/map_manager.h"
#include "battle/model/battle_player.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_control_manager.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "playtest/bot/card_values.h"
#include "playtest/bot/hero_plan.h"
#include "playtest/bot/placement.h"

namespace crystalhold {
namespace {

/// Frames between two looks at the field: a tenth of a second, about a quick player's.
constexpr int reactionFrames = 6;

/// Canvas units. Beyond the stick's rim, and far enough that a press on a tower never becomes a long one.
constexpr float stickThrow = 200;

/// Real seconds for a panel to come into reach.
constexpr float patience = 3;

/// Waits until a press would reach the control, and answers where.
Vec2 Reach(Simulation& simulation, const std::string& control) {
    std::optional<Vec2> point;
    const auto isInReach = [&] {
        const std::optional<ControlReport> report = FindControl(control);
        point = report ? report->tapPoint : std::nullopt;
        return point.has_value();
    };
    simulation.RunUntil(isInReach, patience);
    if (!point) throw std::runtime_error(fmt::format("The bot cannot reach {}", control));
    return *point;
}

bool TapIfInReach(Simulation& simulation, std::string_view control) {
    const std::optional<ControlReport> report = FindControl(control);
    if (!report || !report->tapPoint) return false;
    simulation.Tap(*report->tapPoint);
    return true;
}

/// The pixel at which the finger holds a new tower's footprint over `pos`.
Vec2 FingerFor(const MapManager& map, Vec2i pos, Vec2i size) {
    const Vec2i cell = pos + size / 2 - Vec2i{0, TowerControlManager::previewLift};
    return Camera::main()->WorldToScreen(map.GridToWorld(Vec2(cell) + 0.5f));
}

}  // namespace

void Bot::Play(float realSeconds) {
    // The tap that starts a stage loads the battle over the next frames.
    _simulation.RunUntil([] { return StageManager::instance() != nullptr; }, patience);
    const Handle<StageManager> stage = StageManager::instance();
    if (stage == nullptr) throw std::runtime_error("No battle is running");

    const double deadline = Time::realTime() + realSeconds;
    const auto isPlaying = [&stage] { return stage != nullptr && stage->isPlaying(); };
    _unplaceable.clear();
    LetGo();
    _simulation.RunFrames();
    TapIfInReach(_simulation, "Resume");
    while (isPlaying() && Time::realTime() < deadline) {
        if (stage->ui->levelUpUI().isOpened()) {
            ChooseCard(*stage);
        } else if (!SpeedUp(*stage) && _effort == Effort::Full && !PlaceWaitingTower(*stage)) {
            Steer(HeroHeading(*stage));
        }
        _simulation.RunFrames(reactionFrames);
    }
    LetGo();
    // The game goes back to the lobby from a battle that its tables cannot go on with, which has then not ended.
    if (stage == nullptr) throw std::runtime_error("The game left the battle before its end");
    if (!isPlaying()) Reach(_simulation, "BackToLobby");
}

void Bot::ChooseCard(const StageManager& stage) {
    const LevelUpUI& panel = stage.ui->levelUpUI();
    std::string best;
    float bestValue = -1;
    // Damaged tables can make every value negative, or not a number, and a choice is still owed.
    const auto consider = [&](const GameObject& control, float value) {
        if (!best.empty() && !(value > bestValue)) return;
        best = control.name();
        bestValue = value;
    };
    for (const LevelUpItemSlot* slot : panel.itemList) {
        if (slot->object().activeSelf()) consider(slot->object(), ValueOfCard(stage, slot->data()));
    }
    if (panel.randomTowerButton->activeSelf()) consider(*panel.randomTowerButton, ValueOfRandomTower(stage));

    LetGo();
    _simulation.Tap(Reach(_simulation, best));
}

bool Bot::SpeedUp(const StageManager& stage) {
    if (stage.gameSpeed() == GameSpeed::Fast || !stage.player().HasSpecialTalent(TalentOption::GameSpeed)) return false;
    LetGo();
    return TapIfInReach(_simulation, "GameSpeed");
}

bool Bot::PlaceWaitingTower(const StageManager& stage) {
    const std::vector<BattleTowerItem>& items = stage.player().inventory.towerItemList;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const int towerId = items[slot].towerId;
        if (items[slot].num <= 0 || _unplaceable.contains(towerId)) continue;

        // The game cannot build a tower that is missing from the deck or from the tables either.
        const std::shared_ptr<TowerModel> tower = stage.player().GetTowerModel(towerId);
        const std::optional<Vec2i> spot =
            tower != nullptr && tower->data() != nullptr ? BestSpot(stage, *tower) : std::nullopt;
        if (!spot) {
            _unplaceable.insert(towerId);
            continue;
        }

        // A level-up may cover the bar at any moment. The tower then waits for the next look.
        LetGo();
        const std::optional<ControlReport> control = FindControl(fmt::format("Inventory{}", slot));
        if (!control || !control->tapPoint) return false;
        _simulation.Drag(*control->tapPoint, FingerFor(*stage.mapMgr, *spot, tower->data()->size()));
        return true;
    }
    return false;
}

void Bot::Steer(Vec2 heading) {
    if (heading == Vec2{}) {
        LetGo();
        return;
    }
    const Camera& camera = *Camera::main();
    const Vec2 anchor = camera.WorldToScreen(camera.view().center());
    if (!Input::isHeld()) _simulation.Press(anchor);
    _simulation.MoveTo(anchor + heading * stickThrow * Canvas::scaleFactor());
}

void Bot::LetGo() {
    if (Input::isHeld()) _simulation.Release();
}

}  // namespace crystalhold
