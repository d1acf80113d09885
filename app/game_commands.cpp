#include "app/game_commands.h"

#include <algorithm>
#include <cctype>

#include "core/parameter_positions.h"
#include "core/state_flags.h"
#include "deal/deal_number.h"

namespace quillon {

namespace {
constexpr std::string_view DealSection = "Deal_In_Progress";
constexpr std::string_view DealGameKey = "Game";
constexpr std::string_view DealNumberKey = "Deal_Number";

bool IsDealNumber(const std::string& text) {
  return text.size() == static_cast<std::size_t>(DealNumberLength) &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

std::string CaptionText(const Table& table) {
  std::string caption(ProgramName);
  caption += ' ';
  caption += ProgramVersion;
  caption += "  [";
  caption += table.Read(pos::GameName);
  caption += ']';
  return caption;
}

bool ConfirmQuitGame(const Table& table, const AskOkCancel& ask, std::optional<std::string> question) {
  if (table.stateFlags.IsSet(WinAnimationRunning)) return false;
  if (table.Read(pos::ConfirmQuitGame) == "N") return true;
  if (table.stateFlags.IsSet(GameInProgress) && !table.stateFlags.IsSet(EndCheckPending)) {
    return ask(question.value_or(std::string(QuitGameQuestion)));
  }
  return true;
}

bool SaveDealInProgress(ProfileFile& profile, const DealInProgress& deal) {
  return profile.WriteEntries({{std::string(DealSection), std::string(DealGameKey), std::to_string(deal.game)},
                               {std::string(DealSection), std::string(DealNumberKey), deal.dealNumber}});
}

std::optional<DealInProgress> LoadDealInProgress(const ProfileFile& profile) {
  DealInProgress deal;
  deal.game = profile.ReadInteger(DealSection, DealGameKey, -1);
  deal.dealNumber = profile.ReadString(DealSection, DealNumberKey, "");
  if (deal.game < 0 || !IsDealNumber(deal.dealNumber)) return std::nullopt;
  return deal;
}

}  // namespace quillon
