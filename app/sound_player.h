#pragma once
// The sounds of the resource library, played without waiting: a sound starts and play goes on.
// One sound plays at a time; "Sounds_Enabled" other than "Y" silences them all, and a name the
// library does not hold stops the sound that is playing. Without a sound device Qt prints a
// warning and nothing is heard.
#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>

#include "core/table.h"
#include "render/resource_loader.h"

namespace quillon {

class SoundPlayer {
 public:
  SoundPlayer(const Table& table, const ResourceLoader& loader);

  // True when the sound was started.
  bool Play(const std::string& name);
  // The sound of that name once it has been asked for; none before.
  const QSoundEffect* Effect(const std::string& name) const;

 private:
  void StopAll();

  const Table& table_;
  const ResourceLoader& loader_;
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace quillon
