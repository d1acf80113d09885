#include "app/game_commands.h"

#include "core/parameter_positions.h"
#include "core/state_flags.h"

namespace quillon {

std::string CaptionText(const Table& table) {
  std::string caption(ProgramName);
  caption += ' ';
  caption += ProgramVersion;
  caption += "  [";
  caption += table.Read(pos::GameName);
  caption += ']';
  return caption;
}

bool ConfirmQuitGame(const Table& table, const AskOkCancel& ask,
                     std::optional<std::string> question) {
  if (table.stateFlags.IsSet(WinAnimationRunning)) return false;
  if (table.Read(pos::ConfirmQuitGame) == "N") return true;
  if (table.stateFlags.IsSet(GameInProgress) && !table.stateFlags.IsSet(EndCheckPending)) {
    return ask(question.value_or(std::string(QuitGameQuestion)));
  }
  return true;
}

}  // namespace quillon
