#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

// A generation-checked name for a scene object: it resolves to nothing once the object is gone,
// so holders of objects that can be destroyed never touch freed memory.
struct ObjectHandle {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;

    bool operator==(const ObjectHandle&) const = default;
};

// The process-wide table behind ObjectHandle. Slots are reused with a new generation.
class ObjectRegistry {
public:
    static ObjectHandle Register(SceneObject& object);
    static void Release(ObjectHandle handle);
    // Inline: every ObjectRef read goes through here, many times a frame.
    static SceneObject* Resolve(ObjectHandle handle) {
        if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) {
            return nullptr;
        }
        return slots[handle.index].object;
    }

private:
    struct Slot {
        SceneObject* object = nullptr;
        uint32_t generation = 0;
    };
    // Constant-initialised, so they outlast every object, even one released at the program's end.
    static inline std::vector<Slot> slots;
    static inline std::vector<uint32_t> freeSlots;
};

}  // namespace engine
