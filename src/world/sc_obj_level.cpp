/*
 * Keeps a row of ground chunks under this object and fills the new ones with enemies. start lays
 * the first row; after that each tanah_tambahan message picks the pool from the distance, appends
 * a chunk and populates it. append_chunk leaves its result in newLevel, so it must run before
 * buat_enemy is given that chunk.
 */
#include "world/sc_obj_level.h"

#include <string>

#include "platform/core/lookup_error.h"
#include "state/names.h"
#include "world/sc_level.h"
#include "world/sc_teks_distance.h"

using namespace kilat;

void sc_obj_level::start() {
  buat_tanah();
}

void sc_obj_level::buat_tanah() {
  // The opening chunk is always template 0 and gets no enemies. It must be a child before
  // append_chunk runs, which reads the last child's x: -8.5 + 25 puts the second chunk at 16.5.
  Obj first = create(levelGame.at(0), {-8.5f, 0, 0});
  first->set_parent(&object());
  // One pass per template of the first pool: five chunks after the first one.
  for (int i = tanah_show_awal; i <= tanah_show_end; ++i) {
    append_chunk();
    buat_enemy(newLevel);
  }
  // Set only after the first build, which is why buat_enemy looks the counter up itself.
  scTeksDistance = find(objects::kTxtDistance);
}

void sc_obj_level::append_chunk() {
  const float x = object().child(object().child_count() - 1).position().x;
  const int pick = random().range_int(tanah_show_awal, tanah_show_end);
  newLevel = create(levelGame.at(static_cast<std::size_t>(pick)), {x + panjang_tanah, 0, 0});
  newLevel->set_parent(&object());
}

void sc_obj_level::tanah_tambahan() {
  // Integer division numbers the stretches: 0 to 119 m gives 0 and the even pool, 120 to 239 m
  // gives 1 and the odd pool, 240 m gives 2 and the even pool again.
  const int s = scTeksDistance->get<sc_teks_distance>()->jarak / 120;
  if (s % 2 != 0) {
    tanah_show_awal = 5;
    tanah_show_end = 8;
  } else {
    tanah_show_awal = 0;
    tanah_show_end = 4;
  }
  append_chunk();
  buat_enemy(newLevel);
}

void sc_obj_level::buat_enemy(Obj chunk) {
  const int j = find(objects::kTxtDistance)->get<sc_teks_distance>()->jarak;
  const Vec3 p1 = chunk->find_child(objects::kEnemySpot1)->position();
  const Vec3 p2 = chunk->find_child(objects::kEnemySpot2)->position();
  const Vec3 p3 = chunk->find_child(objects::kEnemySpot3)->position();
  const Vec3 rotation = object().rotation();
  auto place = [&](const Template& t, Vec3 at) {
    Obj made = create(t, at, rotation);
    made->set_parent(chunk.get());
    return made;
  };

  const Template& bear = enemy_template(templates::kBear);
  const Template& bat = enemy_template(templates::kBat);
  newEnemyBear = place(bear, p1);
  newEnemyBear = place(bear, random().range_int(0, 1) == 1 ? p2 : p3);

  // Both bounds grow with distance: 4 and 7 at 0 m, 6 and 9 at 700 m. Each pass below places two
  // bats, so n = 4 makes eight.
  const int n = random().range_int(j / 350 + 4, j / 250 + 7);
  for (int k = 0; k < n; ++k) {
    const Vec3 step{2.0f * static_cast<float>(k), 0, 0};
    newEnemyBat = place(bat, p1 + step);
    // Drawn anew in each pass, so this row can be split between the two spots, still stepping 2
    // units right per pass.
    const Vec3 q = random().range_int(0, 1) == 1 ? p2 : p3;
    newEnemyBat = place(bat, q + step);
  }
}

const Template& sc_obj_level::enemy_template(std::string_view name) const {
  for (const Template& t : preEnemy)
    if (t.name == name) return t;
  throw LookupError("enemy template \"" + std::string(name) + "\"");
}

void sc_obj_level::tambah_kecepatan_bg(float kec) {
  for (GameObject* chunk : object().children()) chunk->get<sc_level>()->speed_bg = kec;
}
