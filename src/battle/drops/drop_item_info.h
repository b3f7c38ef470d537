#pragma once

#include <string_view>

namespace crystalhold {

enum class DropItemType { Gold, Exp };

/// The name of the special object that shows such a drop.
constexpr std::string_view TemplateOf(DropItemType type) {
    return type == DropItemType::Gold ? "DropItemGold" : "DropItemExp";
}

struct DropItemInfo {
    DropItemType itemType = DropItemType::Gold;
    int value = 0;
    bool removed = false;   ///< It has been credited.
    float remainTime = 30;  ///< Game seconds left on the field.
};

}  // namespace crystalhold
