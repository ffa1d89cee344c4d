#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <vector>

union SDL_Event;

/// Where the game's portrait picture lies in a window of any shape.
struct WindowLayout {
    /// As large as fits with a shape from the interface's widest (27:40) to 9:21, in the middle.
    static WindowLayout Fit(Vec2i windowSize, Vec2i pixelSize);

    /// From a share of the window, counted from its top left, to the game's pixels.
    Vec2 ToScreen(Vec2 share) const { return Vec2{share.x, 1 - share.y} * Vec2{pixelSize} - Vec2{corner}; }

    Vec2i windowSize, pixelSize;
    /// In pixels, from the bottom left.
    Vec2i corner, screenSize;
};

/// Reports a window's touches to `Input`. The mouse is one finger, and its wheel moves two that pinch.
class WindowTouches {
public:
    void Handle(const SDL_Event& event, const WindowLayout& layout);
    /// Once a frame, after the events.
    void AdvancePinch(Vec2i screenSize);
    /// For when the window will not hear how the touches end.
    void ReleaseAll();

private:
    void HandleFinger(const SDL_Event& event, const WindowLayout& layout);

    /// The device's name for each finger that is down; its place here is its id in the game.
    std::vector<std::optional<std::int64_t>> fingers;
    /// Notches of the wheel that have not been acted out yet.
    float notches = 0;
    /// Half the distance between the wheel's fingers, while they are down.
    std::optional<float> pinchReach;
};
