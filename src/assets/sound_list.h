#pragma once
// Every sound and music loop of the game, named once. Each row gives the function that hands the
// clip out (`sfx::jump()`), the clip's own name (what dumps and logs show), its kind and the
// length its use allows: hits and clicks must not smear into the next one, the soul's sound
// restarts every frame, an electric ball charges for 100 frames. A new sound is a row here and
// its recipe, a function of the same name in `recipe` in its family's file (sounds_hero.cpp,
// music.cpp, ...); the game, the helpers that render ahead and the tests all read this list.
// Every effect peaks between 0.65 and 0.92 and every piece of music between 0.45 and 0.62, so
// that one mix level fits them all; the sound tests hold each row to that.
//
// X(namespace, function, clip name, kind, shortest seconds, longest seconds)
// clang-format off
#define KILAT_SOUNDS(X) \
  /* music: the longest first, so that helpers rendering the list finish together */ \
  X(music, run_loop, "music_run", Music, 16.0f, 32.0f) \
  X(music, menu_loop, "music_menu", Music, 16.0f, 32.0f) \
  X(music, game_over, "music_game_over", Music, 4.0f, 20.0f) \
  /* then effects in the order a run first asks for them, so that the helpers have made each \
     one before the run gets there: the first throws, hits and kills */ \
  X(sfx, jump, "jump", OneShot, 0.08f, 0.4f) \
  X(sfx, shuriken_throw, "shuriken_throw", OneShot, 0.08f, 0.4f) \
  X(sfx, enemy_hurt, "enemy_hurt", OneShot, 0.04f, 0.3f) \
  X(sfx, bear_death, "bear_death", OneShot, 0.3f, 1.5f) \
  X(sfx, bat_fly, "bat_fly", OneShot, 0.2f, 0.8f) \
  X(sfx, bat_death, "bat_death", OneShot, 0.1f, 0.6f) \
  X(sfx, soul_pickup, "soul_pickup", OneShot, 0.05f, 0.3f) \
  X(sfx, sword_slash, "sword_slash", OneShot, 0.1f, 0.6f) \
  X(sfx, hero_hit, "hero_hit", OneShot, 0.1f, 0.5f) \
  X(sfx, bear_attack, "bear_attack", OneShot, 0.2f, 1.0f) \
  X(sfx, blood_splat, "blood_splat", OneShot, 0.08f, 0.5f) \
  /* the boss */ \
  X(sfx, boss_fly_loop, "boss_fly_loop", Loop, 0.5f, 4.0f) \
  X(sfx, boss_hurt, "boss_hurt", OneShot, 0.1f, 0.6f) \
  X(sfx, electric_ball, "electric_ball", OneShot, 0.2f, 1.6f) \
  X(sfx, boss_shot, "boss_shot", OneShot, 0.1f, 0.6f) \
  X(sfx, explosion_loop, "explosion_loop", Loop, 0.5f, 4.0f) \
  X(sfx, explosion, "explosion", OneShot, 0.5f, 2.5f) \
  /* the blasting sword and the air kick */ \
  X(sfx, sword_charge_loop, "sword_charge_loop", Loop, 0.5f, 4.0f) \
  X(sfx, sword_charged, "sword_charged", OneShot, 0.2f, 1.5f) \
  X(sfx, blast_voice, "blast_voice", OneShot, 0.2f, 1.0f) \
  X(sfx, blast_release, "blast_release", OneShot, 0.3f, 1.5f) \
  X(sfx, air_kick, "air_kick", OneShot, 0.2f, 0.8f) \
  X(sfx, kick_voice, "kick_voice", OneShot, 0.15f, 0.5f) \
  /* the lightning jutsu */ \
  X(sfx, jutsu_burn_loop, "jutsu_burn_loop", Loop, 0.5f, 4.0f) \
  X(sfx, jutsu_start, "jutsu_start", OneShot, 0.4f, 2.0f) \
  X(sfx, sign_move, "sign_move", OneShot, 0.05f, 0.3f) \
  X(sfx, sign_end, "sign_end", OneShot, 0.05f, 0.4f) \
  X(sfx, sign_success, "sign_success", OneShot, 0.3f, 1.6f) \
  X(sfx, sign_wrong, "sign_wrong", OneShot, 0.15f, 0.8f) \
  X(sfx, jutsu_voice, "jutsu_voice", OneShot, 0.3f, 1.2f) \
  X(sfx, thunder, "thunder", OneShot, 0.5f, 2.0f) \
  /* a death, the run screens and the menus */ \
  X(sfx, hero_death, "hero_death", OneShot, 0.4f, 2.0f) \
  X(sfx, revive, "revive", OneShot, 0.5f, 2.5f) \
  X(sfx, potion, "potion", OneShot, 0.2f, 1.5f) \
  X(sfx, bubble, "bubble", OneShot, 0.2f, 1.0f) \
  X(sfx, button_click, "button_click", OneShot, 0.01f, 0.15f) \
  X(sfx, start_game, "start_game", OneShot, 0.3f, 1.5f) \
  X(sfx, menu_close, "menu_close", OneShot, 0.1f, 0.5f) \
  X(sfx, purchase, "purchase", OneShot, 0.2f, 1.2f) \
  X(sfx, claim_reward, "claim_reward", OneShot, 0.3f, 1.5f) \
  X(sfx, denied, "denied", OneShot, 0.1f, 0.6f)
// clang-format on
