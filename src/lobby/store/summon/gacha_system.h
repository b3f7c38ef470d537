#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/record/reward.h"
#include "lobby/widgets/popup_ui.h"

namespace crystalhold {

class GachaSlotUI;

/// The popup that reveals the results of a summon one by one. The record has changed already; it only shows.
class GachaSystem : public PopupUI {
public:
    using Equips = std::vector<std::shared_ptr<EquipModel>>;
    using Towers = std::vector<std::shared_ptr<TowerModel>>;

    /// Results beyond the last place are not shown.
    std::vector<GachaSlotUI*> gachaItemList;
    GameObject* closeBtn = nullptr;

    /// Raised as a reveal begins, with the number of results that it will show.
    Event<int> onReveal;

    /// Null outside the lobby.
    static GachaSystem* Instance();

    /// A result is marked as new when `ownedBefore` has none of its kind. A reveal that is still running is dropped.
    void Draw(Equips ownedBefore, const Equips& gained);
    void DrawTowers(Towers ownedBefore, const std::vector<Reward>& gained);

    void Init();

    /// Refused until the reveal has finished.
    void Close();

    bool isFinished() const { return _isFinished; }

private:
    void Awake() override;

    Task<> Reveal(std::size_t results, std::function<void(GachaSlotUI& place, std::size_t result)> show);

    bool _isFinished = false;
    Task<> _reveal;
};

}  // namespace crystalhold
