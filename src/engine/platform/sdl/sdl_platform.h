#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace crystalhold {

struct Bitmap;

/// A desktop: a resizable portrait window, the mouse as a finger, and the sound card if there is one. Closing the
/// window, SIGINT and SIGTERM ask the application to quit.
class SdlPlatform : public Platform {
public:
    /// Throws std::runtime_error when there is no display.
    explicit SdlPlatform(const std::string& title);
    ~SdlPlatform() override;

    /// The system's place for this application's data, made if need be: in `$XDG_DATA_HOME` when that is a full path,
    /// in `~/.local/share` otherwise. Throws std::runtime_error when it has none, or it cannot be made.
    static std::filesystem::path UserDataFolder(const std::string& application);

    /// A message box of the system's, with a button to dismiss it, and no window of the game's needed: it also serves
    /// before the window exists, and after it has gone. Returns at once where there is no display. The message is
    /// broken into lines that fit the screen, at spaces and between a path's folders.
    static void ShowError(const std::string& title, const std::string& message);

    void SetIcon(Bitmap icon);

    /// False while the window is minimised or hidden, when drawing is wasted.
    bool isVisible() const;

    std::vector<PointerEvent> PollEvents() override;
    ScreenMetrics screen() const override { return {_pixelSize, {{}, _pixelSize}}; }
    SystemLanguage language() const override;
    std::chrono::sys_time<std::chrono::microseconds> now() const override;
    void OpenUrl(const std::string& url) override;
    RenderDevice& renderDevice() override;
    AudioDevice& audioDevice() override;

private:
    struct Devices;

    /// From the window's coordinates, which on a dense display are coarser than its pixels.
    Vec2 ToPixels(Vec2i point) const;

    std::unique_ptr<Devices> _devices;
    Vec2 _pixelSize;
    Vec2 _pointer;
};

}  // namespace crystalhold
