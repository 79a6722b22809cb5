#pragma once

namespace engine {

class RenderBackend;
struct WorldView;

// Something that may draw pictures later than the scene's first frame (a pooled object switched on,
// a panel opened, a costume swapped in). It asks for them when the scene first draws, active or not,
// so they are rasterised with the first frame's art on all cores and play makes no new raster.
// A component holding pictures it swaps in at run time derives from this too.
class ArtSource {
public:
    virtual ~ArtSource() = default;

    // Asks the backend's caches for every picture it may draw, at the sizes it would draw them.
    virtual void RequestArt(const WorldView& view, RenderBackend& backend) = 0;
};

}  // namespace engine
