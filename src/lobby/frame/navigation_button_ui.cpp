/*
 * Marks one tab button as selected or not, in the manner of the current art version.
 * NavigationCanvas binds the tap through Init and calls SetButtonClicked on each change of tab.
 */
#include "lobby/frame/navigation_button_ui.h"

#include "battle/model/constants.h"
#include "engine/core/wait.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "lobby/widgets/scroll_rect_btn.h"

namespace crystalhold {
namespace {

constexpr float flashSeconds = 0.1f;
constexpr float selectedIconScale = 1.7f;

}  // namespace

void NavigationButtonUI::Init(int index, std::function<void(int)> onClick) {
    btn->onClick.Bind([index, onClick = std::move(onClick)] { onClick(index); });
}

void NavigationButtonUI::SetButtonClicked(bool isClicked) {
    switch (AssetLoader::Version()) {
        case AssetVersion::Version1:
            // The flash ends on the off sprite, so in this version the caption is what keeps
            // marking the selected tab.
            if (isClicked) StartTask(Flash());
            break;
        case AssetVersion::Version2: Enlarge(isClicked); break;
        case AssetVersion::Version3:
            Enlarge(isClicked);
            onObj->SetActive(isClicked);
            break;
        case AssetVersion::None: return;
    }
    nameText->object().SetActive(isClicked);
}

Task<> NavigationButtonUI::Flash() {
    tabImage->sprite = onImage;
    co_await Delay(flashSeconds);
    // The name is switched without waiting for this, because Flash runs as a task of its own.
    tabImage->sprite = offImage;
}

void NavigationButtonUI::Enlarge(bool isClicked) const {
    iconImage->transform().SetLocalScale(isClicked ? selectedIconScale : 1);
    // Without a pair of sprites the state is shown by colour instead.
    if (onImage != nullptr && offImage != nullptr) {
        buttonImage->sprite = isClicked ? onImage : offImage;
    } else {
        buttonImage->color = isClicked ? colors::white : Constants::buttonClickedColor;
    }
}

}  // namespace crystalhold
