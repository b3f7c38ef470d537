#pragma once

#include <utility>

#include "engine/platform/headless/silent_audio.h"
#include "engine/platform/headless/software_renderer.h"
#include "engine/platform/platform.h"

namespace crystalhold {

struct HeadlessDef {
    Vec2 screenSize{1080, 1920};
    Insets unsafeArea;  ///< In pixels.
    SystemLanguage language = SystemLanguage::English;
    std::chrono::sys_time<std::chrono::microseconds> now =
        std::chrono::sys_days(std::chrono::year(2030) / 1 / 15) + std::chrono::hours(12);
};

/// A device without a window or speakers, whose pointer and clock do what they are told. For tools and tests.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessDef& def = {}) : device(def) {}

    /// May be changed between frames.
    HeadlessDef device;
    std::vector<std::string> openedUrls;

    /// The next frame sees the event.
    void Send(const PointerEvent& event) { _events.push_back(event); }

    std::vector<PointerEvent> PollEvents() override { return std::exchange(_events, {}); }

    ScreenMetrics screen() const override {
        return {device.screenSize, device.unsafeArea.Shrink({{}, device.screenSize})};
    }

    SystemLanguage language() const override { return device.language; }
    std::chrono::sys_time<std::chrono::microseconds> now() const override { return device.now; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    SoftwareRenderer& renderDevice() override { return _renderer; }
    SilentAudio& audioDevice() override { return _audio; }

private:
    std::vector<PointerEvent> _events;
    SoftwareRenderer _renderer;
    SilentAudio _audio;
};

}  // namespace crystalhold
