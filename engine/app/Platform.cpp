#include "engine/app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/FontCache.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Sound is not worth refusing to start over: without a device the game runs silent.
bool StartSdl(bool headless, std::string& error) {
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // Otherwise the window's framebuffer is backed by a GL renderer, which loads a GL driver that
        // headless runs never use.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) == 0) {
        return true;
    }
    Log::Error(std::string("Cannot start audio, running silent: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) == 0) {
        return true;
    }
    error = std::string("Cannot start SDL: ") + SDL_GetError();
    return false;
}

// The window events that tell of the player's attention, both ways.
constexpr struct {
    AppFocus::Event event;
    Uint8 windowEvent;
} windowEvents[] = {
    {AppFocus::Event::focusLost, SDL_WINDOWEVENT_FOCUS_LOST},
    {AppFocus::Event::focusGained, SDL_WINDOWEVENT_FOCUS_GAINED},
    {AppFocus::Event::windowMinimised, SDL_WINDOWEVENT_MINIMIZED},
    {AppFocus::Event::windowRestored, SDL_WINDOWEVENT_RESTORED},
    {AppFocus::Event::windowHidden, SDL_WINDOWEVENT_HIDDEN},
    {AppFocus::Event::windowShown, SDL_WINDOWEVENT_SHOWN},
};

std::optional<AppFocus::Event> WindowFocusEvent(Uint8 windowEvent) {
    for (const auto& [focusEvent, sdlEvent] : windowEvents) {
        if (sdlEvent == windowEvent) {
            return focusEvent;
        }
    }
    return std::nullopt;
}

// A phone says it is about to leave before it goes: from then on nothing more is drawn, and only the
// completed return counts as being back.
std::optional<AppFocus::Event> FocusEventOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return WindowFocusEvent(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND:
            return AppFocus::Event::enteringBackground;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppFocus::Event::enteredForeground;
        default:
            return std::nullopt;
    }
}

}  // namespace

Platform::Platform(bool headless, SDL_Window* window)
    : isHeadless(headless), window(window), inputSource(std::make_unique<SdlInputSource>()) {}

std::unique_ptr<Platform> Platform::Open(const AppOptions& options, std::string& error) {
    if (!StartSdl(options.headless, error)) {
        return nullptr;
    }
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.headless ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window = SDL_CreateWindow("Jalanan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.windowWidth, options.windowHeight, flags);
    if (!window) {
        error = std::string("Cannot open the window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<Platform> platform(new Platform(options.headless, window));
    // Nobody sees a headless window, so its frames stay in memory instead of being copied to it.
    platform->renderBackend =
        options.headless
            ? SdlRenderBackend::CreateOffscreen({frameWidth, frameHeight}, error)
            : SdlRenderBackend::CreateForWindow(*window, {frameWidth, frameHeight}, false, error);
    if (!platform->renderBackend) {
        return nullptr;
    }
    if (std::string fontError = platform->renderBackend->fonts().Check(); !fontError.empty()) {
        error = fontError;
        return nullptr;
    }
    platform->renderBackend->textures().SetAssetRoot(options.assetsDir);
    Screen::SetSize(frameWidth, frameHeight);
    platform->UpdateInputMapping();
    Input::SetSource(platform->inputSource.get());
    AppFocus::Reset();
    return platform;
}

Platform::~Platform() {
    if (Input::source() == inputSource.get()) {
        Input::SetSource(nullptr);
    }
    renderBackend.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
}

RenderBackend& Platform::backend() {
    return *renderBackend;
}

// A headless window's pointer events come in window coordinates, and the frame fills the window at
// the largest scale that fits. A shown window's renderer draws the game view through a viewport, and
// SDL hands its pointer events over relative to that viewport (a mouse in the output's pixels from
// the view's corner, a finger as a share of the view), so there the view is all the mapping scales.
void Platform::UpdateInputMapping() {
    SdlInputSource::WindowMapping mapping;
    mapping.frameWidth = frameWidth;
    mapping.frameHeight = frameHeight;
    if (isHeadless) {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        const float width = static_cast<float>(windowWidth);
        const float height = static_cast<float>(windowHeight);
        const float scale = std::min(width / frameWidth, height / frameHeight);
        mapping.width = frameWidth * scale;
        mapping.height = frameHeight * scale;
        mapping.left = (width - mapping.width) * 0.5f;
        mapping.top = (height - mapping.height) * 0.5f;
        mapping.windowWidth = width;
        mapping.windowHeight = height;
    } else {
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window), &outputWidth, &outputHeight);
        const PixelRect view =
            SdlRenderBackend::Letterbox({frameWidth, frameHeight}, {outputWidth, outputHeight});
        mapping.width = mapping.windowWidth = static_cast<float>(view.width);
        mapping.height = mapping.windowHeight = static_cast<float>(view.height);
    }
    inputSource->SetMapping(mapping);
}

void Platform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}

// The wait wakes now and then even with nothing to handle, so a failing event queue makes it doze, not
// spin.
void Platform::WaitWhileOutOfSight() {
    constexpr int wakeMilliseconds = 500;
    SDL_Event event;
    while (AppFocus::IsOutOfSight() && !Application::IsQuitRequested()) {
        if (SDL_WaitEventTimeout(&event, wakeMilliseconds)) {
            HandleEvent(event);
        }
    }
}

void Platform::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateInputMapping();
    }
    if (const std::optional<AppFocus::Event> focusEvent = FocusEventOf(event)) {
        AppFocus::Report(*focusEvent);
    }
    inputSource->HandleEvent(event);
}

void Platform::PostEvent(AppFocus::Event event) {
    SDL_Event posted{};
    if (event == AppFocus::Event::enteringBackground) {
        posted.type = SDL_APP_WILLENTERBACKGROUND;
    } else if (event == AppFocus::Event::enteredForeground) {
        posted.type = SDL_APP_DIDENTERFOREGROUND;
    } else {
        posted.type = SDL_WINDOWEVENT;
        posted.window.windowID = SDL_GetWindowID(window);
        for (const auto& [focusEvent, sdlEvent] : windowEvents) {
            if (focusEvent == event) {
                posted.window.event = sdlEvent;
            }
        }
    }
    SDL_PushEvent(&posted);
}

}  // namespace engine
