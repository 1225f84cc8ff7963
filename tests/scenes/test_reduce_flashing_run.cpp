// "Reduce flashing" in the run: the hero's hurt flash and invulnerability blink, a bear's hurt
// flash and the thunder's flash of the view, at their own values normally and a third of the way
// from the plain look when the player asked for softer flashes.
#include <gtest/gtest.h>

#include <set>

#include "enemies/sc_enemy_bear.h"
#include "hero/sc_hero.h"
#include "platform/render/reduce_flashing.h"
#include "platform/render/sprite_renderer.h"
#include "screens/sc_kilat_layar.h"
#include "support/run_fixture.h"

namespace kilat {
namespace {

class ReduceFlashingRunTest : public testing::RunFixture {
 protected:
  float hero_alpha() { return object(objects::kHero).get<SpriteRenderer>()->color.a; }
  GameObject* a_bear() {
    for (GameObject* chunk : object(objects::kObjLevel).children())
      for (GameObject* child : chunk->children())
        if (child->name() == "bear") return child;
    return nullptr;
  }
};

TEST_F(ReduceFlashingRunTest, FlashesAtTheirValuesOrSoftened) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "normal");
    prefs->set_int(kReduceFlashingKey, reduced ? 1 : 0);
    start_run();
    frames(30);
    script<sc_hero>(objects::kHero).delayKebal = 100;  // past the invulnerability of the start
    world.send(world.find(objects::kHero), messages::kHeroKena, MsgArg{0.1f});
    EXPECT_NEAR(hero_alpha(), soften_flash(0.3f, 1, reduced), 1e-6f) << "hurt flash";
    frames(8);  // the stagger, then the invulnerable frames begin
    std::set<float> blink;
    for (int i = 0; i < 60; ++i) {
      frames(1);
      blink.insert(hero_alpha());
    }
    EXPECT_EQ(blink,
              (std::set<float>{soften_flash(0.2f, 1, reduced), soften_flash(0.6f, 1, reduced)}));

    GameObject* bear = a_bear();
    ASSERT_NE(bear, nullptr);
    bear->get<sc_enemy_bear>()->cek_darah_beruang();
    EXPECT_NEAR(bear->get<SpriteRenderer>()->color.a, soften_flash(0.6f, 1, reduced), 1e-6f);

    auto& thunder = script<sc_kilat_layar>(sc_kilat_layar::kName);
    thunder.nyalakan();
    EXPECT_NEAR(thunder.opacity(), soften_flash(0.6f, 0, reduced), 1e-6f) << "thunder flash";
  }
}

}  // namespace
}  // namespace kilat
