/*
 * Keepers form a doubly linked list whose head is the script's keepers_: find links at the front,
 * let_go unlinks, and release_all empties the list when the script is destroyed.
 */
#include "hero/kept_hero.h"

#include "state/names.h"

using namespace kilat;

sc_hero& KeptHero::find(World& world) {
  // Unlinks first, since a keeper can sit in one list only; if the lookup then throws, it holds
  // nothing.
  let_go();
  sc_hero& hero = *world.find(objects::kHero)->get<sc_hero>();  // throws when there is none
  hero_ = &hero;
  next_ = hero.keepers_;
  if (next_ != nullptr) next_->prev_ = this;
  hero.keepers_ = this;
  return hero;
}

void KeptHero::let_go() {
  if (hero_ == nullptr) return;
  if (prev_ != nullptr)
    prev_->next_ = next_;
  else
    hero_->keepers_ = next_;
  if (next_ != nullptr) next_->prev_ = prev_;
  hero_ = nullptr;
  prev_ = next_ = nullptr;
}

void KeptHero::release_all(sc_hero& hero) {
  for (KeptHero* k = hero.keepers_; k != nullptr;) {
    KeptHero* next = k->next_;
    k->hero_ = nullptr;
    k->prev_ = k->next_ = nullptr;
    k = next;
  }
  hero.keepers_ = nullptr;
}
