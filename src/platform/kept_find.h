#pragma once
// An object found by name once and kept while it stays active: scripts that ask for the same
// object every frame (a hundred bats and backdrop pieces ask for the hero) skip the name lookup.
#include <string_view>

#include "platform/game_object.h"
#include "platform/obj.h"
#include "platform/world.h"

namespace kilat {

class KeptFind {
 public:
  explicit KeptFind(std::string_view name) : name_(name) {}

  /// What World::find would answer, as long as the kept object is still active.
  Obj get(World& world) {
    if (GameObject* kept = kept_.get(); kept == nullptr || !kept->active())
      kept_ = world.find(name_);
    return kept_;
  }

 private:
  std::string_view name_;  // a name constant of the game's, which outlives every script
  Obj kept_;
};

}  // namespace kilat
