/*
 * Builds the hand-sign canvas: a backdrop, the picture that carries the panel's script, a row of
 * six sign buttons and a time bar. Each button carries its own script, sounds and players, and a
 * click goes straight to that script. Images that are only for show ignore touches.
 */
#include "scenes/run/jutsu_panel.h"

#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "hero/sc_button_jutsu.h"
#include "hero/sc_signs.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/scene_kit.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

constexpr float kArtScale = 3;  // UI art is drawn at 3 reference pixels per art pixel

Vec2 art_size(const Sprite& s) {
  const Rect r = s.source_rect();
  return {r.w * kArtScale, r.h * kArtScale};
}

UiImage& decoration(World& world, std::string name, GameObject* parent, const Place& place,
                    const Sprite& sprite) {
  UiImage& i = image(world, std::move(name), parent, place, sprite);
  i.raycast_target = false;
  return i;
}

// Buttons are numbered from 1, so 3.5 centres the row: button 1 lies at x = -325, button 3 at -65,
// button 4 at 65 and button 6 at 325. Steps of 130 leave 18 between faces 112 wide. The face list
// counts from 0, hence i - 1.
void sign_button(World& world, GameObject& canvas, int i) {
  const float x = (static_cast<float>(i) - 3.5f) * 130;
  UiButton& b = button(world, objects::btn_jutsu(i), &canvas, {{0.5f, 0.5f}, {x, -60}, {112, 112}},
                       art::sign_button_faces()[static_cast<std::size_t>(i - 1)], {});
  UiText& label = text(world, std::string(objects::kTxtNoJutsu), &b.object(),
                       {{0.5f, 0.5f}, {0, 0}, {100, 90}}, std::to_string(i), 52);
  label.color = {0.1f, 0.05f, 0.2f, 1};
  auto& sign = b.object().add<sc_button_jutsu>();
  sign.sfxJutsuMove = sfx::sign_move();
  sign.sfxJutsuEnd = sfx::sign_end();
  sign.sfxJutsuBenar = sfx::sign_success();
  sign.sfxJutsuSalah = sfx::sign_wrong();
  sign.sfxJutsuWord = sfx::jutsu_voice();
  sign.scJutsuSfx = &b.object().add<AudioPlayer>();
  sign.scJutsuWord = &b.object().add<AudioPlayer>();
  b.on_click = [&sign] { sign.click_button_jutsu(); };
}

}  // namespace

void build_jutsu_panel(World& world) {
  // Order 5 puts the panel above the in-run display at 0 and below the pause screen at 20.
  GameObject& canvas = kit::canvas(world, std::string(objects::kCanvasJutsu), 5, false);
  decoration(world, "panel", &canvas, {{0.5f, 0.5f}, {0, 10}, {900, 460}}, art::panel(180, 92));
  UiImage& picture = decoration(world, std::string(objects::kImgNoJutsu), &canvas,
                                {{0.5f, 0.5f}, {0, 110}, {144, 144}}, art::sign_picture_start());
  auto& signs = picture.object().add<sc_signs>();
  // The start picture takes index 0, so the sign pictures begin at index 1.
  signs.arJutsu.push_back(art::sign_picture_start());
  for (const Sprite& s : art::sign_pictures()) signs.arJutsu.push_back(s);

  for (int i = 1; i <= 6; ++i) sign_button(world, canvas, i);

  // The frame is the fill's parent, so the fill's anchor {0, 1} is the frame's top-left corner.
  // Scaled by 3, the offset becomes (42, -9), with y negative because it leads down.
  UiImage& frame = decoration(world, "timer_frame", &canvas,
                              {{0.5f, 0.5f}, {0, -175}, art_size(art::timer_bar_frame())},
                              art::timer_bar_frame());
  // The fill sits at the frame art's fill offset, (14, 3) pixels from its top-left corner.
  UiImage& fill =
      decoration(world, std::string(objects::kBartimeIsi), &frame.object(),
                 {{0, 1}, {14 * kArtScale, -3 * kArtScale}, art_size(art::timer_bar_fill())},
                 art::timer_bar_fill());
  fill.fill_method = FillMethod::Horizontal;
  fill.fill_origin = FillOrigin::Left;
}

}  // namespace kit
