/*
 * Ties a renderer's registration in the render system to its attachment, and answers whether it is
 * shown or seen.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace kilat {

bool Renderer::shown() const {
  return enabled() && object().active() && !world().is_gone(*this);
}

bool Renderer::visible() const {
  // The visibility test updates visible_ only for objects that answer the event.
  return object().answers(handlers::kBecameInvisible) ? visible_ : world().render().seen_now(*this);
}

void Renderer::on_attach() {
  world().render().add(*this);
}

void Renderer::on_detach() {
  world().render().remove(*this);
}

}  // namespace kilat
