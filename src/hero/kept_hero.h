#pragma once
// The hero's script, kept by the scripts that read its flags every frame (a hundred bats, sixty
// backdrop pieces, every chunk): found by name once, it stays theirs while "hero" is active, and
// the script lets go of every keeper as it goes, so no keeper checks for its life each frame.
#include "hero/sc_hero.h"
#include "platform/core/world.h"

class KeptHero {
 public:
  KeptHero() = default;
  KeptHero(const KeptHero&) = delete;
  KeptHero& operator=(const KeptHero&) = delete;
  ~KeptHero() { let_go(); }

  /// What find("hero")->get<sc_hero>() answers; LookupError when there is none.
  sc_hero& get(kilat::World& world) {
    if (hero_ != nullptr && !hero_->removal_pending() && hero_->object().active()) return *hero_;
    return find(world);
  }

 private:
  sc_hero& find(kilat::World& world);
  void let_go();
  /// The hero's script is going: none of its keepers holds it any longer.
  static void release_all(sc_hero& hero);

  sc_hero* hero_ = nullptr;
  // The other keepers of the same script, so that it reaches each of them as it goes.
  KeptHero* prev_ = nullptr;
  KeptHero* next_ = nullptr;
  friend class sc_hero;
};
