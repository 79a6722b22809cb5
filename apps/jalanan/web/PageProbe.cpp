// What the page's scripts (and the browser tests) may ask the running game: the scene it is in and
// where its objects are, read from the same scene the player sees. Each answer is a short JSON text.
#include <emscripten.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/bot/BotTap.h"

namespace {

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        if (static_cast<unsigned char>(c) >= 0x20) {
            quoted += c;
        }
    }
    return quoted + "\"";
}

const engine::SceneObject* Descendant(const engine::SceneObject& object, std::string_view name) {
    for (const engine::SceneObject* child : object.children()) {
        if (child->name == name) {
            return child;
        }
        if (const engine::SceneObject* found = Descendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// "Panel/Part/Widget": the first object named Panel in the scene, then each next name among the
// descendants of the one before.
const engine::SceneObject* FindPath(std::string_view path) {
    std::size_t slash = path.find('/');
    const engine::SceneObject* object = engine::SceneManager::GetActiveScene().Find(path.substr(0, slash));
    while (object && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        object = Descendant(*object, path.substr(0, slash));
    }
    return object;
}

std::string ScreenRect(const engine::SceneObject& object) {
    const std::optional<engine::Vec2> low = BotTap::PointOn(object, {0.0f, 0.0f});
    const std::optional<engine::Vec2> high = BotTap::PointOn(object, {1.0f, 1.0f});
    if (!low || !high) {
        return "null";
    }
    return fmt::format(R"({{"left": {}, "bottom": {}, "right": {}, "top": {}}})", low->x, low->y, high->x,
                       high->y);
}

}  // namespace

// {"scene": "...", "objects": N}
extern "C" EMSCRIPTEN_KEEPALIVE const char* jalanan_probe_scene() {
    static std::string answer;
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    answer = fmt::format(R"({{"scene": {}, "objects": {}}})", JsonString(scene.name()), scene.objectCount());
    return answer.c_str();
}

// {"found": false}, or {"found": true, "shown": B, "x": X, "y": Y, "rect": R, "text": T} for the
// object at the path (see FindPath): its world position; for a widget, the rectangle it is drawn in,
// in frame pixels from the bottom left ({"left", "bottom", "right", "top"}; null outside any canvas);
// the first label's text on it or below it (null without one).
extern "C" EMSCRIPTEN_KEEPALIVE const char* jalanan_probe_object(const char* path) {
    static std::string answer;
    const engine::SceneObject* object = FindPath(path);
    if (!object) {
        answer = R"({"found": false})";
    } else {
        const engine::Vec3 position = object->transform().position();
        const engine::Text* label = object->GetComponentInChildren<engine::Text>(true);
        answer = fmt::format(R"({{"found": true, "shown": {}, "x": {}, "y": {}, "rect": {}, "text": {}}})",
                             object->activeInHierarchy(), position.x, position.y, ScreenRect(*object),
                             label ? JsonString(label->text) : std::string("null"));
    }
    return answer.c_str();
}
