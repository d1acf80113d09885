#pragma once
// A game's preview from its real table: the game laid out in the preview box at the smallest
// cards, dealt for a fixed deal number, and every card and empty place turned into the preview
// picture that shows it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/table.h"
#include "games/game_preview.h"

namespace quillon {

// The deal every preview shows.
inline constexpr std::string_view PreviewDealNumber = "0000000000001";

// Loads game `gameNumber` of the catalogue into `table` (its catalogue already read), lays it
// out in the preview box and deals the preview deal. The text of a failure.
std::optional<std::string> LayOutPreviewTable(Table& table, const std::filesystem::path& gamesDat,
                                              int gameNumber);

// The pictures of the table as it lies, bottom card first, at their places in the box.
std::vector<PreviewPiece> PreviewPiecesOf(const Table& table);

// solp.dat for every game of the catalogue: line n is the preview of game number n.
std::optional<std::string> WritePreviewFile(const std::filesystem::path& gamesDat,
                                            std::string& content);

}  // namespace quillon
