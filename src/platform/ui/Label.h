#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"

#include <fmt/core.h>

#include <iterator>

namespace ui {

/// A text with tags (see `RichText`). It fits itself to its rectangle, never the other way round.
class Label final : public Rect {
public:
    Label(Placement where, TextStyle inStyle, std::string_view inText = {})
        : Rect(where), style(std::move(inStyle)), text(inText) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    /// `label.Format("Arena {0}", number)`, with a pattern from content or from code. It reuses its memory.
    template <class... Args>
    void Format(std::string_view pattern, const Args&... args) {
        formatted.clear();
        fmt::vformat_to(std::back_inserter(formatted), pattern, fmt::make_format_args(args...));
        SetText(formatted);
    }

    float FontSize() const { return style.size; }
    void SetFontSize(float size) {
        style.size = size;
        setFor.reset();
    }

    Color TextColor() const { return style.color.top; }
    void SetColor(Gradient color) { style.color = color; }

private:
    void Paint(Painter& painter, const Pose& pose) override;

    TextStyle style;
    std::string text;
    std::string formatted;
    RichText lines;
    /// The size for which `lines` holds the present text.
    std::optional<Vec2> setFor;
};

}  // namespace ui
