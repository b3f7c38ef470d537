#pragma once

#include <memory>
#include <string_view>

#include "battle/effects/pool_manager.h"
#include "battle/stage/battle_tower_preview.h"
#include "engine/core/game_object.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

class BattlePlayer;
class BattleStage;
class BattleUIRoot;
class BattleUpgrade;
class CharacterManager;
class DropItemManager;
class EffectManager;
class EnemyManager;
class MapManager;
class MonsterUnit;
class TowerControlManager;
class TowerManager;
class UserPlayModel;
struct WaveStaticData;
struct BattleTowerItem;

enum class GameSpeed { Normal, Fast };

/// The root of the battle scene, through which every battle object reaches the others. It starts the chosen stage, runs
/// its waves, holds the time for a level-up choice or a build preview, and ends the stage once, as won or lost.
///
/// It and its sub-managers last as long as the scene, so battle objects keep plain pointers to them.
class StageManager final : public Component {
public:
    /// Game seconds from a kill or a pickup to its experience.
    static constexpr float expDelay = 0.5f;

    MapManager* mapMgr = nullptr;
    CharacterManager* characterMgr = nullptr;
    TowerManager* towerMgr = nullptr;
    EnemyManager* enemyMgr = nullptr;
    EffectManager* effectMgr = nullptr;
    TowerControlManager* towerControllMgr = nullptr;
    DropItemManager* dropItemMgr = nullptr;
    PoolManager* poolMgr = nullptr;
    BattleUIRoot* ui = nullptr;
    Transform* startPoint = nullptr;
    Transform* nexusPoint = nullptr;

    StageManager();
    ~StageManager() override;

    /// Null outside the battle scene.
    static StageManager* instance();

    /// The stage that the battle scene plays when it is next loaded.
    static int selectedStageId();
    static void SetSelectedStageId(int stageId);

    BattlePlayer& player() const { return *_player; }
    const BattleStage& stage() const { return *_stage; }

    /// Only once a stage has started.
    int stageId() const;

    /// Battle objects skip their steps unless this holds.
    bool isPlaying() const;

    // Start and end.

    /// Goes back to the lobby when the tables lack the stage or its first wave.
    void StartStage(UserPlayModel& user, int stageId);

    /// Each does nothing unless the stage is being played.
    void ClearStage();
    void FailStage();

    // Time.

    GameSpeed gameSpeed() const { return _gameSpeed; }

    /// While the time is held, the new speed waits for its release.
    void SetGameSpeed(GameSpeed speed);

    /// Whether a level-up choice or a build preview holds the time.
    bool isPaused() const { return _paused; }
    float ingameTimeScale() const { return _gameSpeed == GameSpeed::Fast ? 2 : 1; }
    void PauseTime();
    void ResumeTime();

    // Waves and kills.

    /// False when the stage has no such wave.
    bool TryToStartWave(int waveOrder);
    void StartWave(int waveOrder);
    void NextWave();

    /// Whether this is the last wave and no monster is alive.
    bool CheckClearStage() const;

    /// The group of one spawn tick.
    void SpawnMonster();
    void SpawnMonster(int monsterId);

    void OnKillEnemy(MonsterUnit& enemy);
    void DeathSkill(const MonsterUnit& enemy) const;

    // Levels and upgrades.

    /// `delay` is in game seconds.
    void AddExp(int exp, float delay = 0);

    /// Owes the player `count` more choices, and opens the first.
    void StartUpgrade(int count);
    void OpenUpgradeUI();

    /// Closes the open choice. Null takes nothing.
    void SelectLevelUpItem(const BattleUpgrade* selected);

    void OnChangeCharacterMaxHp() const;
    void OnChangeNexusMaxHp() const;

    // Building.

    const BattleTowerPreview& preview() const { return _preview; }

    /// Begins to place a tower from the inventory, or to move a placed one. Not during a choice or after the end.
    void StartPreviewTower(const BattleTowerItem& item);
    void StartPreviewTower(Tower& tower);
    void EndPreviewTower();

    /// Ends the preview by building or moving. A moved tower that does not fit goes back to the inventory.
    bool BuildPreviewTower();

    /// Builds a tower of a kind that the player owns, if it fits.
    void CreateTowerWithoutInven(int towerId, Vec2i pos) const;

    // Pooled objects. They come active and without a parent; null when there is no such template.

    template <class T>
    T* CreateProjectile(std::string_view name) const {
        const auto load = [](std::string_view path) { return AssetLoader::LoadProjectile<T>(std::string(path)); };
        return Activated(poolMgr->GetObject<T>(PoolObjectType::Projectile, name, load));
    }

    template <class T>
    T* CreateSpecialObject(std::string_view name) const {
        const auto load = [](std::string_view path) { return AssetLoader::LoadSpecialObject<T>(std::string(path)); };
        return Activated(poolMgr->GetObject<T>(PoolObjectType::SpecialObject, name, load));
    }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    void AbandonStage();
    Task<> EndStageAsync(int stageId, int wave, int level, bool win);

    void Progress(float deltaTime);
    void RunSpawnTick();
    /// None when the wave's row names a monster that the tables lack.
    void SpawnBosses(const WaveStaticData& row, int monsterId, int count);
    MonsterUnit* CreateWaveMonster(int monsterId, float hpRate) const;

    Task<> IeAddExpDelay(int exp, float delay);

    /// False when the upgrade names a tower that the tables lack.
    bool ApplyUpgrade(const BattleUpgrade& upgrade);
    bool ApplyTowerUpgrade(const BattleUpgrade& upgrade);

    void BeginPreview(BattleTowerPreview preview);
    bool FinishMoving(Tower& tower);
    bool FinishBuilding(int towerId);
    void RefreshAfterBuild();
    void RefreshInventory() const;

    template <class T>
    static T* Activated(T* pooled) {
        if (pooled == nullptr) return nullptr;
        pooled->object().SetParent(nullptr);
        pooled->object().SetActive(true);
        return pooled;
    }

    BattleTowerPreview _preview;
    std::unique_ptr<BattleStage> _stage;
    std::unique_ptr<BattlePlayer> _player;
    int _remainUpgradeCount = 0;
    bool _tutorialOn = false;  ///< The finger has yet to point at the first tower gained.
    GameSpeed _gameSpeed = GameSpeed::Normal;
    bool _paused = false;
};

}  // namespace crystalhold
