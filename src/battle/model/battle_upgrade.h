#pragma once

#include <string>

#include "foundation/tables/upgrade_data.h"

namespace crystalhold {

/// An upgrade that is offered at a level-up, or held after one.
class BattleUpgrade {
public:
    /// Null when empty, or made from an id without a row. The methods need a row.
    const UpgradeStaticData* data = nullptr;

    /// Drawn with the offer: the hundredths by which the value lies above the row's `valueMin`.
    int level = 0;

    BattleUpgrade() = default;
    BattleUpgrade(int upgradeId, int drawnLevel);

    float value() const {
        return data->valueMin < 0 ? data->value : data->valueMin + static_cast<float>(level) * 0.01f;
    }
    float prob() const { return data->prob; }
    float duration() const { return data->duration; }

    std::string GetTitle() const;
    std::string GetDesc() const;
};

}  // namespace crystalhold
