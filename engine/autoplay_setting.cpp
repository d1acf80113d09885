#include "engine/autoplay_setting.h"

#include "core/text.h"
#include "engine/autoplay.h"
#include "store/settings_keys.h"

namespace quillon {
namespace {

constexpr std::string_view GamesKey = "Games";
constexpr std::string_view CustomGamePrefix = "Cust_";
constexpr int CustomNumberWidth = 4;
constexpr int ListPadding = 10;  // a short list grows past the game by this many characters
constexpr char Off = 'N';
constexpr char On = 'Y';
constexpr std::string_view Yes = "Y";
constexpr std::string_view No = "N";

std::string CustomKey(int game) {
  return std::string(CustomGamePrefix) + ZeroFilled(game, CustomNumberWidth);
}

bool IsCustomGame(int game) { return game > LastCatalogueGame; }

}  // namespace

bool GameAutoplayInList(std::string_view games, int game) {
  if (game < 0 || static_cast<std::size_t>(game) >= games.size()) return true;
  return games[static_cast<std::size_t>(game)] != Off;
}

std::string WithGameAutoplay(std::string games, int game, bool on) {
  if (game < 0) return games;
  const auto at = static_cast<std::size_t>(game);
  if (games.size() < at + 1) games.resize(at + ListPadding, On);
  games[at] = on ? On : Off;
  return games;
}

bool StoredGameAutoplay(const ProfileFile& profile, int game) {
  if (IsCustomGame(game)) {
    return profile.ReadString(section::Autoplay, CustomKey(game), Yes) != No;
  }
  return GameAutoplayInList(profile.ReadString(section::Autoplay, GamesKey, ""), game);
}

bool StoreGameAutoplay(ProfileFile& profile, int game, bool on) {
  if (IsCustomGame(game))
    return profile.WriteString(section::Autoplay, CustomKey(game), on ? Yes : No);
  const std::string games = profile.ReadString(section::Autoplay, GamesKey, "");
  return profile.WriteString(section::Autoplay, GamesKey, WithGameAutoplay(games, game, on));
}

AutoplaySwitch::AutoplaySwitch(Engine& engine, ProfileFile& profile)
    : engine_(engine), profile_(profile) {}

bool AutoplaySwitch::Enabled() const { return engine_.table.Param(gp::AutoplayAvailable) != 0; }

int AutoplaySwitch::Mode() const { return engine_.table.mainGame.Word(word::AutoplayAllGames); }

std::optional<int> AutoplaySwitch::CurrentGame() const {
  long long number = 0;
  if (!ParseInteger(TrimLeftBlanks(TrimRightBlanks(engine_.table.Read(pos::GameNumber))), number)) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

void AutoplaySwitch::Set(bool checked) {
  checked_ = checked;
  Refresh();
}

void AutoplaySwitch::Toggle() {
  Set(!checked_);
  if (On() && engine_.table.stateFlags.IsSet(GameInProgress)) {
    while (FinishingSweep(engine_)) FillSpaces(engine_);
  }
  SaveForCurrentGame();
}

void AutoplaySwitch::SaveForCurrentGame() {
  if (Mode() != autoplay_mode::PerGame || !Enabled()) return;
  if (const std::optional<int> game = CurrentGame()) StoreGameAutoplay(profile_, *game, checked_);
}

void AutoplaySwitch::AtStartUp(std::optional<bool> allGamesSetting) {
  if (Mode() == autoplay_mode::AllGames && allGamesSetting) Set(*allGamesSetting);
  AtGameOpened();
}

void AutoplaySwitch::AtGameOpened() {
  Refresh();
  if (Mode() != autoplay_mode::PerGame || !Enabled()) return;
  if (const std::optional<int> game = CurrentGame()) Set(StoredGameAutoplay(profile_, *game));
}

void AutoplaySwitch::AtNewDeal() {
  if (Mode() == autoplay_mode::OnAtNewDeal && Enabled()) Set(true);
}

}  // namespace quillon
