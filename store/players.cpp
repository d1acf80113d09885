#include "store/players.h"

#include <algorithm>

#include "core/text.h"
#include "store/settings_keys.h"

namespace quillon {

namespace {
std::string UserKey(int slot) { return "User" + ZeroFilled(slot, 3); }
}  // namespace

bool HasForbiddenCharacter(std::string_view name) {
  if (!IsValidFileName(name)) return true;
  // The statistics files keep a player's lines as "name=..." under "[section]" headers.
  if (name.find('=') != std::string_view::npos || name.starts_with('[')) return true;
  return std::any_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
}

NameCheck CheckPlayerName(std::string_view typed, const std::vector<std::string>& players,
                          std::optional<std::string_view> renamedFrom) {
  const std::string name = TrimRightBlanks(typed);
  if (name.empty()) return NameCheck::Empty;
  if (HasForbiddenCharacter(name)) return NameCheck::ForbiddenCharacter;
  if (renamedFrom && TrimRightBlanks(*renamedFrom) == name) return NameCheck::Accepted;
  const bool exists = std::any_of(players.begin(), players.end(),
                                  [&](const std::string& p) { return TrimRightBlanks(p) == name; });
  return exists ? NameCheck::AlreadyExists : NameCheck::Accepted;
}

std::string NameCheckMessage(NameCheck check) {
  switch (check) {
    case NameCheck::Accepted: return {};
    case NameCheck::Empty: return std::string(player_text::EnterOneCharacter);
    case NameCheck::ForbiddenCharacter: return std::string(player_text::ForbiddenCharacters);
    case NameCheck::AlreadyExists: return std::string(player_text::NameExists);
  }
  return {};
}

std::optional<std::string> FirstBadName(const std::vector<std::string>& players) {
  for (const std::string& p : players) {
    if (HasForbiddenCharacter(p)) return p;
  }
  return std::nullopt;
}

std::vector<std::string> ReadPlayers(const ProfileFile& profile) {
  std::vector<std::string> players;
  for (int slot = 1; slot <= MaxPlayers; ++slot) {
    std::string name = TrimRightBlanks(profile.ReadString(section::Users, UserKey(slot), ""));
    if (!name.empty()) players.push_back(std::move(name));
  }
  return players;
}

bool WritePlayers(ProfileFile& profile, const std::vector<std::string>& sorted) {
  std::vector<ProfileEntry> entries;
  for (int slot = 1; slot <= MaxPlayers; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    entries.push_back(
        {std::string(section::Users), UserKey(slot), i < sorted.size() ? sorted[i] : ""});
  }
  return profile.WriteEntries(entries);
}

std::optional<std::filesystem::path> PlayerFilePath(const std::filesystem::path& folder,
                                                    std::string_view prefix,
                                                    std::string_view player,
                                                    std::string_view suffix) {
  if (player.empty() || HasForbiddenCharacter(player)) return std::nullopt;
  const std::string fileName = std::string(prefix) + std::string(player) + std::string(suffix);
  if (fileName == "." || fileName == ".." || HasForbiddenCharacter(fileName)) return std::nullopt;
  const std::filesystem::path name(fileName);
  if (name.has_parent_path() || name.filename() != name) return std::nullopt;
  return folder / name;
}

}  // namespace quillon
