/*
 * Works out two signs anew in each LateUpdate from the state of the stage. One follows the tower
 * in the build preview; the other walks a beginner through the lessons in the order of the enum.
 * FollowLesson moves on when a lesson is learnt or its time is up, and an empty key from either
 * source hides the sign.
 */
#include "battle/screen/battle_hints.h"

#include "battle/model/battle_player.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/screen/tutorial_finger.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/text.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/tower_data.h"

namespace crystalhold {
namespace {

std::string_view PlacementKey(const TowerStaticData* tower) {
    if (tower == nullptr) return {};
    switch (tower->tileType) {
        case TowerTileType::Building: return "battle_place_building";
        case TowerTileType::Wall: return "battle_place_wall";
        default: return "battle_place_floor";
    }
}

}  // namespace

void BattleHints::Sign::Show(std::string_view key) const {
    panel->SetActive(!key.empty());
    if (!key.empty()) text->SetText(LocalizeDataManager::GetLocalizeString(key));
}

void BattleHints::LateUpdate() {
    const StageManager& stage = *StageManager::instance();
    placementSign.Show(PlacementKey(stage.preview().data()));

    const bool teaches = stage.isPlaying() && stage.player().user->stageProgress < 1;
    // The level-up choice halts the lessons, so its time does not count against the one being
    // shown. A pause hides the sign as well.
    if (teaches && !stage.ui->levelUpUI().isOpened()) FollowLesson(stage);
    lessonSign.Show(teaches && !stage.isPaused() ? LessonKey() : "");
}

void BattleHints::FollowLesson(const StageManager& stage) {
    _lessonAge += Time::deltaTime();
    if (_lesson == Lesson::None || (_lessonAge < lessonTime && !IsLessonLearnt(stage))) return;
    // Steps to the next enumerator, so the order of the enum is the order of teaching. None has to
    // stay last, because it is what stops the stepping.
    _lesson = static_cast<Lesson>(static_cast<int>(_lesson) + 1);
    _lessonAge = 0;
}

bool BattleHints::IsLessonLearnt(const StageManager& stage) const {
    switch (_lesson) {
        // BattleInventoryUI::SetTutorial switches the finger; an inactive finger counts as the
        // lesson learnt.
        case Lesson::Build: return !stage.ui->inventoryUI().tutorialFinger->object().activeSelf();
        // A pad that shows while time stands still does not count as steering.
        case Lesson::Steer: return stage.ui->controllerUI().showPad() && Time::deltaTime() > 0;
        // Stands for Move, as FollowLesson returns before asking about None.
        default: return stage.preview().targetTower != nullptr;
    }
}

std::string_view BattleHints::LessonKey() const {
    switch (_lesson) {
        case Lesson::Build: return "battle_lesson_build";
        case Lesson::Steer: return "battle_lesson_steer";
        case Lesson::Move: return "battle_lesson_move";
        default: return {};
    }
}

}  // namespace crystalhold
