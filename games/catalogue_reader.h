#pragma once
// Reading GAMES.DAT: the list of games offered, the parameters of the current game and single
// values for the choose-a-game dialog. Failures return the text to show the player.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"

namespace quillon {

// "Cannot find file:..." with the full path, shown when GAMES.DAT is missing.
std::string MissingCatalogueMessage(const std::filesystem::path& gamesDat);

// The file's lines without their line ends; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadGamesDatLines(const std::filesystem::path& gamesDat);

// Fills TMainGame::GameCatalogue with the offered games, then checks the configured game. A
// damaged file gives its message and changes nothing.
std::optional<std::string> ReadCatalogue(Table& table, const std::filesystem::path& gamesDat);

// A configured game number (0 or more) that is not in the catalogue becomes -1 and the
// configured game name is emptied.
void CheckConfiguredGame(Table& table);

// Loads the parameters of the game at position 62 (every other parameter becomes 0) and saves
// the backup. A damaged file (a section missing or twice, a parameter line missing, out of
// order or unreadable, a failed check) gives its message and changes nothing.
std::optional<std::string> LoadGameParameters(Table& table, const std::filesystem::path& gamesDat);

// Puts back the empty-column ranks and foundation base ranks as they were loaded.
void RestoreGameParamsBackup(Table& table);

// Parameter `parameter` of the game at `catalogueIndex`, taken from line parameter - 1 of the
// "[Sect2]" lines; nothing for a parameter below 1, a missing line or a value that is no number.
std::optional<int> ReadSingleParameter(const std::vector<std::string>& parameterLines,
                                       int catalogueIndex, int parameter);

// The game numbers of the "[SectS]" lines, in file order; lines that are no number are skipped.
std::vector<int> SelectedGameNumbers(const std::vector<std::string>& selectionLines);

}  // namespace quillon
