/*
 * Shows the player's level and experience, and animates the bar from the values last shown to
 * those in the record. Both the load event and the change event end in AddExp, which starts a
 * Fill. Fills run one at a time, guarded by `_processing`, and advance the view values in the
 * record that Draw reads. The view values therefore outlast this component, and the next fill
 * starts from them.
 */
#include "lobby/frame/character_info.h"

#include "engine/core/live.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

constexpr float fillSeconds = 1;

/// The size of a level beyond the table.
constexpr int endlessLevelExp = 1000000;

}  // namespace

CharacterInfo* CharacterInfo::instance() {
    return Live<CharacterInfo>::Get();
}

void CharacterInfo::OnUserLoadComplete() {
    if (characterName != nullptr) characterName->SetText(ToText(UserPlayModel::main().userId));
    OnCharacterInfoChanged();
}

void CharacterInfo::OnCharacterInfoChanged() {
    AddExp(UserPlayModel::main().level, UserPlayModel::main().exp);
}

void CharacterInfo::AddExp_20() {
    UserPlayModel::main().GainExp(20);
}

void CharacterInfo::AddExp_200() {
    UserPlayModel::main().GainExp(200);
}

void CharacterInfo::AddExp_550() {
    UserPlayModel::main().GainExp(550);
}

void CharacterInfo::Awake() {
    Live<CharacterInfo>::Claim(*this);
}

void CharacterInfo::OnEnable() {
    Listen(EventNotification::OnCharacterInfoChanged(), [this] { OnCharacterInfoChanged(); });
    Listen(EventNotification::OnUserLoadComplete(), [this] { OnUserLoadComplete(); });
}

void CharacterInfo::Start() {
    // When loading finished before this component began to listen, its event has already passed,
    // so the box is filled from here.
    if (GameManager::init()) OnUserLoadComplete();
}

Task<> CharacterInfo::Fill(int targetLevel, int targetExp) {
    while (_processing) co_await NextFrame();
    // Fills take turns because they write the same view values. The starting point is read after
    // the wait, so a queued fill continues from where the last one ended.
    _processing = true;

    // Every level that is crossed counts as large as the present one, so that the bar moves at one speed.
    UserPlayModel& user = UserPlayModel::main();
    const LevelStaticData* row = StaticDataManager::instance().GetLevelData(user.level);
    const int levelExp = row != nullptr ? row->exp : endlessLevelExp;
    const auto maxExp = static_cast<float>(levelExp);
    const int levelsExp = SaturatingMultiply(levelExp, SaturatingSubtract(targetLevel, user.viewLevel));
    // With a level size of 100, going from level 2 with 80 to level 3 with 30 gains 30 - 80 + 100
    // = 50. The bar runs from 80 to 100, wraps, and stops at 30.
    const float totalGain = static_cast<float>(targetExp) - user.viewExp + static_cast<float>(levelsExp);

    // A total gain of zero or less skips the animation, and the target is drawn at once.
    for (float clock = 0; totalGain > 0 && clock < fillSeconds;) {
        clock += Time::deltaTime();
        user.viewExp += totalGain * Time::deltaTime() / fillSeconds;
        if (user.viewExp >= maxExp) {
            user.viewExp -= maxExp;
            ++user.viewLevel;
        }
        Draw(maxExp);
        co_await NextFrame();
    }

    // Frame steps do not add up to exactly one second, so the target values are written outright
    // to remove the error.
    user.viewLevel = targetLevel;
    user.viewExp = static_cast<float>(targetExp);
    Draw(maxExp);
    // Lets the next waiting fill begin.
    _processing = false;
}

void CharacterInfo::Draw(float maxExp) const {
    const UserPlayModel& user = UserPlayModel::main();
    expFillImage->fillAmount = Clamp01(user.viewExp / maxExp);
    // Levels are stored from 0 and shown from 1. The saturating addition keeps the largest level
    // from overflowing.
    levelText->SetText(Format("Lv.{0}", SaturatingAdd(user.viewLevel, 1)));
}

}  // namespace crystalhold
