#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerUp(Vec2 canvasPoint, bool releasedOver) {
    Selectable::OnPointerUp(canvasPoint, releasedOver);
    if (!releasedOver || !interactable || !isActiveAndEnabled()) {
        return;
    }
    // A callback may change the list (or destroy this button's scene): call a snapshot.
    const std::vector<std::function<void()>> calls = onClick;
    for (const auto& call : calls) {
        call();
    }
}

}  // namespace engine
