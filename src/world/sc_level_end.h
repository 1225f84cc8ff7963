#pragma once
// The end marker of a chunk: when it leaves every camera's view, the chunk goes.
#include "platform/core/script.h"

class sc_level_end : public kilat::Script {
 public:
  void became_invisible() override;
};
