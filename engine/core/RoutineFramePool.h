#pragma once

#include <cstddef>

namespace engine {

// Where the frames of timed routines live. A game starts routines all the time (a popup's fade, an
// enemy's volleys, an effect's timer), and each one needs a frame; freed frames are kept by size and
// handed out again, so a steady game allocates nothing for them. Very large frames go to the heap.
// Under AddressSanitizer every frame goes to the heap, so a use after free is still caught.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
    // Frames kept for reuse, for tests.
    static int KeptFrames();
};

}  // namespace engine
