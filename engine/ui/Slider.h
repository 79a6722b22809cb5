#pragma once

#include <functional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A horizontal value control: pressing on it jumps the value to the pointer and dragging moves it,
// left = minValue, right = maxValue. The fill rectangle stretches from the left edge to the value
// and the handle sits on it.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Rounds the value to whole numbers.
    bool wholeNumbers = false;
    // Called in order with the new value whenever the value really changes, except through
    // SetValueWithoutNotify.
    std::vector<std::function<void(float)>> onValueChanged;
    // Anchored to span the slider from the left up to the value; may be empty.
    ObjectRef<UiRect> fillRect;
    // Anchored at the value; may be empty.
    ObjectRef<UiRect> handleRect;

    float value() const { return currentValue; }
    // Clamped (and rounded when wholeNumbers) into minValue..maxValue; notifies when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as 0..1 of the range.
    float normalizedValue() const;

    void OnPointerDown(Vec2 canvasPoint) override;
    void OnPointerDrag(Vec2 canvasPoint) override;
    void Start() override;

private:
    float Constrained(float candidate) const;
    bool Store(float newValue);
    void MoveToPointer(Vec2 canvasPoint);
    void UpdateVisuals();

    float currentValue = 0.0f;
};

}  // namespace engine
