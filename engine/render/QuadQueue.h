#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// The SDL backend's quads of one frame, held until the frame is shown or read: quads wholly hidden
// under opaque ones drawn later are left out, upright ones partly hidden are cut down to what shows,
// and the rest go out in order as batches of one texture, blend mode and clip. Internal to the
// render module (it is the one place besides the backend that sees SDL's vertex type).
class QuadQueue {
public:
    struct Queued {
        SDL_Vertex corners[4];
        SDL_Texture* texture;
        BlendMode blend;
        int clip;
        // The pixels the quad can touch, within its clip.
        PixelRect bounds;
        // The pixels it paints fully opaque, when it is an opaque upright quad.
        std::optional<PixelRect> covers;
        bool upright;
        // Drawn without blending: every pixel it touches is opaque.
        bool replaces;
        bool hidden;
    };
    // Called once per batch with its texture (nullptr for solid colour), blending (none when the
    // batch's pixels are all opaque), clip and vertices (four per quad).
    using Sink = std::function<void(SDL_Texture*, SDL_BlendMode, const std::optional<PixelRect>&,
                                    std::span<const SDL_Vertex>)>;

    QuadQueue();

    bool empty() const { return queue.empty(); }
    // The clip of the quads added from now on.
    void SetClip(std::optional<PixelRect> clip);
    const std::optional<PixelRect>& clip() const { return clips.back(); }
    // A new quad under the current clip, with its bounds already clipped; the caller fills in the rest.
    Queued& Add(PixelRect bounds);
    // The quad added last.
    Queued& Last() { return queue.back(); }
    // Forgets the queued quads (the frame is cleared); the clip stays.
    void Drop();
    // Sends what shows to the sink, in order, and empties the queue.
    void Drain(const Sink& sink);

    // Quads left out so far because opaque quads drawn later hid them.
    long long hiddenCount() const { return hidden; }
    // Quads sent so far, and the pixels they painted (the fill the frames cost, blended or not).
    long long drawnCount() const { return drawn; }
    long long paintedCount() const { return painted; }

    // Moves the edges of an upright quad to the rectangle, keeping every pixel's texel; false when
    // nothing is left.
    static bool Reframe(Queued& queued, PixelRect to);

private:
    void HideCovered();

    std::vector<Queued> queue;
    std::vector<std::optional<PixelRect>> clips;
    std::vector<SDL_Vertex> vertices;
    long long hidden = 0;
    long long drawn = 0;
    long long painted = 0;
};

}  // namespace engine
