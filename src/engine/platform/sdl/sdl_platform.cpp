#include "engine/platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/storage_stop.h"
#include "engine/platform/application.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/platform/system_language.h"
#include "engine/render/bitmap.h"
#include "engine/text/line_breaks.h"

namespace crystalhold {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A variable's value when it is a full path; empty otherwise.
std::filesystem::path FullPathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !std::filesystem::path(value).is_absolute()) return {};
    return value;
}

/// The folder for an application's data on this system, or empty when it cannot know one. By the convention of the
/// variables, an `XDG_DATA_HOME` or `HOME` that is empty or relative is ignored: it would put the save at the root of
/// the file system, or wherever the game was started from.
std::filesystem::path UsualDataFolder(const std::string& application) {
    if (const std::filesystem::path data = FullPathIn("XDG_DATA_HOME"); !data.empty()) return data / application;
    if (const std::filesystem::path home = FullPathIn("HOME"); !home.empty())
        return home / ".local/share" / application;
    return {};
}

class VideoSession {
public:
    VideoSession() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

        // Without a display SDL falls back to drawing into memory, where a game would run unseen for ever.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on");
        }
    }

    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
    ~VideoSession() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title) {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nine to sixteen, with room for a title bar.
    const int unit = std::clamp(std::min(desktop.h * 9 / 10 / 16, desktop.w / 9), 20, 120);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit,
                                          16 * unit, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

}  // namespace

struct SdlPlatform::Devices {
    explicit Devices(const std::string& title) : window(OpenWindow(title), &SDL_DestroyWindow), renderer(*window) {}

    VideoSession session;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    SdlRenderer renderer;
    SdlAudio audio;
};

SdlPlatform::SdlPlatform(const std::string& title)
    : _devices(std::make_unique<Devices>(title)), _pixelSize(_devices->renderer.outputSize()) {}

SdlPlatform::~SdlPlatform() = default;

std::filesystem::path SdlPlatform::UserDataFolder(const std::string& application) {
    const std::filesystem::path usual = UsualDataFolder(application);
    if (usual.empty()) {
        throw StorageStop(StorageStop::Kind::NoFolderKnown, {}, {}, {},
                          "The game cannot tell where to keep the save, because neither HOME nor XDG_DATA_HOME "
                          "holds a full path. Start it with --data-dir and a folder of your choice.");
    }
    std::error_code reason;
    std::filesystem::create_directories(usual, reason);
    if (!reason) return usual;
    throw StorageStop(
        StorageStop::Kind::UsualFolderNotMade, usual, usual, reason,
        fmt::format(
            "The data folder {} cannot be made ({}). Start the game with --data-dir and a folder of your choice.",
            usual.string(), reason.message()));
}

void SdlPlatform::ShowError(const std::string& title, const std::string& message) {
    // The box puts each line of its text on one line of its own, as wide as it takes, in the display's font: some 8
    // pixels a letter, twice that for the widest, and some 18 for a Chinese character, which takes two columns. 72
    // columns keep a line within a screen 1,280 pixels wide.
    constexpr std::size_t lineLength = 72;
    const std::string lines = BreakLines(message, lineLength);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

void SdlPlatform::SetIcon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_devices->window.get(), surface);
    SDL_FreeSurface(surface);
}

bool SdlPlatform::isVisible() const {
    return (SDL_GetWindowFlags(_devices->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

std::vector<PointerEvent> SdlPlatform::PollEvents() {
    using Kind = PointerEvent::Kind;
    std::vector<PointerEvent> events;
    const auto point = [&](Kind kind, int x, int y) { events.push_back({kind, _pointer = ToPixels({x, y})}); };

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_MOUSEMOTION: point(Kind::Move, event.motion.x, event.motion.y); break;
            case SDL_MOUSEWHEEL: events.push_back({Kind::Wheel, _pointer, event.wheel.preciseY}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) point(Kind::Press, event.button.x, event.button.y);
                if (event.button.button == SDL_BUTTON_RIGHT)
                    point(Kind::SecondaryPress, event.button.x, event.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) point(Kind::Release, event.button.x, event.button.y);
                break;
            default: break;
        }
    }
    _pixelSize = _devices->renderer.outputSize();
    return events;
}

SystemLanguage SdlPlatform::language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    if (!locales || locales->language == nullptr) return SystemLanguage::Other;
    return LanguageOfLocale(locales->language, locales->country != nullptr ? locales->country : "");
}

std::chrono::sys_time<std::chrono::microseconds> SdlPlatform::now() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void SdlPlatform::OpenUrl(const std::string& url) {
    // Any other kind of address would make the desktop open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web address: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    }
}

RenderDevice& SdlPlatform::renderDevice() {
    return _devices->renderer;
}

AudioDevice& SdlPlatform::audioDevice() {
    return _devices->audio;
}

Vec2 SdlPlatform::ToPixels(Vec2i point) const {
    Vec2i windowSize;
    SDL_GetWindowSize(_devices->window.get(), &windowSize.x, &windowSize.y);
    const Vec2 fraction = (Vec2(point) + 0.5f) / Vec2(glm::max(windowSize, 1));
    return Vec2{fraction.x, 1 - fraction.y} * _pixelSize;
}

}  // namespace crystalhold
