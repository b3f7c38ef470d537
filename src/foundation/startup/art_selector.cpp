/*
 * Runs the title screen as two routines that meet in the loading bar's fill: Run fills it on a
 * fixed timetable, and AnimateLoadingText keeps changing the word until the fill reaches 1. The
 * table load starts before the bar and is awaited after it, so Run opens the lobby only when both
 * are done. The click handlers skip that sequence and go to Choose or the battle directly.
 */
#include "foundation/startup/art_selector.h"

#include "engine/core/live.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/links/battle_controls.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

/// The bar lingers between 70 and 85 percent.
float SecondsBefore(int percent) {
    // Over a whole run the delays add up to about 2.1 seconds: 69 steps of 0.01, 15 of 0.08 and 16
    // of 0.015.
    if (percent < 70) return 0.01f;
    return percent < 85 ? 0.08f : 0.015f;
}

}  // namespace

ArtSelector* ArtSelector::Instance() {
    return Live<ArtSelector>::Get();
}

void ArtSelector::OnClickStage(int stageId) {
    BattleControls::instance().SelectStage(stageId);
    GameManager::LoadBattleScene();
}

void ArtSelector::Awake() {
    Live<ArtSelector>::Set(*this);
}

void ArtSelector::Choose(int version) {
    AssetLoader::SetResourceVersion(Format("Version{0}", version));
    AssetLoader::SetLoaded();
    GameManager::LoadMainScene(version);
}

Task<> ArtSelector::Run() {
    artVersionRoot->SetActive(false);
    stageSelect->SetActive(false);
    loading->SetActive(true);
    titleImage->sprite = AssetLoader::LoadTitleLogo();
    StartRoutine(AnimateLoadingText());

    StaticDataManager::instance().LoadAll();
    co_await FillLoadingBar();
    // The bar shows time, not progress, so a full bar may still have to wait here for the tables.
    co_await StaticDataManager::instance().WaitForInit();
    if (resourceVersion >= 0 && resourceVersion <= 2) Choose(resourceVersion + 1);
}

Task<> ArtSelector::FillLoadingBar() {
    for (int percent = 1; percent <= 100; ++percent) {
        co_await Delay(SecondsBefore(percent));
        loadingFill->fillAmount = static_cast<float>(percent) / 100;
        loadingText->SetText(Format("{0:P0}", loadingFill->fillAmount));
    }
}

Task<> ArtSelector::AnimateLoadingText() {
    const std::string word = LocalizeDataManager::userLanguage() == SystemLanguage::Korean ? "로딩중" : "loading";
    // The dots cycle through 1, 2, 3, 4 and none, as step 5 gives 5 % 5 = 0.
    for (std::size_t step = 1; loadingFill->fillAmount < 1; ++step) {
        if (loadingString != nullptr) loadingString->SetText(word + std::string(step % 5, '.'));
        co_await Delay(0.3f);
    }
}

}  // namespace crystalhold
