// quillon-sounds OUTDIR NAME...: writes OUTDIR/NAME.wav for every sound name given.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "tools/sounds/card_sounds.h"
#include "tools/sounds/wav_file.h"

namespace {

const quillon::sounds::SoundRecipe* FindRecipe(std::string_view name) {
  const auto recipes = quillon::sounds::CardSounds();
  const auto it = std::find_if(recipes.begin(), recipes.end(),
                               [name](const auto& r) { return r.name == name; });
  return it == recipes.end() ? nullptr : &*it;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: quillon-sounds OUTDIR [NAME...]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string_view name = argv[i];
    const auto* recipe = FindRecipe(name);
    if (recipe == nullptr) {
      std::cerr << "quillon-sounds: no recipe for the sound \"" << name << "\"\n";
      return 1;
    }
    const auto path = folder / (std::string(name) + ".wav");
    if (!quillon::sounds::WriteWaveFile(path, quillon::sounds::ToPcm(recipe->make()),
                                        quillon::sounds::SampleRate)) {
      std::cerr << path.string() << ": cannot write the file\n";
      return 1;
    }
  }
  return 0;
}
