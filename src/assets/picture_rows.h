#pragma once
// The rows that name the game's pictures. Each art header lists the pictures it offers that
// take no parameters once, as rows of a macro (`KILAT_HERO_PICTURES` and the like): CLIP(name,
// outlined) for an animation clip, outlined when it is a solid character or thing that must read
// over the night; SPRITE(name) for a still picture. The header expands its rows into
// declarations; the art tests walk every row of every header (assets/pictures.h), so a picture
// added as a row is checked without naming it anywhere else.
#include "platform/animation/animation_clip.h"
#include "platform/render/sprite.h"

#define KILAT_DECLARE_CLIP(name, outlined) [[nodiscard]] const kilat::AnimationClip& name();
#define KILAT_DECLARE_SPRITE(name) [[nodiscard]] kilat::Sprite name();
