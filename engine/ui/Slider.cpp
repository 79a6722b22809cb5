/*
 * Turns pointer positions and direct calls into a stored value, then writes that value into the
 * anchors of the fill and handle rectangles. Every change passes through Store, which constrains,
 * saves and refreshes; only SetValue goes on to notify listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float newValue) {
    if (!Store(newValue)) {
        return;
    }
    // Iterates over a copy, so a callback may add or remove listeners without invalidating the
    // loop.
    const std::vector<std::function<void(float)>> calls = onValueChanged;
    for (const auto& call : calls) {
        call(currentValue);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    Store(newValue);
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // A reversed range works too: from 10 to 0, the value 4 gives (4 - 10) / -10 = 0.6.
    return span == 0.0f ? 0.0f : std::clamp((currentValue - minValue) / span, 0.0f, 1.0f);
}

void Slider::OnPointerDown(Vec2 canvasPoint) {
    Selectable::OnPointerDown(canvasPoint);
    MoveToPointer(canvasPoint);
}

void Slider::OnPointerDrag(Vec2 canvasPoint) {
    MoveToPointer(canvasPoint);
}

void Slider::Start() {
    UpdateVisuals();
}

float Slider::Constrained(float candidate) const {
    // std::clamp requires low <= high, so a reversed range is put in order first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(candidate, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

bool Slider::Store(float newValue) {
    const float constrained = Constrained(newValue);
    if (constrained == currentValue) {
        // Refreshes even without a change, because the public range or rectangles may have been
        // altered since the last call.
        UpdateVisuals();
        return false;
    }
    currentValue = constrained;
    UpdateVisuals();
    return true;
}

void Slider::MoveToPointer(Vec2 canvasPoint) {
    const UiRect* rect = GetComponent<UiRect>();
    if (!rect || !interactable) {
        return;
    }
    const UiPlacement placement = rect->CanvasPlacement();
    const float left = placement.Min().x;
    const float width = placement.Max().x - left;
    if (width <= 0.0f) {
        return;
    }
    const float fraction = std::clamp((canvasPoint.x - left) / width, 0.0f, 1.0f);
    SetValue(minValue + fraction * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    if (UiRect* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = fraction;
    }
    if (UiRect* handle = handleRect.Get()) {
        handle->anchorMin.x = fraction;
        handle->anchorMax.x = fraction;
    }
}

}  // namespace engine
