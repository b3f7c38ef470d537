#pragma once

#include <string>

#include "engine/core/component.h"

namespace crystalhold {

class RectTransform;
class Text;

/// One row of toasts: it pops in, stays and folds away, on real time.
class ViewMessage : public Component {
public:
    static constexpr float rowHeight = 130;

    Text* textMessage = nullptr;
    RectTransform* rect = nullptr;

    /// Starts over if the row is still showing, and takes the first place among the rows.
    void StartMessage(std::string message, float time);
    /// Hides the row at once, without folding it away.
    void EndMessage();

private:
    Task<> Animate(float time);
    void Pose(float height, float scale, float alpha);
};

}  // namespace crystalhold
