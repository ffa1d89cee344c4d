#pragma once

#include "platform/visual/Lighting.h"
#include "platform/visual/Model.h"

#include <functional>
#include <map>
#include <memory>

/// A model, and how to take its picture. The picture is framed to fit, on a clear background.
struct Diorama {
    std::unique_ptr<Model> model;
    Lighting lighting;
    /// The camera's angle: degrees downward, then degrees to the right.
    Vec2 angle{34, 24};
};

/// The sprites that the game makes from models of its own: `Service<PictureBook>()`. A diorama is built only if
/// its picture is drawn.
class PictureBook {
public:
    using Builder = std::function<Diorama()>;

    /// `spriteName` has a prefix of the game's choosing, as in "arena:3".
    void Register(std::string spriteName, Builder build) { builders[std::move(spriteName)] = std::move(build); }

    const Builder* Find(std::string_view spriteName) const {
        const auto found = builders.find(spriteName);
        return found == builders.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Builder, std::less<>> builders;
};
