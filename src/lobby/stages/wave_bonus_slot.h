#pragma once

#include <functional>

#include "engine/core/component.h"

namespace crystalhold {

class Image;

enum class WaveBonusState { Closed = 0, Clear = 1, Gained = 2 };

/// One chest of a stage.
class WaveBonusSlot : public Component {
public:
    Image* closedImg = nullptr;
    GameObject* openedImg = nullptr;
    GameObject* readyObj = nullptr;  ///< Draws the eye while the chest can be claimed.

    void Init(int index, WaveBonusState state);
    void SetClickEvent(std::function<void(int)> onClick) { _onClick = std::move(onClick); }
    void OnClick() const;

private:
    int _index = -1;
    std::function<void(int)> _onClick;
};

}  // namespace crystalhold
