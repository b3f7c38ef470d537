#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace crystalhold {

class StageManager;
class Text;

/// Says in words what the pointer can do. It only watches the battle, and takes no presses.
///
/// During a build preview it tells where that tower may stand. A player who has yet to clear a stage is also taught the
/// three gestures, one at a time, each until it has been made or has been shown for long enough.
class BattleHints final : public Component {
public:
    /// Game seconds after which a lesson gives way to the next.
    static constexpr float lessonTime = 12;

    /// A text on a panel, which is hidden while there is nothing to say.
    struct Sign {
        GameObject* panel = nullptr;
        Text* text = nullptr;

        /// An empty key hides it.
        void Show(std::string_view key) const;
    };

    Sign placementSign;
    Sign lessonSign;

private:
    enum class Lesson { Build, Steer, Move, None };

    void LateUpdate() override;

    void FollowLesson(const StageManager& stage);
    bool IsLessonLearnt(const StageManager& stage) const;
    std::string_view LessonKey() const;

    Lesson _lesson = Lesson::Build;
    float _lessonAge = 0;
};

}  // namespace crystalhold
