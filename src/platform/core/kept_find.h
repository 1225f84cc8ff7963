#pragma once
// An object found by name once and kept while it stays active: scripts that ask for the same
// object every frame (a hundred bats and backdrop pieces ask for the hero) skip the name lookup.
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/obj.h"
#include "platform/core/world.h"

namespace kilat {

class KeptFind {
 public:
  explicit KeptFind(std::string_view name) : name_(name) {}

  /// What World::find would answer, as long as the kept object is still active; LookupError
  /// when there is none.
  GameObject& get(World& world) {
    if (GameObject* kept = try_get(world)) return *kept;
    return *kept_;  // throws the lookup's error
  }
  /// The same, or nullptr when there is none (asked of the world again next time).
  GameObject* try_get(World& world) {
    GameObject* kept = world.live(kept_);  // kept_ came from this same world
    if (kept == nullptr || !kept->active()) {
      kept_ = world.find(name_);
      kept = kept_.get();
    }
    return kept;
  }

 private:
  std::string_view name_;  // a name constant of the game's, which outlives every script
  Obj kept_;
};

}  // namespace kilat
