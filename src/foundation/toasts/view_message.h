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

    /// How long the message stays, in seconds, as it was started.
    float time() const { return _time; }

private:
    Task<> Animate(float time);
    /// How much the row may grow about its centre, from its size at scale 1, and stay within the safe area.
    float GrowthWithinSafeArea() const;
    void Pose(float height, float scale, float alpha);

    float _time = 0;
};

}  // namespace crystalhold
