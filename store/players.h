#pragma once
// The players: up to 20 names in section "Users" of Cfg.dat, one of them current, and the
// checks a name passes before it is kept or becomes part of a file name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/profile_file.h"

namespace quillon {

inline constexpr int MaxPlayers = 20;
inline constexpr std::size_t MaxPlayerNameLength = 30;

namespace player_text {
inline constexpr std::string_view EnterOneCharacter = "Please enter at least 1 character.";
inline constexpr std::string_view ForbiddenCharacters =
    "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |";
inline constexpr std::string_view NameExists = "This player name already exists.";
inline constexpr std::string_view CannotDeleteCurrent =
    "It is impossible to delete the selected player.";
inline constexpr std::string_view DeleteQuestion =
    "Are you sure you want to delete the selected player?\rNote: the statistics for this player "
    "will also be deleted.";
inline constexpr std::string_view Renamed = "Player renamed.";
inline constexpr std::string_view SelectAPlayer = "Select a player.";
inline constexpr std::string_view PleaseRename = "Please rename the Player name:  ";
inline constexpr std::string_view StartNewGameFor = "Start a new game for player";
inline constexpr std::string_view AddCaption = "Add a player";
inline constexpr std::string_view EditCaption = "Edit a player";
}  // namespace player_text

// The characters a name may not hold: the nine that no file name may hold, and control
// characters, which would break the line of Cfg.dat that stores the name.
bool HasForbiddenCharacter(std::string_view name);

enum class NameCheck { Accepted, Empty, ForbiddenCharacter, AlreadyExists };

// The checks of a name typed for a new player (`unchanged` empty) or a renamed one: empty,
// forbidden characters, a name already in `players` (compared after removing trailing blanks).
// A rename to the same name is accepted at once.
NameCheck CheckPlayerName(std::string_view typed, const std::vector<std::string>& players,
                          std::optional<std::string_view> renamedFrom = std::nullopt);
// The message a refusal shows; empty for Accepted.
std::string NameCheckMessage(NameCheck check);

// The first name of the list with a forbidden character, if any.
std::optional<std::string> FirstBadName(const std::vector<std::string>& players);

// The players of "User001" ... "User020" in key order, empty values left out.
std::vector<std::string> ReadPlayers(const ProfileFile& profile);
// Writes the first 20 names of `sorted` to "User001" ... and empties the unused keys.
bool WritePlayers(ProfileFile& profile, const std::vector<std::string>& sorted);

// A file of the data folder named prefix + player + suffix ("Stat_prg_" + name + ".dat"),
// or nothing when the name could make the path mean anything else: a forbidden character,
// an empty name, or a result that is not a plain file directly inside `folder`.
std::optional<std::filesystem::path> PlayerFilePath(const std::filesystem::path& folder,
                                                    std::string_view prefix,
                                                    std::string_view player,
                                                    std::string_view suffix);

}  // namespace quillon
