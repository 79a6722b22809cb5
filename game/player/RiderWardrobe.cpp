/*
 * Finds the player object in the scene, adds a PlayerAppirience to it and fills in its renderers
 * and sprite lists. The lists follow the order of WardrobeItems, since the saved choices are used
 * as indices into them. The choosing itself happens later, in PlayerAppirience::Start, so Dress
 * has to run before that Start does.
 */
#include "game/player/RiderWardrobe.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menu/WardrobeItems.h"
#include "game/player/PlayerAppirience.h"

namespace {

// Searches depth first and returns the first match: a child's whole subtree comes before its next
// sibling. The root's own name is not compared.
const engine::SceneObject* FindDescendant(const engine::SceneObject& root, std::string_view name) {
    for (const engine::SceneObject* child : root.children()) {
        if (child->name == name) {
            return child;
        }
        if (const engine::SceneObject* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::SpriteRenderer* RendererNamed(const engine::SceneObject& player, std::string_view name) {
    const engine::SceneObject* object = FindDescendant(player, name);
    engine::SpriteRenderer* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::Log::Error(
            fmt::format("Player \"{}\" has no sprite renderer named \"{}\"", player.name, name));
    }
    return renderer;
}

// Each choice keeps the renderer's drawn size and pivot, so the art's shared canvas lines up.
std::vector<engine::Sprite> Choices(const engine::SpriteRenderer* renderer,
                                    const std::vector<WardrobeItems::Item>& items) {
    std::vector<engine::Sprite> sprites;
    // No renderer, no template to copy: the null renderer and its empty list make PlayerAppirience
    // skip this part.
    if (!renderer) {
        return sprites;
    }
    for (const WardrobeItems::Item& item : items) {
        engine::Sprite sprite = renderer->sprite;
        sprite.path = item.sprite;
        sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace

PlayerAppirience* RiderWardrobe::Dress(engine::Scene& scene) {
    engine::SceneObject* player = scene.Find(playerObject);
    if (!player) {
        engine::Log::Error(
            fmt::format("Scene \"{}\" has no object named \"{}\" to dress", scene.name(), playerObject));
        return nullptr;
    }
    auto& look = player->AddComponent<PlayerAppirience>();
    look.spritePlayerCostume = RendererNamed(*player, costumeObject);
    look.spritePlayerBike = RendererNamed(*player, bikeObject);
    // Needs the renderer found above, since its current sprite is the template for each choice.
    look.spritePlayerCostumes = Choices(look.spritePlayerCostume, WardrobeItems::Costumes());
    look.spritePlayerBikes = Choices(look.spritePlayerBike, WardrobeItems::Bikes());
    return &look;
}
