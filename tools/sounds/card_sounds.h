#pragma once
// The program's sounds by resource name, each made from its own fixed seed.
#include <span>
#include <string_view>

#include "tools/sounds/synth.h"

namespace quillon::sounds {

struct SoundRecipe {
  std::string_view name;
  Signal (*make)();
};

std::span<const SoundRecipe> CardSounds();

}  // namespace quillon::sounds
