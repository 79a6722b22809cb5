/*
 * Puts a renderer on its scene's RenderService list when enabled and takes it off when disabled.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderService.h"

namespace engine {

void WorldRenderer::OnEnable() {
    scene().Service<RenderService>().AddRenderer(*this);
}

void WorldRenderer::OnDisable() {
    scene().Service<RenderService>().RemoveRenderer(*this);
}

}  // namespace engine
