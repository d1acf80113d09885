/*
 * Decides from a game's parameters whether its columns, and separately its reserves, can trade
 * places without changing play. Each answer joins several tests that must all hold, so one rule
 * tied to a particular pile makes that whole group count as ordered. A group of fewer than two
 * piles never qualifies.
 */
#include "solver/pile_symmetry.h"

#include <algorithm>
#include <initializer_list>

#include "engine/codes/code_of.h"
#include "engine/codes/reserve_rule.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/space_rule.h"
#include "engine/codes/spreading.h"
#include "solver/game_piles.h"

namespace quillon {

namespace {
// The reserve code of a free cell: one card, when the cell is empty.
constexpr int FreeCellRule = 0;

// Also true for a count of 0 or 1, so the callers check for a second pile themselves.
bool SameForAll(const Table& table, int first, int count) {
  for (int i = 1; i < count; ++i) {
    if (table.Param(first + i) != table.Param(first)) return false;
  }
  return true;
}

bool PlainBuilding(int code) {
  using enum RuleCode;
  for (RuleCode plain : {InSuit, SameColour, AnySuit, AlternateColour, AnySuitAlias}) {
    if (code == static_cast<int>(plain)) return true;
  }
  return false;
}

bool SpacesFromOneSource(const Table& table) {
  using enum SpaceRule;
  const auto rule = CodeOf<SpaceRule>(table, gp::SpaceFilling);
  return rule == None || rule == FromFirstReserve || rule == WasteOrStock || rule == StockOrWaste;
}

// Names the excluded layouts, so an unlisted spreading passes; PlainBuilding and
// SpacesFromOneSource name the accepted codes and refuse an unlisted one.
bool FannedColumns(const Table& table) {
  using enum TableauSpreading;
  const auto spreading = CodeOf<TableauSpreading>(table, gp::TableauSpreading);
  return spreading != GridWithGaps && spreading != Grid && spreading != FixedPlaces &&
         spreading != RowLastOnTop;
}

bool ColumnsInterchangeable(const Table& table) {
  const int columns = GamePileCount(table, PileGroup::Tableau);
  const int reserves = GamePileCount(table, PileGroup::Reserve);
  for (int first : {gp::TableauBaseRank, gp::TableauDirection, gp::TableauRule, gp::TableauWrapMode,
                    gp::TableauStockDeal}) {
    if (!SameForAll(table, first, columns)) return false;
  }
  for (int i = 0; i < reserves; ++i) {
    if (CodeOf<ReserveRule>(table, gp::ReserveRule + i) == ReserveRule::OpenEnd) return false;
  }
  // The first column's stock deal and building rule stand for all, because the loop above found
  // them equal.
  return columns > 1 && table.Param(gp::TableauStockDeal) == 0 &&
         table.Param(gp::NoRefillColumns) == 0 && PlainBuilding(table.Param(gp::TableauRule)) &&
         SpacesFromOneSource(table) && FannedColumns(table);
}

bool ReservesInterchangeable(const Table& table) {
  const int reserves = GamePileCount(table, PileGroup::Reserve);
  // The stock deal need only be equal among the reserves, while for columns it must also be 0.
  return reserves > 1 && SameForAll(table, gp::ReserveRule, reserves) &&
         SameForAll(table, gp::ReserveStockDeal, reserves) &&
         table.Param(gp::ReserveRule) == FreeCellRule && table.Param(gp::NoRefillReserves) == 0;
}
}  // namespace

PileSymmetry SymmetryOf(const Table& table) {
  return {ColumnsInterchangeable(table), ReservesInterchangeable(table)};
}

}  // namespace quillon
