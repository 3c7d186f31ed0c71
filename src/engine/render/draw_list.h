// One frame's picture as flat triangles, in the order in which they are painted.
#pragma once

#include "engine/render/drawable.h"

namespace brannock::engine {

// In pixels from the top left, with uv from the top left too, as the graphics card takes them.
struct ScreenVertex {
    Vector2 position;
    std::array<uint8_t, 4> color;
    Vector2 uv;

    bool operator==(const ScreenVertex&) const = default;
};

class DrawList {
public:
    struct Batch {
        Ref<Texture> texture;
        // From the top left.
        std::optional<Rect> clip;
        int firstVertex = 0, firstIndex = 0;
        // Its indices count from its first vertex.
        int vertexCount = 0, indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    // Replaces the contents by what the cameras and the canvases show, leaving out what is off the screen.
    void Capture();
    void Add(const Ref<Texture>& texture, const std::optional<Rect>& clip, std::span<const ScreenVertex> corners,
             std::span<const int> triangles);

    bool operator==(const DrawList&) const = default;

    std::vector<Batch> batches;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
};

}  // namespace brannock::engine
