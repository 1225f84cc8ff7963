#include "enemies/sc_bola_listrik.h"

#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_bola_listrik::start() {
  scAttack->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
}

void sc_bola_listrik::frame_step() {
  if (!time().advancing()) return;  // a pause holds its charge
  if (--delayTembak > 0) {
    // Follows the boss's claw; with the boss gone it waits where it is.
    const GameObject& cont = *find(objects::kBossCont);
    if (cont.child_count() > 0) {
      const Vec3 p = cont.child(0).position();
      object().set_position({p.x - 1.6f, p.y - 1.2f, p.z});
    }
    if (!scAttack->is_playing()) {
      scAttack->clip = sfxChargeAttack;
      scAttack->play();
    }
  } else if (!statTembak) {
    scAttack->clip = sfxStartAttack;
    scAttack->play();
    dir = (find(objects::kHero)->position() - object().position()).normalized();
    statTembak = true;
  } else {
    object().translate_world(dir * (8 * time().delta_time));
  }
}

void sc_bola_listrik::trigger_begin(const Contact& contact) {
  const std::string& tag = contact.other_tag();
  if (tag == tags::kMixShuriken) {
    // A shuriken may be a star on a root that moves it: the whole of it goes, or the emptied
    // root would fly on unseen and never be removed.
    GameObject* shuriken = contact.other;
    while (shuriken->parent() != nullptr && shuriken->parent()->tag() == tags::kMixShuriken)
      shuriken = shuriken->parent();
    destroy(shuriken);
  } else if (tag == tags::kHeroBody) {
    send(find(objects::kHero), messages::kHeroKena, 0.3f);
  }
}

void sc_bola_listrik::became_invisible() {
  destroy(object());
}
