#pragma once

#include "platform/core/Random.h"
#include "platform/ui/Label.h"

class Camera;

namespace ui {

/// Shows the numbers that feedback sequences ask for (`FloatingTexts`): each pops up over its point in the world,
/// rises and fades. A number that lands on a young one of its channel close by on the screen adds to it, so that many
/// hits on one spot read as one growing total instead of a stack; a number that joins none moves aside from one that
/// stands where it would pop up. It has a fixed stock of labels, and when all are in use the oldest gives way.
class FloatingNumbers final : public Rect {
public:
    /// The look of each channel, by its number. Other channels are not shown.
    FloatingNumbers(Placement where, std::vector<TextStyle> inChannels) : Rect(where), styles(std::move(inChannels)) {}

private:
    struct Number {
        Label* label;
        Vec3 worldPoint{0};
        float drift = 0;
        float progress = 0;
        float value = 0;
        /// Sideways, in canvas units, to keep clear of another number.
        float shift = 0;
    };
    struct Channel {
        std::vector<Number> numbers;
        std::size_t next = 0;
    };

    void OnWake() override;
    void OnAdvance(float deltaTime) override;
    void Show(int channel, Vec3 worldPoint, float value);
    /// The number of `channel` that a new one at `worldPoint` adds to, if any.
    static Number* Joined(Channel& channel, Vec3 worldPoint);
    void MakeRoom(Number& number) const;
    static Vec2 ScreenPointOf(const Number& number, const Camera& camera);
    static void SetText(Number& number);
    static void Animate(const Number& number);

    std::vector<TextStyle> styles;
    std::vector<Channel> channels;
    Random random;
};

}  // namespace ui
