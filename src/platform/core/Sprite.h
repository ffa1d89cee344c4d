#pragma once

#include <string>

/// Names a picture: "coin" is `content/icons/coin.svg`, "model:goblin" is that model's portrait, and other
/// prefixes name pictures that the game has registered with the renderer. An empty name is no picture.
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};
