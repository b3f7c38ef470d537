#pragma once

#include "lobby/widgets/popup_ui.h"

namespace crystalhold {

class Text;

/// The popup that recharges energy: a little for an ad, once in a while, or more for diamonds.
class EnergyPurchaseCanvas : public PopupUI {
public:
    static constexpr int energyPerAd = 5;

    GameObject* adEnergyPurchased = nullptr;  ///< Covers the ad's button while it cools down.
    Text* adEnergyText = nullptr;

    /// Null outside the lobby.
    static EnergyPurchaseCanvas* Instance();

    void Open();
    void Close();
    static void OnClickAdWatch();
    void OnClickDiaPurchase();

private:
    void Awake() override;
    void Update() override;
};

}  // namespace crystalhold
