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
    static SceneObject* Resolve(ObjectHandle handle);

private:
    struct Slot {
        SceneObject* object = nullptr;
        uint32_t generation = 0;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeSlots();
};

}  // namespace engine
