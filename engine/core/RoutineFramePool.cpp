#include "engine/core/RoutineFramePool.h"

#include <array>
#include <new>

namespace engine {
namespace {

// Frames are kept in classes 64 bytes apart, up to 2 KiB; larger ones are rare and go to the heap.
constexpr std::size_t classBytes = 64;
constexpr std::size_t classCount = 32;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool keepsFrames = false;
#else
constexpr bool keepsFrames = true;
#endif

// A kept frame's first bytes link it to the next kept frame of its class.
struct KeptFrame {
    KeptFrame* next;
};

struct Shelves {
    std::array<KeptFrame*, classCount> first{};
    int kept = 0;
};

// Per thread, so no lock is needed; routines run on the game's thread. Never torn down: a scene held
// until the program's very end still frees its routines into it.
Shelves& ThreadShelves() {
    thread_local Shelves* shelves = new Shelves();
    return *shelves;
}

std::size_t ClassOf(std::size_t size) {
    return (size + classBytes - 1) / classBytes - 1;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!keepsFrames || sizeClass >= classCount) {
        return ::operator new(size);
    }
    Shelves& shelves = ThreadShelves();
    if (KeptFrame* frame = shelves.first[sizeClass]) {
        shelves.first[sizeClass] = frame->next;
        --shelves.kept;
        return frame;
    }
    return ::operator new((sizeClass + 1) * classBytes);
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (!keepsFrames || sizeClass >= classCount) {
        ::operator delete(frame);
        return;
    }
    Shelves& shelves = ThreadShelves();
    auto* kept = static_cast<KeptFrame*>(frame);
    kept->next = shelves.first[sizeClass];
    shelves.first[sizeClass] = kept;
    ++shelves.kept;
}

int RoutineFramePool::KeptFrames() {
    return keepsFrames ? ThreadShelves().kept : 0;
}

}  // namespace engine
