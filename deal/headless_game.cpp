#include "deal/headless_game.h"

#include <array>

#include "core/card_size.h"
#include "core/text.h"
#include "deal/deal_number.h"
#include "deal/new_deal.h"
#include "engine/autoplay.h"
#include "engine/card_steps.h"
#include "engine/scoring.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/layout.h"

namespace quillon {

namespace {
constexpr int TableWidth = 1024;
constexpr int TableHeight = 768;
constexpr char TableCardSize = 'B';
constexpr int GameNumberWidth = 4;

// The options a player finds when starting the program for the first time.
struct OptionDefault {
  Field field;
  const char* value;
};
constexpr std::array<OptionDefault, 8> PlayerDefaults = {{
    {pos::AutomaticFaceUp, "Y"},
    {pos::ScoringCode, StandardScoringSystem},
    {pos::CursorChoice, "10"},
    {pos::RightClickToFoundations, "Y"},
    {pos::RightClickToTableaus, "Y"},
    {pos::DoubleClickToFoundations, "Y"},
    {pos::DoubleClickToTableaus, "N"},
    {pos::ShowPartialHiddenCard, "Y"},
}};
}  // namespace

std::optional<std::string> LoadCatalogueGame(Table& table, const std::string& catalogue, int game) {
  if (auto error = ReadCatalogue(table, catalogue)) return *error;
  if (CatalogueIndex(table.mainGame, game) < 0) {
    return "game " + std::to_string(game) + " is not in the catalogue " + catalogue;
  }
  table.Write(pos::GameNumber, ZeroFilled(game, GameNumberWidth));
  table.Write(pos::GameName, GameName(table.mainGame, game));
  return LoadGameParameters(table, catalogue);
}

std::optional<std::string> HeadlessGame::Load(const std::string& catalogue, int game) {
  table = Table{};
  if (auto error = LoadCatalogueGame(table, catalogue, game)) return error;
  for (const OptionDefault& option : PlayerDefaults) table.Write(option.field, option.value);
  const CardSizeClass size = *FindCardSizeClass(TableCardSize);
  table.Write(pos::CardSizeClass, std::string(1, size.letter));
  WriteCardSteps(table, size.width, size.height);
  LayoutArea area;
  area.width = TableWidth;
  area.bottom = TableHeight;
  area.windowHeight = TableHeight;
  area.screenHeight = TableHeight;
  ComputeLayout(table, area, size);
  return std::nullopt;
}

void HeadlessGame::Deal(long long number) {
  table.Write(pos::DealNumber, ZeroFilled(number, DealNumberLength));
  PrepareNewDeal(engine, DealChoice::SameNumber);
  engine.history.Clear();
  UpdateScore(engine);
  DealShown(engine);
}

}  // namespace quillon
