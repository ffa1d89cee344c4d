#pragma once

#include "platform/ui/Image.h"

namespace Orvane::Valdrost {

/// A cell that can show a boost which has been taken. No screen has one at present.
class ActiveBuffCell final : public Component {
public:
    ActiveBuffCell(ui::Rect& inShiny, ui::Rect& inShadow, ui::Image& inDisplayImage)
        : shiny(inShiny), shadow(inShadow), displayImage(inDisplayImage) {}

    /// Without a picture, it keeps the one it has.
    void SetData(bool isSet, Sprite picture = {}) {
        shiny.SetEnabled(isSet);
        shadow.SetEnabled(isSet);
        displayImage.SetEnabled(isSet);
        if (picture) displayImage.sprite = std::move(picture);
    }

private:
    ui::Rect& shiny;
    ui::Rect& shadow;
    ui::Image& displayImage;
};

}  // namespace Orvane::Valdrost
