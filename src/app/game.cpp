#include "app/game.h"

#include "app/links.h"
#include "app/title_scene.h"
#include "battle/battle.h"
#include "engine/core/scenes.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/text/format.h"
#include "engine/ui/text/fonts.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/startup/settings.h"
#include "lobby/lobby_scene.h"

namespace crystalhold {

std::string_view GameVersion() {
    return CRYSTALHOLD_VERSION;
}

void StartGame(const GameOptions& options) {
    // The title screen settles the version. It is set here too, so that the title is drawn from the same atlas.
    AssetLoader::SetResourceVersion(Format("Version{0}", options.artVersion));
    if (!Resources::FindFile(AssetLoader::PathOf("atlas.json"))) {
        throw std::runtime_error("The game's assets are missing from " + Resources::DefaultFolder().string());
    }
    Fonts::Verify();
    Settings::current() = Settings::Load();
    if (!options.dataDir.empty()) {
        RunScoped<Preferences>().Open(options.dataDir);
        // Until the player's record has loaded, a save of the language would push the state before out of the
        // previous file, and a kill then would lose a record that the load was to keep aside or load instead.
        RunScoped<Preferences>().HoldWrites();
    }

    ConnectLinks();
    RegisterLobby();
    RegisterBattle();
    Scenes::Register(titleScene, [options](GameObject& root) { BuildTitleScene(root, options); });
    Scenes::Load(titleScene);
}

}  // namespace crystalhold
