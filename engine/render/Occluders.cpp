/*
 * Keeps a short list of opaque rectangles and tests others against it. Until the list is full,
 * each non-empty rectangle is taken; after that a newcomer must beat the smallest one. Cover and
 * Trim read that list without changing it, so their answers depend on what was added before the
 * call: the caller must add just what is drawn over the rectangle it asks about.
 */
#include "engine/render/Occluders.h"

#include <algorithm>

namespace engine {

namespace {

// Widened before multiplying, since the product of two int sides may not fit an int.
long long Area(PixelRect rect) {
    return static_cast<long long>(rect.width) * rect.height;
}

}  // namespace

void Occluders::Add(PixelRect opaque) {
    if (opaque.width <= 0 || opaque.height <= 0) {
        return;
    }
    if (count < kept) {
        rects[static_cast<std::size_t>(count++)] = opaque;
        return;
    }
    // Full: the new one replaces the smallest kept, if it is larger.
    std::size_t smallest = 0;
    for (std::size_t index = 1; index < rects.size(); ++index) {
        if (Area(rects[index]) < Area(rects[smallest])) {
            smallest = index;
        }
    }
    // On equal areas the older rectangle stays.
    if (Area(opaque) > Area(rects[smallest])) {
        rects[smallest] = opaque;
    }
}

bool Occluders::Cover(PixelRect rect) const {
    // One rectangle must hide it alone; two that hide it only together do not count here.
    for (int index = 0; index < count; ++index) {
        const PixelRect& opaque = rects[static_cast<std::size_t>(index)];
        if (rect.x >= opaque.x && rect.y >= opaque.y && rect.x + rect.width <= opaque.x + opaque.width &&
            rect.y + rect.height <= opaque.y + opaque.height) {
            return true;
        }
    }
    return false;
}

bool Occluders::Trim(PixelRect& rect) const {
    bool trimmed = false;
    // A cut can let an earlier rectangle span what is left, hence the repeat. Take 100 x 100 at
    // 0,0, with A over x 0..70, y 40..100 and B over x 70..100 at full height: A fails at first, B
    // cuts the width to 70, and the next round A cuts the height to 40.
    for (bool cut = true; cut && rect.width > 0 && rect.height > 0;) {
        cut = false;
        for (int index = 0; index < count; ++index) {
            const PixelRect& o = rects[static_cast<std::size_t>(index)];
            const int right = rect.x + rect.width;
            const int bottom = rect.y + rect.height;
            const bool acrossWidth = o.x <= rect.x && o.x + o.width >= right;
            const bool acrossHeight = o.y <= rect.y && o.y + o.height >= bottom;
            int top = rect.y;
            int newBottom = bottom;
            int left = rect.x;
            int newRight = right;
            if (acrossWidth && o.y <= top && o.y + o.height > top) {
                top = o.y + o.height;
            } else if (acrossWidth && o.y < bottom && o.y + o.height >= bottom) {
                newBottom = o.y;
            } else if (acrossHeight && o.x <= left && o.x + o.width > left) {
                left = o.x + o.width;
            } else if (acrossHeight && o.x < right && o.x + o.width >= right) {
                newRight = o.x;
            } else {
                // An opaque strip through the middle lands here: cutting it out would leave two
                // pieces, and one rectangle cannot hold both.
                continue;
            }
            // A rectangle covered whole would get a negative side, so it is held at 0, which also
            // ends the outer loop.
            rect = {left, top, std::max(0, newRight - left), std::max(0, newBottom - top)};
            cut = trimmed = true;
        }
    }
    return trimmed;
}

}  // namespace engine
