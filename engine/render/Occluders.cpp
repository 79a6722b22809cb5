#include "engine/render/Occluders.h"

namespace engine {

namespace {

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
    if (Area(opaque) > Area(rects[smallest])) {
        rects[smallest] = opaque;
    }
}

bool Occluders::Cover(PixelRect rect) const {
    for (int index = 0; index < count; ++index) {
        const PixelRect& opaque = rects[static_cast<std::size_t>(index)];
        if (rect.x >= opaque.x && rect.y >= opaque.y && rect.x + rect.width <= opaque.x + opaque.width &&
            rect.y + rect.height <= opaque.y + opaque.height) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
