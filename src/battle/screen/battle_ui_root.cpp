/*
 * Chooses the panels that match the loader's art version, and on waking leaves active only the
 * root of that version.
 */
#include "battle/screen/battle_ui_root.h"

#include "foundation/assets/asset_loader.h"

namespace crystalhold {

const UIVersion& BattleUIRoot::GetCurrentVersion() const {
    switch (AssetLoader::Version()) {
        case AssetVersion::Version2: return version2;
        case AssetVersion::Version3: return version3;
        default: return version1;
    }
}

void BattleUIRoot::Awake() {
    const AssetVersion current = AssetLoader::Version();
    // With no version the roots stay as they are, while the accessors use version1.
    if (current == AssetVersion::None) return;

    const auto showIf = [](GameObject* root, bool shown) {
        // Versions that were not built have no root.
        if (root != nullptr) root->SetActive(shown);
    };
    showIf(version1Root, current == AssetVersion::Version1);
    showIf(version2Root, current == AssetVersion::Version2);
    showIf(version3Root, current == AssetVersion::Version3);
}

}  // namespace crystalhold
