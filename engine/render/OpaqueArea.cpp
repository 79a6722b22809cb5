/*
 * Shrinks a rectangle from the full picture inwards until its four border lines are opaque, then
 * checks the inside. The peeling loop reads alpha through a small view over the caller's pixels,
 * and the final scan rejects a rectangle with a hole instead of searching for a smaller one. A 5 x
 * 5 picture with a clear one-pixel rim gives {1, 1, 3, 3}: the first round peels all four sides
 * and the second finds nothing to move.
 */
#include "engine/render/OpaqueArea.h"

namespace engine {

namespace {

constexpr std::uint8_t opaque = 255;

// Borrows the pixels, so it must not outlive the buffer. The from and to of its tests are both
// inclusive.
class AlphaView {
public:
    AlphaView(const std::uint8_t* rgba, int pitch) : rgba(rgba), pitch(pitch) {}

    bool RowOpaque(int row, int from, int to) const {
        for (int column = from; column <= to; ++column) {
            if (At(column, row) != opaque) {
                return false;
            }
        }
        return true;
    }
    bool ColumnOpaque(int column, int from, int to) const {
        for (int row = from; row <= to; ++row) {
            if (At(column, row) != opaque) {
                return false;
            }
        }
        return true;
    }

private:
    std::uint8_t At(int column, int row) const {
        // The pitch is in bytes and may exceed width * 4 when rows are padded, so only the column
        // is multiplied by 4.
        return rgba[static_cast<std::size_t>(row) * static_cast<std::size_t>(pitch) +
                    static_cast<std::size_t>(column) * 4 + 3];
    }

    const std::uint8_t* rgba;
    int pitch;
};

}  // namespace

std::optional<PixelRect> OpaqueArea::Find(const std::uint8_t* rgba, int width, int height, int pitch) {
    if (!rgba || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const AlphaView alpha(rgba, pitch);
    int left = 0;
    int right = width - 1;
    int top = 0;
    int bottom = height - 1;
    // One line off each side per round, so the soft edge of one side is not mistaken for a reason to
    // peel the whole picture from another.
    for (bool moved = true; moved && left <= right && top <= bottom;) {
        moved = false;
        if (!alpha.RowOpaque(top, left, right)) {
            ++top;
            moved = true;
        }
        // The step before may have peeled the last row, so the range is checked again before
        // another line is read.
        if (top <= bottom && !alpha.RowOpaque(bottom, left, right)) {
            --bottom;
            moved = true;
        }
        if (top <= bottom && !alpha.ColumnOpaque(left, top, bottom)) {
            ++left;
            moved = true;
        }
        if (top <= bottom && left <= right && !alpha.ColumnOpaque(right, top, bottom)) {
            --right;
            moved = true;
        }
    }
    if (left > right || top > bottom) {
        return std::nullopt;
    }
    // The border rows are already known to be opaque, so the scan starts one row in and stops one
    // short.
    for (int row = top + 1; row < bottom; ++row) {
        if (!alpha.RowOpaque(row, left, right)) {
            return std::nullopt;
        }
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace engine
