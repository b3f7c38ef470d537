/*
 * Assembles the battle screen in code: one canvas with the root component, the panels of the art
 * version in use beneath it, then the damage numbers and toasts, which hang on the scene itself.
 * The pointers to the panels land in the version slot that the root's accessors later choose by
 * the same `AssetLoader::Version()`.
 */
#include "battle/screen/battle_screen_builder.h"

#include "battle/screen/battle_ui_root.h"
#include "battle/screen/builders/panel_builders.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/toasts/toast_builder.h"

namespace crystalhold {
namespace {

UIVersion BuildPanels(Widget screen) {
    // From back to front.
    UIVersion panels;
    panels.inventoryUI = &BuildInventoryBar(screen);
    panels.controllerUI = &BuildStick(screen);
    panels.levelUpUI = &BuildLevelUpPanel(screen);
    // The options popup is an argument, so it exists before the top bar that receives it.
    panels.topUI = &BuildTopBar(screen, BuildBattleOptions(screen));
    panels.resultUI = &BuildResultPanel(screen);
    return panels;
}

}  // namespace

BattleUIRoot& BuildBattleScreen(GameObject& scene) {
    const Widget canvas = Widget::ScreenCanvas(scene, "BattleScreen");
    auto& root = canvas.Add<BattleUIRoot>();

    // The art version cannot change during a battle, so the other versions' panels and atlases are never loaded.
    const Widget screen = canvas.Child(AssetLoader::ResourceVersion());
    const auto install = [screen](UIVersion& panels, GameObject*& panelsRoot) {
        panels = BuildPanels(screen);
        panelsRoot = screen;
    };
    switch (AssetLoader::Version()) {
        case AssetVersion::Version2: install(root.version2, root.version2Root); break;
        case AssetVersion::Version3: install(root.version3, root.version3Root); break;
        // A version of None ends here too, in the slot that `GetCurrentVersion` falls back to.
        default: install(root.version1, root.version1Root); break;
    }

    BuildDamageNumbers(scene);
    BuildToasts(scene);
    return root;
}

}  // namespace crystalhold
