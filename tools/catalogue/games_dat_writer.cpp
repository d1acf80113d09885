#include "tools/catalogue/games_dat_writer.h"

#include "core/game_params.h"
#include "core/text.h"
#include "games/games_dat_format.h"
#include "games/line_scramble.h"

namespace quillon::catalogue {

namespace {

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += gamesdat::LineEnd;
}

// The filler of a parameter line names the parameter, for whoever reads the file by eye.
std::string ParameterFiller(int parameter) {
  for (const ParameterName& named : ParameterNames()) {
    if (parameter >= named.first && parameter < named.first + named.count) {
      return PadRight(named.name, gamesdat::ParameterFillerWidth);
    }
  }
  return PadRight("", gamesdat::ParameterFillerWidth);
}

std::string ParameterLine(int parameter, const std::vector<const GameDefinition*>& columns) {
  std::string line = PadRight(std::to_string(parameter), gamesdat::ParameterNumber.width) +
                     ParameterFiller(parameter);
  for (const GameDefinition* game : columns) {
    line += LineScramble(PadRight(std::to_string(game->Param(parameter)), gamesdat::ValueWidth));
    line += ' ';
  }
  return line;
}

}  // namespace

std::string CatalogueLineOf(const GameDefinition& game) {
  std::string line = ZeroFilled(game.type.value, gamesdat::TypeCode.width) + " " +
                     ZeroFilled(game.number.value, gamesdat::GameNumber.width);
  line += game.available.value ? gamesdat::Offered : gamesdat::NotOffered;
  line += game.wideScreen.value ? gamesdat::NeedsWideScreen : '0';
  line += game.newMark.value;
  return line + PadRight(game.name.value, gamesdat::Name.width);
}

std::string WriteGamesDat(const std::vector<GameDefinition>& games) {
  std::string out;
  std::vector<const GameDefinition*> columns;
  AddLine(out, gamesdat::CatalogueSection);
  for (const GameDefinition& game : games) {
    AddLine(out, LineScramble(CatalogueLineOf(game)));
    if (game.available.value) columns.push_back(&game);
  }
  AddLine(out, gamesdat::ParameterSection);
  for (int parameter = gamesdat::FirstParameter; parameter <= gamesdat::LastParameter;
       ++parameter) {
    AddLine(out, ParameterLine(parameter, columns));
  }
  AddLine(out, gamesdat::SelectionSection);
  for (const GameDefinition* game : columns)
    AddLine(out, LineScramble(std::to_string(game->number.value)));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find(gamesdat::LineEnd, at);
    lines.push_back(out.substr(at, end - at));
    at = end + gamesdat::LineEnd.size();
  }
  AddLine(out, gamesdat::CheckSection);
  AddLine(out, gamesdat::CheckLine(lines));
  return out;
}

}  // namespace quillon::catalogue
