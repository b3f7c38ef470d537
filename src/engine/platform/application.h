#pragma once

#include <optional>
#include <string>

#include "engine/platform/platform.h"

namespace crystalhold {

/// The running program and its device, as components see them.
class Application {
public:
    static Platform& platform();
    static const std::string& version();

    static SystemLanguage systemLanguage() { return platform().language(); }
    static void OpenUrl(const std::string& url) { platform().OpenUrl(url); }

    /// Frames a second that the window's loop keeps to.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Ends the program after this frame. The first request decides the exit code.
    static void Quit(int exitCode = 0);
    static std::optional<int> exitCode();

    /// Ends the program after this frame as failed, for a reason that the player must be told: it is logged as an
    /// error, and a desktop shows it in a message box as well, in the words of `told` where they are given, the same
    /// in the player's language. The first request decides, as with `Quit`.
    static void Fail(std::string reason, std::string told = {});

    /// What the player is told of the reason given to `Fail`, when that request decided the exit code.
    static const std::optional<std::string>& failure();

private:
    friend class Engine;
    static void Begin(Platform& platform, std::string version);
};

/// In pixels from the bottom left. A window can change its size in any frame.
class Screen {
public:
    static Vec2 size() { return Application::platform().screen().size; }
    static Rect safeArea() { return Application::platform().screen().safeArea; }
};

}  // namespace crystalhold
