/*
 * Enrols the light with its scene's RenderService on enable and withdraws it again on disable.
 */
#include "engine/render/Light2D.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderService.h"

namespace engine {

void Light2D::OnEnable() {
    scene().Service<RenderService>().AddLight(*this);
}

void Light2D::OnDisable() {
    scene().Service<RenderService>().RemoveLight(*this);
}

}  // namespace engine
