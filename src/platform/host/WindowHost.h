#pragma once

#include "platform/host/AudioOutput.h"
#include "platform/host/GlWindow.h"
#include "platform/host/Host.h"
#include "platform/host/Vibrator.h"
#include "platform/host/WindowTouches.h"
#include "platform/render/FrameRenderer.h"

struct WindowOptions {
    /// These two also name the data directory.
    const char* organisation;
    const char* application;
    Vec2i size{540, 960};
};

/// A run in a window, with the machine's clock, touches, speaker and motor.
class WindowHost {
public:
    /// Throws `DisplayError` when the machine cannot show the game.
    WindowHost(const WindowOptions& options, const ContentFolder& folder, const ModelLibrary& models);

    /// Runs frames until the window is closed or the process is asked to end.
    void Run();

private:
    /// SDL as a whole, with its event queue.
    struct Library {
        Library();
        ~Library();
    };

    void HandleEvents();
    void HandleEvent(const SDL_Event& event);
    void SetInBackground(bool value);
    void FitToWindow();
    void ApplySleepTimeout() const;
    void Draw();

    Library library;
    GlWindow window;
    Host host;
    AudioOutput audio;
    Vibrator vibrator;
    FrameRenderer renderer;
    WindowLayout layout{};
    WindowTouches touches;
    bool inBackground = false;
    bool quitting = false;
};
