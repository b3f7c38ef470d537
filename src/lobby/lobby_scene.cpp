/*
 * Assembles the lobby scene from the builders of its tabs, bars and popups, and registers it for
 * the three art versions. BuildLobby creates the NavigationCanvas first, because the tab slots and
 * both bars enter their widgets in it.
 */
#include "lobby/lobby_scene.h"

#include "engine/core/scenes.h"
#include "foundation/look/theme.h"
#include "foundation/startup/game_manager.h"
#include "foundation/toasts/toast_builder.h"
#include "lobby/deck/deck_tab_builder.h"
#include "lobby/deck/detail/item_popup_builder.h"
#include "lobby/deck/merge/merge_popup_builder.h"
#include "lobby/fly_in/fly_in_builder.h"
#include "lobby/frame/frame_builder.h"
#include "lobby/frame/navigation_canvas.h"
#include "lobby/frame/navigation_panel_ui.h"
#include "lobby/lobby_link.h"
#include "lobby/options/options_builder.h"
#include "lobby/stages/stage_tab_builder.h"
#include "lobby/store/energy/energy_popup_builder.h"
#include "lobby/store/store_tab_builder.h"
#include "lobby/store/summon/summon_reveal_builder.h"
#include "lobby/talents/talent_builder.h"

namespace crystalhold {
namespace {

void BuildLobby(GameObject& scene) {
    const Widget screen = Widget::ScreenCanvas(scene, "Lobby", layer::screen);
    auto& navigation = screen.Add<NavigationCanvas>();
    BuildLobbyBackdrop(screen);

    const auto addTab = [&](std::string name, const auto& build) {
        // AddTabSlot has just appended this tab's entry, so back() is the right one as long as
        // build adds no slot itself.
        PanelUI& panel = build(AddTabSlot(screen, navigation, std::move(name)));
        navigation.navigationPanels.back()->panel = &panel;
    };
    // The order must follow the Tab enum, since a panel is found by its position. The locked tab
    // needs a slot too, or the talents would move to its index.
    addTab("Store", BuildStoreTab);
    addTab("Deck", BuildDeckTab);
    addTab("Stages", BuildStageTab);
    addTab("Challenge", [](const TabSlot& tab) -> PanelUI& { return tab.page.Add<ChallengePanelUI>(); });
    addTab("Talents", BuildTalentTab);

    // The bars come after the tabs, and the popups after the bars, so that each lies over what was
    // added before it.
    BuildTopBar(screen, navigation);
    BuildTabBar(screen, navigation);

    BuildItemPopup(screen);
    BuildMergePopup(screen);
    BuildSummonReveal(screen);
    BuildEnergyPopup(screen);
    BuildTalentPopup(screen);
    BuildOptionsPopup(screen);

    BuildTapShield(scene);
    BuildFlyIn(scene);
    BuildToasts(scene);
}

}  // namespace

void RegisterLobby() {
    for (const int version : {1, 2, 3}) Scenes::Register(GameManager::MainScene(version), BuildLobby);
    LobbyReactions::Connect(std::make_unique<LobbyLink>());
}

}  // namespace crystalhold
