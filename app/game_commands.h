#pragma once
// The decisions behind the window's game commands that need no window: the caption, the
// question before a game in progress is abandoned.
#include <functional>
#include <optional>
#include <string>

#include "core/table.h"

namespace quillon {

inline constexpr std::string_view ProgramName = "Quillon 2004";
inline constexpr std::string_view ProgramVersion = "5.20";
inline constexpr std::string_view QuitGameQuestion = "Quit this game?";
inline constexpr std::string_view ExitQuestion = "Exit Quillon 2004?";

// "Quillon 2004 5.20  [" + the game's name (at most 50 characters) + "]".
std::string CaptionText(const Table& table);

// Asks `ask` (OK/Cancel, true for OK) when a game in progress would be abandoned and the
// player wants to be asked; false while the winning animation runs.
using AskOkCancel = std::function<bool(const std::string& question)>;
bool ConfirmQuitGame(const Table& table, const AskOkCancel& ask,
                     std::optional<std::string> question = std::nullopt);

}  // namespace quillon
