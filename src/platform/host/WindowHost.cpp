/*
 * Runs the game in a window. Each turn of `Run` handles the waiting events, fits the layout to the
 * window, moves the wheel's pinch on, runs one frame of the world and sleeps until the next is
 * due. Drawing is not called from that loop but comes back through the world's `drawDue` signal.
 * The layout is shared: it maps touches, sets the device's screen size and places the picture.
 * Events set `quitting` and `inBackground`, which end or halt the loop.
 */
#include "platform/host/WindowHost.h"

#include "platform/core/Log.h"
#include "platform/host/DataFiles.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

WindowHost::Library::Library() {
    // With these two hints a touch does not arrive a second time as a mouse event, nor a click as
    // a touch; either would put two fingers down for one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // From here on SIGTERM and SIGINT arrive as a request to quit.
    SDL_Init(SDL_INIT_EVENTS);
}

WindowHost::Library::~Library() { SDL_Quit(); }

// The members are built in the order of their declaration: without a display the window throws
// before the host has set up any service, and the body can rely on those services.
WindowHost::WindowHost(const WindowOptions& options, const ContentFolder& folder, const ModelLibrary& models)
    : window(options.application, options.size),
      host(DataFiles::SaveDirectory(options.organisation, options.application), std::random_device{}()),
      renderer(folder, DataFiles::FontFile(), models) {
    Service<Device>().utcNow = [] {
        return std::int64_t{std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())};
    };
    Service<World>().drawDue.Add(Bind(*this, &WindowHost::Draw));
    // `Run` handles events before it first fits the window, and mapping a mouse position divides
    // by the layout's window size, which is zero until this call.
    FitToWindow();
}

void WindowHost::Run() {
    Clock::time_point lastFrame = Clock::now(), due = lastFrame;
    for (HandleEvents(); !quitting; HandleEvents()) {
        const Clock::time_point now = Clock::now();
        FitToWindow();
        touches.AdvancePinch(layout.screenSize);
        Service<World>().RunFrame(std::chrono::duration<float>{now - lastFrame}.count());
        ApplySleepTimeout();
        lastFrame = now;

        // A late frame is not made up for: the next ones would only come too fast.
        const auto period = Clock::duration{std::chrono::seconds{1}} / std::max(Service<Device>().targetFrameRate, 1);
        // At 60 frames a second the period is about 16.7 ms: after 10 ms of work this sleeps for
        // the other 6.7, and after 30 ms `due` becomes the present and there is no sleep. A target
        // rate below 1 counts as 1, which also avoids a division by zero.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void WindowHost::HandleEvents() {
    // In the background no frames run, and this sleeps until there is news.
    SDL_Event event;
    while (!quitting && (inBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) HandleEvent(event);
}

void WindowHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: quitting = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetInBackground(true);
            // Gaining the focus counts as coming back too, so frames do not depend on a restore
            // event alone.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                SetInBackground(false);
            }
            break;
        default: touches.Handle(event, layout);
    }
}

void WindowHost::SetInBackground(bool value) {
    inBackground = value;
    audio.SetPaused(value);
    if (!value) return;
    // The releases only join the queue in `Input`, and take effect in the first frame after the
    // return.
    touches.ReleaseAll();
    // A phone may end a game that is in the background without another word.
    if (auto* preferences = Services::Find<Preferences>()) preferences->Flush();
}

void WindowHost::FitToWindow() {
    layout = WindowLayout::Fit(window.Size(), window.PixelSize());
    Service<Device>().screenSize = layout.screenSize;
}

void WindowHost::ApplySleepTimeout() const {
    if (Service<Device>().sleepTimeout == Device::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void WindowHost::Draw() {
    renderer.Draw();
    window.Present(renderer.Target(), layout.corner);
}
