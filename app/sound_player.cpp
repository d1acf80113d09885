#include "app/sound_player.h"

namespace quillon {

SoundPlayer::SoundPlayer(const Table& table, const ResourceLoader& loader)
    : table_(table), loader_(loader) {}

bool SoundPlayer::Play(const std::string& name) {
  if (table_.Read(pos::SoundsEnabled) != "Y") return false;
  StopAll();
  auto known = effects_.find(name);
  if (known == effects_.end()) {
    const std::optional<QUrl> url = loader_.SoundUrl(name);
    if (!url) return false;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(*url);
    known = effects_.emplace(name, std::move(effect)).first;
  }
  // A sound still loading starts as soon as it is loaded.
  known->second->play();
  return true;
}

const QSoundEffect* SoundPlayer::Effect(const std::string& name) const {
  const auto known = effects_.find(name);
  return known == effects_.end() ? nullptr : known->second.get();
}

void SoundPlayer::StopAll() {
  for (auto& [name, effect] : effects_) effect->stop();
}

}  // namespace quillon
