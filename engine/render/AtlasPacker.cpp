/*
 * Places each picture at a cursor that runs along a page's current shelf and drops below the
 * tallest picture when the row is full. Reserve takes the first page with room or adds one;
 * Release resets a page in place, so other page numbers stay valid.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int pageSize, int gutter) : size(pageSize), gutter(gutter) {}

bool AtlasPacker::Fits(const Page& page, int width, int height) const {
    if (page.cursorX + width <= size && page.cursorY + height <= size) {
        return true;
    }
    return page.cursorY + page.rowHeight + height <= size;
}

std::optional<AtlasPacker::Place> AtlasPacker::Reserve(int width, int height) {
    const int paddedWidth = width + 2 * gutter;
    const int paddedHeight = height + 2 * gutter;
    if (width <= 0 || height <= 0 || paddedWidth > size || paddedHeight > size) {
        return std::nullopt;
    }
    std::size_t chosen = 0;
    while (chosen < pages.size() && !Fits(pages[chosen], paddedWidth, paddedHeight)) {
        ++chosen;
    }
    if (chosen == pages.size()) {
        pages.emplace_back();
    }
    Page& page = pages[chosen];
    // With 64-pixel pages and gutter 1, a 30 x 10 picture takes 32 x 12: two fill the first row,
    // and the third lands at (1, 13).
    if (page.cursorX + paddedWidth > size || page.cursorY + paddedHeight > size) {
        page.cursorY += page.rowHeight;
        page.cursorX = 0;
        page.rowHeight = 0;
    }
    const Place place{static_cast<int>(chosen),
                      {page.cursorX + gutter, page.cursorY + gutter, width, height}};
    page.cursorX += paddedWidth;
    page.rowHeight = std::max(page.rowHeight, paddedHeight);
    ++page.pictures;
    return place;
}

bool AtlasPacker::Release(int page) {
    Page& released = pages[static_cast<std::size_t>(page)];
    // The count drops inside the test, so a page already at 0 is left alone.
    if (released.pictures == 0 || --released.pictures > 0) {
        return false;
    }
    released = Page{};
    return true;
}

}  // namespace engine
