#pragma once

#include "platform/render/FrameStats.h"
#include "platform/render/Gl.h"
#include "platform/ui/Placement.h"

#include <array>
#include <vector>

/// The quads of one frame of the interface, sent in one draw call for each change of clipping.
class UiBatch {
public:
    struct Vertex {
        /// In pixels.
        Vec2 position;
        /// Premultiplied.
        Vec4 color;
        /// The place in the atlas, then a gain and a bias for what is read there. A gain of 0 is a rounded box.
        Vec4 texel;
        /// For a rounded box, in widths of its soft edge: the place from its centre, then its corners' centre.
        Vec4 shape;
        /// The box's corner radius in the same measure, then how grey the quad is.
        Vec2 radiusAndGrey;

        bool operator==(const Vertex&) const = default;
    };
    /// Bottom left, bottom right, top left, top right.
    using Quad = std::array<Vertex, 4>;
    /// A quad and the part of the screen that it is confined to.
    struct Item {
        /// The clip is in whole pixels, as `WholePixels` makes it.
        Item(const Quad& inQuad, const ui::Box& inClip);

        /// Whether it may colour a pixel of the area. Every item is asked this for every area, so it is inline, and
        /// says what the overlap's size would without making the overlap.
        bool Reaches(const ui::Box& area) const {
            const Vec2 low = glm::max(bounds.Min(), area.Min()), high = glm::min(bounds.Max(), area.Max());
            return low.x < high.x && low.y < high.y;
        }
        bool operator==(const Item&) const = default;

        Quad quad;
        ui::Box clip, bounds;
    };

    /// The nearest box whose edges are between pixels.
    static ui::Box WholePixels(const ui::Box& box) {
        return ui::Box::Between(glm::round(box.Min()), glm::round(box.Max()));
    }

    UiBatch();

    /// Adds what the items show within the area.
    void Add(std::span<const Item> items, const ui::Box& area);
    /// Hands the driver what has been added, which needs no target: the software driver may still be filling
    /// earlier pixels meanwhile.
    void Send();
    /// Draws into the present viewport with the bound texture, sending first whatever has not been sent, and
    /// empties the batch.
    void Flush(Vec2 screenSize, FrameStats& stats);
    /// Blackens the area at once.
    static void Erase(const ui::Box& area);

private:
    struct Run {
        ui::Box clip;
        int quadCount;
    };

    void GrowIndices();

    GlProgram program;
    GlVertexArray vertexArray;
    GlBuffer vertexBuffer, indexBuffer;
    std::size_t indexedQuads = 0;
    bool sent = false;
    std::vector<Quad> quads;
    std::vector<Run> runs;
};
