#include "render/empty_marker.h"

#include "engine/codes/redeal_kind.h"
#include "engine/special_kinds.h"

#include "core/pile_string.h"

namespace quillon {

namespace {

using Source = MarkerChoice::Source;

MarkerChoice Keyword(std::string name) { return {Source::Keyword, std::move(name)}; }

// Games whose stock is a dealing stack of their own show the special stock picture.
// A redeal is left while the pass counter is below the game's number of passes (-1: unlimited).
bool PassLeft(const Table& table) {
  const int passes = table.Param(gp::StockPasses);
  return passes == -1 || table.mainGame.Word(word::CurrentPass) < passes;
}

// The marker a base rank asks for; empty when the rank names none of them.
std::string MarkerForBaseRank(int rank) {
  switch (rank) {
    case 1:
    case 58:
    case 81:
    case 85: return "foundationa";
    case 2:
    case 90: return "foundation2";
    case 13:
    case 64:
    case 84: return "foundation13";
    default: break;
  }
  if (rank >= 3 && rank <= 12) return "foundation" + std::to_string(rank);
  return {};
}

MarkerChoice StockMarker(const Table& table, char sizeLetter) {
  if (HasOwnStockMarker(SpecialKindOf(table))) {
    return {Source::Resource, std::string("W") + sizeLetter + "021"};
  }
  const bool ownRedeal = HasOwnRedeal(table.Param(gp::RedealKind));
  if (ownRedeal && PassLeft(table)) return Keyword("stockup");
  if (table.piles.StockList[WasteIndex].size() < 4) return Keyword("stockstop");
  return Keyword(PassLeft(table) || table.Param(gp::StockPasses) < 0 ? "stockup" : "stockstop");
}

MarkerChoice WasteMarker(const Table& table) {
  const int spot = table.Param(gp::StockDrawing);
  if (spot == 1) return Keyword("stockvisible");
  if (table.Param(gp::StockPasses) == 0) return Keyword("stockstop");
  if (!HasOwnRedeal(table.Param(gp::RedealKind)) || spot != 0) return {};
  return Keyword(PassLeft(table) ? "stockup" : "stockstop");
}

MarkerChoice FoundationMarker(const Table& table, int index) {
  if (table.Param(gp::FoundationRule + index) == 10) return Keyword("foundation12");
  const int rank = table.Param(gp::FoundationBaseRank + index);
  if (rank == 94) return {Source::Background, {}};
  const std::string name = MarkerForBaseRank(rank);
  return Keyword(name.empty() ? "foundation" : name);
}

MarkerChoice ReserveMarker(const Table& table, int index) {
  const int type = table.Param(gp::ReserveRule + index);
  const int first = table.Param(gp::ReserveRule);
  if (type == 4) return Keyword("position");
  if (first == 9) return {Source::EmptyJqk, {}};
  if (first == 8) return Keyword("foundation13");
  switch (type) {
    case 88: return Keyword("foundation11");
    case 89:
    case 119: return Keyword("foundation12");
    case 90: return Keyword("foundation13");
    case 107: return Keyword("foundationa");
    default: return Keyword("emptyposition");
  }
}

MarkerChoice TableauMarker(const Table& table, int index) {
  const int rank = table.Param(gp::TableauBaseRank + index);
  const std::string name = MarkerForBaseRank(rank);
  if (!name.empty()) return Keyword(name);
  return Keyword(rank != 0 ? "firsttableauall" : "position");
}

}  // namespace

MarkerPileKind MarkerKindOf(PileRef pile) {
  switch (pile.group) {
    case PileGroup::Stock:
      if (pile.index == StockIndex) return MarkerPileKind::Stock;
      return pile.index == WasteIndex ? MarkerPileKind::Waste : MarkerPileKind::SecondWaste;
    case PileGroup::Foundation: return MarkerPileKind::Foundation;
    case PileGroup::Reserve: return MarkerPileKind::Reserve;
    case PileGroup::Tableau: return MarkerPileKind::Tableau;
  }
  return MarkerPileKind::EmptyPlace;
}

MarkerChoice ChooseEmptyMarker(const Table& table, MarkerPileKind kind, int index,
                               char sizeLetter) {
  switch (kind) {
    case MarkerPileKind::Stock: return StockMarker(table, sizeLetter);
    case MarkerPileKind::Waste: return WasteMarker(table);
    case MarkerPileKind::Foundation: return FoundationMarker(table, index);
    case MarkerPileKind::Reserve: return ReserveMarker(table, index);
    case MarkerPileKind::Tableau: return TableauMarker(table, index);
    case MarkerPileKind::SecondWaste: return Keyword("stockvisible");
    case MarkerPileKind::EmptyPlace: return {};
  }
  return {};
}

}  // namespace quillon
