#pragma once
// The game's colours: a night world of deep blues and purples under a pale moon, warm reds for the
// hero's scarf, cyan and yellow for lightning. Every picture takes its colours from here, so the
// whole game keeps one limited palette.
#include <array>
#include <initializer_list>
#include <utility>

#include "platform/render/image.h"
#include "platform/render/pixel_art.h"

namespace art {

/// Three tones of one material: its shadow, its body and the edge that the moon lights.
struct Ramp {
  kilat::Rgba8 shade, base, light;
};

/// A ramp of one tone, for details that take no shading (eyes, glints).
[[nodiscard]] constexpr Ramp flat(kilat::Rgba8 c) {
  return {c, c, c};
}

/// The materials of a painted picture: each key character to its ramp.
class Materials {
 public:
  Materials() = default;
  /// Materials from pairs of key and ramp.
  Materials(std::initializer_list<std::pair<char, Ramp>> entries);
  /// Gives `key` its ramp, replacing any it had.
  void set(char key, Ramp ramp);
  /// The ramp of a key, or nullptr when the key has none.
  [[nodiscard]] const Ramp* find(char key) const;

 private:
  std::array<Ramp, 128> ramps_{};
  std::array<bool, 128> defined_{};
};

namespace pal {
using kilat::hex_color;

// Outline and ink.
inline constexpr kilat::Rgba8 kOutline = hex_color(0x0c0a1c);
inline constexpr kilat::Rgba8 kWhite = hex_color(0xffffff);
inline constexpr kilat::Rgba8 kCream = hex_color(0xfff3d6);

// Night sky, top to horizon.
inline constexpr kilat::Rgba8 kSkyTop = hex_color(0x060922);
inline constexpr kilat::Rgba8 kSkyHigh = hex_color(0x0f1540);
inline constexpr kilat::Rgba8 kSkyMid = hex_color(0x1d2160);
inline constexpr kilat::Rgba8 kSkyHorizon = hex_color(0x503680);
inline constexpr kilat::Rgba8 kStar = hex_color(0xfff6d6);
inline constexpr kilat::Rgba8 kStarBlue = hex_color(0xa7bcff);
inline constexpr kilat::Rgba8 kStarFaint = hex_color(0x6e79c8);

// The moon.
inline constexpr kilat::Rgba8 kMoonLight = hex_color(0xfffbe8);
inline constexpr kilat::Rgba8 kMoon = hex_color(0xf6e8b6);
inline constexpr kilat::Rgba8 kMoonShade = hex_color(0xdcc890);
inline constexpr kilat::Rgba8 kMoonCrater = hex_color(0xc8b27c);
inline constexpr kilat::Rgba8 kMoonHalo = hex_color(0xc8d2ff);

// Far mountains, near hills and forest, clouds.
inline constexpr kilat::Rgba8 kMountainShade = hex_color(0x1c1c4e);
inline constexpr kilat::Rgba8 kMountain = hex_color(0x27286a);
inline constexpr kilat::Rgba8 kMountainLight = hex_color(0x3b3e8a);
inline constexpr kilat::Rgba8 kMountainSnow = hex_color(0x7078b8);
inline constexpr kilat::Rgba8 kHill = hex_color(0x17173e);
inline constexpr kilat::Rgba8 kForest = hex_color(0x0d0d2a);
inline constexpr kilat::Rgba8 kForestLight = hex_color(0x1a1b48);
inline constexpr kilat::Rgba8 kCloudShade = hex_color(0x2e2b62);
inline constexpr kilat::Rgba8 kCloud = hex_color(0x46427f);
inline constexpr kilat::Rgba8 kCloudLight = hex_color(0x6560a0);
inline constexpr kilat::Rgba8 kCloudRim = hex_color(0x9490c8);

// Lanterns and warm light.
inline constexpr kilat::Rgba8 kLanternFrame = hex_color(0x6e2418);
inline constexpr kilat::Rgba8 kLanternShade = hex_color(0xd8622a);
inline constexpr kilat::Rgba8 kLantern = hex_color(0xffa23e);
inline constexpr kilat::Rgba8 kLanternLight = hex_color(0xffd47a);
inline constexpr kilat::Rgba8 kLanternCore = hex_color(0xfff2b8);

// Ground.
inline constexpr kilat::Rgba8 kGrassShade = hex_color(0x1a4a40);
inline constexpr kilat::Rgba8 kGrass = hex_color(0x2a7454);
inline constexpr kilat::Rgba8 kGrassLight = hex_color(0x4caa6a);
inline constexpr kilat::Rgba8 kGrassTip = hex_color(0x8ed484);
inline constexpr kilat::Rgba8 kEarthDeep = hex_color(0x1d1226);
inline constexpr kilat::Rgba8 kEarthShade = hex_color(0x2b1a30);
inline constexpr kilat::Rgba8 kEarth = hex_color(0x3e2638);
inline constexpr kilat::Rgba8 kEarthLight = hex_color(0x58354a);
inline constexpr kilat::Rgba8 kPebble = hex_color(0x72505e);
inline constexpr kilat::Rgba8 kPebbleLight = hex_color(0x93707c);
inline constexpr kilat::Rgba8 kStoneShade = hex_color(0x32365a);
inline constexpr kilat::Rgba8 kStone = hex_color(0x4b5178);
inline constexpr kilat::Rgba8 kStoneLight = hex_color(0x6e76a2);
inline constexpr kilat::Rgba8 kStoneEdge = hex_color(0x9aa2cc);

// The hero.
inline constexpr kilat::Rgba8 kOutfitShade = hex_color(0x1a1e40);
inline constexpr kilat::Rgba8 kOutfit = hex_color(0x323c78);
inline constexpr kilat::Rgba8 kOutfitLight = hex_color(0x5c70c0);
inline constexpr kilat::Rgba8 kOutfitFar = hex_color(0x242a56);
inline constexpr kilat::Rgba8 kScarfShade = hex_color(0x8c1726);
inline constexpr kilat::Rgba8 kScarf = hex_color(0xd8352f);
inline constexpr kilat::Rgba8 kScarfLight = hex_color(0xff7046);
inline constexpr kilat::Rgba8 kSkinShade = hex_color(0xb9785e);
inline constexpr kilat::Rgba8 kSkin = hex_color(0xeab48c);
inline constexpr kilat::Rgba8 kSkinLight = hex_color(0xffd6b0);
inline constexpr kilat::Rgba8 kWrapShade = hex_color(0x525a8a);
inline constexpr kilat::Rgba8 kWrap = hex_color(0x7d86b8);
inline constexpr kilat::Rgba8 kWrapLight = hex_color(0xa9b1dc);
inline constexpr kilat::Rgba8 kSteelShade = hex_color(0x7a82a8);
inline constexpr kilat::Rgba8 kSteel = hex_color(0xc0c8e2);
inline constexpr kilat::Rgba8 kSteelLight = hex_color(0xf0f4ff);
inline constexpr kilat::Rgba8 kGoldShade = hex_color(0x9a661c);
inline constexpr kilat::Rgba8 kGold = hex_color(0xe0a830);
inline constexpr kilat::Rgba8 kGoldLight = hex_color(0xffe27a);

// The bear.
inline constexpr kilat::Rgba8 kFurShade = hex_color(0x3a2018);
inline constexpr kilat::Rgba8 kFur = hex_color(0x5e3624);
inline constexpr kilat::Rgba8 kFurLight = hex_color(0x8a5434);
inline constexpr kilat::Rgba8 kFurFar = hex_color(0x4a2a1e);
inline constexpr kilat::Rgba8 kMuzzleShade = hex_color(0xa87a58);
inline constexpr kilat::Rgba8 kMuzzle = hex_color(0xd6a878);
inline constexpr kilat::Rgba8 kMuzzleLight = hex_color(0xf2cf9c);
inline constexpr kilat::Rgba8 kClaw = hex_color(0xf0e6d0);
inline constexpr kilat::Rgba8 kEyeRed = hex_color(0xff4a32);
inline constexpr kilat::Rgba8 kEyeYellow = hex_color(0xffe24a);

// The bat.
inline constexpr kilat::Rgba8 kBatShade = hex_color(0x341a4a);
inline constexpr kilat::Rgba8 kBat = hex_color(0x5a3580);
inline constexpr kilat::Rgba8 kBatLight = hex_color(0x8658b0);
inline constexpr kilat::Rgba8 kWingShade = hex_color(0x5e2258);
inline constexpr kilat::Rgba8 kWing = hex_color(0x8e3a70);
inline constexpr kilat::Rgba8 kWingLight = hex_color(0xc0608e);

// The boss: red lacquered armour, dark metal, gold horns, cyan eyes.
inline constexpr kilat::Rgba8 kArmourShade = hex_color(0x661226);
inline constexpr kilat::Rgba8 kArmour = hex_color(0xa62638);
inline constexpr kilat::Rgba8 kArmourLight = hex_color(0xe24c4a);
inline constexpr kilat::Rgba8 kMetalShade = hex_color(0x272a48);
inline constexpr kilat::Rgba8 kMetal = hex_color(0x454b72);
inline constexpr kilat::Rgba8 kMetalLight = hex_color(0x7f88b8);

// Lightning, souls and energy.
inline constexpr kilat::Rgba8 kBoltBlue = hex_color(0x3a5cff);
inline constexpr kilat::Rgba8 kBoltCyan = hex_color(0x46e6ff);
inline constexpr kilat::Rgba8 kBoltPale = hex_color(0xc8ffff);
inline constexpr kilat::Rgba8 kBoltYellow = hex_color(0xffe45a);
inline constexpr kilat::Rgba8 kBoltYellowPale = hex_color(0xfff7b0);
inline constexpr kilat::Rgba8 kSoulDeep = hex_color(0x2a6fc0);
inline constexpr kilat::Rgba8 kSoul = hex_color(0x4cc4f0);
inline constexpr kilat::Rgba8 kSoulLight = hex_color(0xa8f2ff);

// Blood, fire and smoke.
inline constexpr kilat::Rgba8 kBloodDeep = hex_color(0x5e0a18);
inline constexpr kilat::Rgba8 kBlood = hex_color(0xa8182a);
inline constexpr kilat::Rgba8 kBloodLight = hex_color(0xe43444);
inline constexpr kilat::Rgba8 kFireCore = hex_color(0xfffbe0);
inline constexpr kilat::Rgba8 kFireYellow = hex_color(0xffe066);
inline constexpr kilat::Rgba8 kFireOrange = hex_color(0xff9a2e);
inline constexpr kilat::Rgba8 kFireRed = hex_color(0xd8402a);
inline constexpr kilat::Rgba8 kFireDeep = hex_color(0x8a2420);
inline constexpr kilat::Rgba8 kSmoke = hex_color(0x4e4668);
inline constexpr kilat::Rgba8 kSmokeDark = hex_color(0x2e2844);
inline constexpr kilat::Rgba8 kSmokeLight = hex_color(0x7a7298);

// The user interface.
inline constexpr kilat::Rgba8 kPanel = hex_color(0x171a40);
inline constexpr kilat::Rgba8 kPanelInner = hex_color(0x20245a);
inline constexpr kilat::Rgba8 kPanelDeep = hex_color(0x0e1030);
inline constexpr kilat::Rgba8 kParchmentShade = hex_color(0xcdb78c);
inline constexpr kilat::Rgba8 kParchment = hex_color(0xf2e4c2);
inline constexpr kilat::Rgba8 kParchmentLight = hex_color(0xfff8e6);
inline constexpr kilat::Rgba8 kLifeShade = hex_color(0x9c1c2a);
inline constexpr kilat::Rgba8 kLife = hex_color(0xe23a36);
inline constexpr kilat::Rgba8 kLifeLight = hex_color(0xff8a5a);
inline constexpr kilat::Rgba8 kBossBarShade = hex_color(0x5c1f8a);
inline constexpr kilat::Rgba8 kBossBar = hex_color(0x9a3ad0);
inline constexpr kilat::Rgba8 kBossBarLight = hex_color(0xd88cff);
inline constexpr kilat::Rgba8 kPotionShade = hex_color(0x8e1434);
inline constexpr kilat::Rgba8 kPotion = hex_color(0xe0304e);
inline constexpr kilat::Rgba8 kPotionLight = hex_color(0xff86a0);
inline constexpr kilat::Rgba8 kGlass = hex_color(0xb8d4ff);
inline constexpr kilat::Rgba8 kCrystalShade = hex_color(0x4a2aa0);
inline constexpr kilat::Rgba8 kCrystal = hex_color(0x8a5cf0);
inline constexpr kilat::Rgba8 kCrystalLight = hex_color(0xd2b8ff);
}  // namespace pal

/// The colour behind everything: the night sky's middle, used where a plain backdrop is wanted.
[[nodiscard]] kilat::Rgba8 night_sky_color();

}  // namespace art
