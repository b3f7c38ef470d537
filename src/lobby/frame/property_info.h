#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class Text;

/// The currency bar. It only reads the record: the energy that its countdown promises is asked for by the GameManager.
class PropertyInfo : public Component {
public:
    // The four amounts are optional.
    Text* staminaText = nullptr;
    Text* talentText = nullptr;
    Text* diaText = nullptr;
    Text* goldText = nullptr;
    Text* staminaTimeText = nullptr;
    GameObject* energyObj = nullptr;
    GameObject* talentObj = nullptr;

    void OnChangeProperty() const;
    void OnChangeRemainTime() const;

    /// Shows the talent coins in the place of the energy, or the other way round.
    void EnableTalentCoin(bool enable);

    static void OnClickAddEnergy();

private:
    void OnEnable() override;
    void Start() override { OnChangeProperty(); }

    void StartCountdown();
    Task<> CountDown();

    Task<> _coUpdateTime;
};

}  // namespace crystalhold
