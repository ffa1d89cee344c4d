#pragma once

#include "platform/render/UiAtlas.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiFont.h"
#include "platform/storage/ContentFolder.h"

#include <functional>
#include <map>

/// Draws every canvas. Letters and pictures go into the atlas when they are first seen, pictures at the size at
/// which they are shown; when the atlas is full it starts again from empty.
class UiRenderer final : private ui::Painter {
public:
    /// Makes the premultiplied picture of a sprite with a prefix, such as "model:goblin", at most that large.
    /// It leaves the framebuffer and the viewport as it found them.
    using PictureSource = std::function<Bitmap(const Sprite&, Vec2i)>;

    UiRenderer(ContentFolder inFolder, const std::string& fontFile, PictureSource inPictureSource);

    /// Over what is in the present viewport, which is the game's screen.
    void Draw();

private:
    /// Something in the atlas. The box is a letter's from its pen; of a picture's, only the proportions count.
    struct Entry {
        UiAtlas::Region region;
        ui::Box box;
    };
    struct Picture {
        Vec2i limit;
        Entry entry;
    };

    void SetPose(const ui::Pose& value) override;
    ui::FontMetrics& Font() override { return font; }
    void DrawShape(const ui::Box& box, float radius, ui::Gradient colour, float blur) override;
    void DrawPicture(const Sprite& sprite, const ui::Box& box, Color tint) override;
    void DrawLetter(char32_t letter, Vec2 pen, float size, ui::Gradient colour, float spread) override;

    /// Nothing when the quad would not be seen.
    std::optional<UiBatch::Quad> MakeQuad(const ui::Box& box, ui::Gradient colour) const;
    void DrawRegion(const ui::Box& box, UiAtlas::Region region, ui::Gradient colour, float gain, float bias);
    Entry LetterEntry(char32_t letter);
    Entry PictureEntry(const Sprite& sprite, Vec2 size);
    UiAtlas::Region Store(const Bitmap& bitmap);
    void Flush();

    ContentFolder folder;
    PictureSource pictureSource;
    UiFont font;
    UiAtlas atlas;
    UiBatch batch;
    std::map<char32_t, Entry> letters;
    std::map<std::string, std::vector<Picture>> pictures;
    ui::Pose pose;
    /// Pixels to one of the pose's units.
    float scale = 1;
};
