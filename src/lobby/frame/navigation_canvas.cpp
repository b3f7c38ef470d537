/*
 * Keeps the panels, the tab buttons and the currency bar in step with the selected tab. A tap goes
 * through OnClickNavigationButton to Select, which shows one panel, marks its button, resizes the
 * bar and swaps the currency counter. The lists are matched by position and must be filled, along
 * with navigationBar and propertyInfo, before Start binds the buttons and selects the stage tab.
 */
#include "lobby/frame/navigation_canvas.h"

#include "engine/core/live.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/math/scalar.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/helpers/event_notification.h"
#include "lobby/frame/navigation_button_ui.h"
#include "lobby/frame/navigation_panel_ui.h"
#include "lobby/frame/property_info.h"
#include "progression/pipeline/messages.h"

namespace crystalhold {
namespace {

// Equals no panel's index, so ShowOnly hides every panel when given it.
constexpr int noTab = -1;

/// The selected button's size, in sizes of the others.
constexpr Vec2 selectedSize{1.5f, 1.2f};
constexpr float resizeSeconds = 0.1f;

Task<> Resize(RectTransform* rect, Vec2 target) {
    const Vec2 start = rect->sizeDelta;
    for (float clock = 0; clock < resizeSeconds;) {
        clock += Time::unscaledDeltaTime();
        rect->sizeDelta = Lerp(start, target, clock / resizeSeconds);
        co_await NextFrame();
    }
    // The last step can overshoot the duration, so the exact target is written at the end.
    rect->sizeDelta = target;
}

}  // namespace

Transform* NavigationCanvas::equipTargetObject() const {
    return &navigationBtns[DeckTab]->transform();
}

NavigationCanvas* NavigationCanvas::instance() {
    return Live<NavigationCanvas>::Get();
}

void NavigationCanvas::OnClickNavigationButton(int index) {
    if (index == ChallengeTab) {
        ShowMessage("outgame_wait_for_upgrade");
        return;
    }
    Select(index);
    AudioManager::Play(AudioManager::Clcik2);
}

void NavigationCanvas::SetNavigationBar(int index) {
    const AssetVersion version = AssetLoader::Version();
    if (version != AssetVersion::Version2 && version != AssetVersion::Version3) return;

    // Resizes still running from an earlier tap would write the same sizes as the new ones.
    StopAllRoutines();
    // The width is shared out in units: with five buttons there are 4 + 1.5 = 5.5 of them. A bar
    // 1100 wide gives 200 to each of the others and 300 to the selected one.
    const Vec2 unit = navigationBar->size() / Vec2{static_cast<float>(navigationBtns.size()) - 1 + selectedSize.x, 1};
    for (int i = 0; const NavigationButtonUI* button : navigationBtns) {
        StartRoutine(Resize(button->rect, i++ == index ? unit * selectedSize : unit));
    }
}

void NavigationCanvas::Awake() {
    Live<NavigationCanvas>::Claim(*this);
}

void NavigationCanvas::OnEnable() {
    Listen(EventNotification::OnUserLoadComplete(), [this] {
        // Hidden first, so that the stage select is activated anew with the loaded record.
        ShowOnly(noTab);
        Init();
    });
}

void NavigationCanvas::Start() {
    for (int i = 0; i < std::ssize(navigationPanels); ++i) {
        navigationBtns[i]->Init(i, [this](int index) { OnClickNavigationButton(index); });
    }
    Init();
}

void NavigationCanvas::Select(int index) {
    ShowOnly(index);
    SetNavigationBar(index);
    propertyInfo->EnableTalentCoin(index == TalentTab);
}

void NavigationCanvas::ShowOnly(int index) {
    for (int i = 0; i < std::ssize(navigationPanels); ++i) {
        navigationPanels[i]->Init(i == index);
        navigationBtns[i]->SetButtonClicked(i == index);
    }
}

}  // namespace crystalhold
