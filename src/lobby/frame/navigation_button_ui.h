#pragma once

#include <functional>

#include "engine/core/component.h"

namespace crystalhold {

class Image;
class RectTransform;
class ScrollRectBtn;
class Text;
struct Sprite;

/// One button of the tab bar. Each art version marks the selected one in its own way.
class NavigationButtonUI : public Component {
public:
    Image* tabImage = nullptr;  ///< Flashes in art version 1.
    Image* buttonImage = nullptr;
    ScrollRectBtn* btn = nullptr;
    Image* iconImage = nullptr;
    Text* nameText = nullptr;
    const Sprite* onImage = nullptr;
    const Sprite* offImage = nullptr;
    GameObject* onObj = nullptr;  ///< The highlight of art version 3.
    RectTransform* rect = nullptr;

    void Init(int index, std::function<void(int)> onClick);
    void SetButtonClicked(bool isClicked);

private:
    Task<> Flash();
    void Enlarge(bool isClicked) const;
};

}  // namespace crystalhold
