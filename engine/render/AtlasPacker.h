#pragma once

#include <optional>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Where small pictures go on square atlas pages: shelves filled left to right, a new shelf below
// when a row is full, a new page when a page is full. Every picture keeps a clear gutter around it,
// so sampling at its edges never reaches a neighbour. A page whose pictures have all been released
// starts over empty. Internal to the render module; knows nothing of textures.
class AtlasPacker {
public:
    struct Place {
        int page = 0;
        // The picture's own pixels on the page, gutter excluded.
        PixelRect rect;
    };

    AtlasPacker(int pageSize, int gutter);

    // Room for a width x height picture; nullopt when it is too large for a page.
    std::optional<Place> Reserve(int width, int height);
    // One picture of the page is gone; answers true when the page is now empty and starts over.
    bool Release(int page);

    int pageSize() const { return size; }
    int pageCount() const { return static_cast<int>(pages.size()); }
    int pictureCount(int page) const { return pages[static_cast<std::size_t>(page)].pictures; }

private:
    struct Page {
        int cursorX = 0;
        int cursorY = 0;
        int rowHeight = 0;
        int pictures = 0;
    };

    bool Fits(const Page& page, int width, int height) const;

    int size;
    int gutter;
    std::vector<Page> pages;
};

}  // namespace engine
