/*
 * Binds to one world by reference, so that world must outlive it.
 */
#include "platform/render_system.h"
namespace kilat {
RenderSystem::RenderSystem(World& world) : world_(world) {}
RenderSystem::~RenderSystem() = default;
void RenderSystem::update_visibility() {}
}  // namespace kilat
