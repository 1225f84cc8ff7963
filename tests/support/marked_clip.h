#pragma once
// A clip whose frames are told apart by their source rectangle's x: mark, mark + 1, ...
#include "platform/animation/animation_clip.h"

namespace kilat::testing {

inline AnimationClip marked_clip(int frames, float fps, bool loop, float mark = 0) {
  AnimationClip c;
  c.fps = fps;
  c.loop = loop;
  for (int i = 0; i < frames; ++i) {
    Sprite s;
    s.source = {mark + static_cast<float>(i), 0, 1, 1};
    c.frames.push_back(s);
  }
  return c;
}

}  // namespace kilat::testing
