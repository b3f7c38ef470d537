#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace crystalhold {

class AudioDevice;
class RenderDevice;

/// `Chinese` is a device that names no script.
enum class SystemLanguage { English, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// In pixels from the bottom left.
struct ScreenMetrics {
    Vec2 size;
    Rect safeArea;
};

struct PointerEvent {
    enum class Kind { Move, Press, Release, SecondaryPress, Wheel };

    Kind kind = Kind::Move;
    Vec2 position;    ///< In pixels from the bottom left.
    float wheel = 0;  ///< Notches, positive away from the user.
};

/// Everything that the engine takes from the device. With this and a seed handed in, a run can be repeated exactly.
class Platform {
public:
    virtual ~Platform() = default;

    /// What the pointer did since the last call.
    virtual std::vector<PointerEvent> PollEvents() = 0;

    virtual ScreenMetrics screen() const = 0;
    virtual SystemLanguage language() const = 0;

    /// The device's clock, which its owner can set to anything at any time.
    virtual std::chrono::sys_time<std::chrono::microseconds> now() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;

    virtual RenderDevice& renderDevice() = 0;
    virtual AudioDevice& audioDevice() = 0;
};

}  // namespace crystalhold
