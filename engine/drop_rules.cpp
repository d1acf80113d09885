// Whether the carried card or run may be dropped on a foundation, a column or a reserve.
#include <algorithm>
#include <vector>

#include "engine/building_rules.h"

#include "engine/card_location.h"
#include "engine/carried_cards.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/column_capacity.h"
#include "engine/codes/reserve_rule.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/run_carrying.h"
#include "engine/codes/run_order.h"
#include "engine/ranks.h"
#include "engine/special_kinds.h"

namespace quillon {

namespace {
constexpr int ThirdPass = 3;
constexpr int WholeDeckCards = 52;
constexpr int ReserveOneKingLimit = 3;
constexpr int ReserveOneSingleLimit = 5;
constexpr int ColumnsPerRow = 10;
constexpr int OpenEndHalf = 5;
constexpr int OpenEndReserves = 10;

// An empty pile gives -1, which cannot be confused with a carry's topCard of 0.
CardCode TopOrEmpty(const PileString& pile) { return pile.empty() ? -1 : TopCode(pile); }

// Keeps a count read from the parameters within the fixed pile lists; a negative count becomes 0.
int Clamp(int value, int limit) { return std::clamp(value, 0, limit); }
}  // namespace

int BuildingRules::EmptyColumns() const {
  const Table& table = engine_.table;
  int n = 0;
  for (int i = 0; i < Clamp(table.Param(gp::TableauColumns), MaxTableauColumns); ++i) {
    if (table.piles.TableauList[i].empty()) ++n;
  }
  return n;
}

int BuildingRules::EmptyReserves() const {
  const Table& table = engine_.table;
  int n = 0;
  for (int i = 0; i < Clamp(table.Param(gp::Reserves), MaxReserves); ++i) {
    if (table.piles.ReserveList[i].empty()) ++n;
  }
  return n;
}

// The index is checked before the pile's own test, which reads the lists and parameters at that
// index without checking again.
bool BuildingRules::CanDropOnPile(CardCode card, PileRef pile) const {
  if (pile.index < 0) return false;
  switch (pile.group) {
    case PileGroup::Foundation:
      return pile.index < FoundationCount() && CanDropOnFoundation(pile.index, card);
    case PileGroup::Tableau:
      return pile.index < Clamp(engine_.table.Param(gp::TableauColumns), MaxTableauColumns) &&
             CanDropOnTableau(pile.index, card);
    case PileGroup::Reserve:
      return pile.index < Clamp(engine_.table.Param(gp::Reserves), MaxReserves) &&
             CanDropOnReserve(pile.index, card);
    case PileGroup::Stock: return false;
  }
  return false;
}

bool BuildingRules::CanDropOnFoundation(int i, CardCode card) const {
  // Foundations take one card at a time, so a carried run is refused before any rule is read.
  if (!engine_.carry.single) return false;
  const Table& table = engine_.table;
  const PileString& pile = table.piles.FoundationList[i];
  const RuleCode ruleCode = CodeOf<RuleCode>(table, gp::FoundationRule + i);
  if (ruleCode == RuleCode::QueenOnEmpty) {
    return pile.empty() && CardRank(card) == Queen;
  }
  // This code decides alone, without the capacity or CanPlaceCard. A 9 is taken when some column
  // top of its suit is a Jack, or an Ace, which counts as high here; if the only top in suit is a
  // 5, it is refused.
  if (ruleCode == RuleCode::NoAceBelowTableauTop) {
    if (CardRank(card) == Ace) return false;
    const int columns = Clamp(table.Param(gp::TableauColumns), MaxTableauColumns);
    for (int c = 0; c < columns; ++c) {
      const CardCode top = TopCode(table.piles.TableauList[c]);
      if (IsNoCard(top) || CardSuit(top) != CardSuit(card)) continue;
      if (CardRank(top) == Ace || CardRank(top) > CardRank(card)) return true;
    }
    return false;
  }
  // WholeDeck swaps the game's capacity for its own limit of 52 cards, while Uncapped has no limit
  // at this point.
  const bool uncapped = ruleCode == RuleCode::WholeDeck || ruleCode == RuleCode::Uncapped;
  if (!uncapped && CardCount(pile) >= table.Param(gp::FoundationCapacity)) return false;
  if (ruleCode == RuleCode::WholeDeck && CardCount(pile) >= WholeDeckCards) return false;
  const int base = table.Param(gp::FoundationBaseRank + i);
  return CanPlaceCard(FoundationQuery(i, card, base, true));
}

bool BuildingRules::CanDropOnTableau(int i, CardCode card) const {
  const Table& table = engine_.table;
  const PileString& pile = table.piles.TableauList[i];
  const CardCode top = TopOrEmpty(pile);
  // A face-down top blocks the column except in the special kinds that build on such tops; an
  // empty column has no top to test.
  if (!pile.empty() && !table.cardTable.IsFaceUp(top) &&
      !BuildsOnFaceDownTops(SpecialKindOf(table))) {
    return false;
  }
  const int capacity = table.Param(gp::ColumnCapacity);
  if (capacity != NoCapacity && CardCount(pile) >= capacity) return false;
  PlacementQuery query;
  query.destTop = top;
  query.card = card;
  query.base = table.Param(gp::TableauBaseRank + i);
  query.firstBase = table.Param(gp::FoundationBaseRank);
  query.direction = table.Param(gp::TableauDirection + i);
  query.ruleCode = table.Param(gp::TableauRule + i);
  query.wrapFlag = table.Param(gp::TableauWrapMode + i) > 0;
  query.pileIndex = i;
  query.byPlayer = true;
  if (!CanPlaceCard(query)) return false;
  const bool run = !engine_.carry.single;
  const bool singleOnCards = static_cast<RuleCode>(query.ruleCode) == RuleCode::SingleOnCards;
  // The code restricts building on cards only, so a run may still go to an empty column.
  if (singleOnCards && !pile.empty() && run) return false;
  // CanPlaceCard has judged only the base card against the column; the order within the run is a
  // separate test, and a single card skips it.
  if (run && CodeOf<RunOrder>(table, gp::RunOrder) != RunOrder::None && !CheckRunOrder(card, i)) {
    return false;
  }
  const bool supermove =
      CodeOf<RunCarrying>(table, gp::RunCarrying) == RunCarrying::FreeCellsAndSpaces;
  // An empty destination cannot also serve as a free space, so the limit is lower there and has to
  // be tested for this drop.
  if (run && supermove && pile.empty() && !MaxRunLength(card, true)) {
    return false;
  }
  // A run never goes back onto the column it came from.
  const CardCode carriedTop = engine_.carry.topCard;
  // The carried cards stay in their column's list until the move, so a matching top marks the
  // source column. The test for top > 0 keeps an empty column (-1) and the engine's own moves
  // (topCard 0) from counting as a match.
  return !(top > 0 && top == carriedTop);
}

bool BuildingRules::CanDropOnReserve(int r, CardCode card) const {
  const Table& table = engine_.table;
  const PileString& pile = table.piles.ReserveList[r];
  const bool single = engine_.carry.single;
  const bool empty = pile.empty();
  const int rank = CardRank(card);
  // Two of the rules below depend on how full the first reserve is, whichever reserve is the
  // target. With two cards there a King is still taken under KingsWhileFirstShort; with three it
  // is not.
  const int firstReserveCards = CardCount(table.piles.ReserveList[0]);
  switch (static_cast<ReserveRule>(table.Param(gp::ReserveRule + r))) {
    case ReserveRule::Nothing: return false;
    case ReserveRule::KingsWhileFirstShort:
      return single && rank == quillon::King && firstReserveCards < ReserveOneKingLimit;
    case ReserveRule::Anything: return true;
    case ReserveRule::SingleWhileFirstShort:
      return single && firstReserveCards < ReserveOneSingleLimit;
    case ReserveRule::FromWaste: return LiesOn(LocateCard(table, card), TheWaste);
    case ReserveRule::Jack: return empty && single && rank == quillon::Jack;
    case ReserveRule::Queen: return empty && single && rank == quillon::Queen;
    case ReserveRule::King: return empty && single && rank == quillon::King;
    case ReserveRule::OpenEnd: return empty && IsOpenEndCard(card);
    // Aces go on an empty reserve or on a top card of the other colour.
    case ReserveRule::Aces:
      if (rank != Ace) return false;
      return empty || IsRedCard(card) != IsRedCard(TopCode(pile));
    case ReserveRule::QueenOfFoundationSuit: {
      // Reserve r is paired with the foundation of the same index, so reserves beyond the last
      // foundation are refused before that list is read.
      if (!empty || rank != quillon::Queen || r >= MaxFoundations) return false;
      const PileString& foundation = table.piles.FoundationList[r];
      return !foundation.empty() && CardSuit(CardAt(foundation, 0)) == CardSuit(card);
    }
    case ReserveRule::UpInSuit: {
      if (empty) return true;
      const CardCode top = TopCode(pile);
      // The ranks do not wrap here: a 6 takes the 7 of its suit, and a King takes nothing.
      return CardSuit(top) == CardSuit(card) && rank == CardRank(top) + 1;
    }
    case ReserveRule::FaceCard: return empty && single && IsFaceCard(card);
    case ReserveRule::NotFromTableau: {
      if (!empty || !single) return false;
      PlacementQuery query{-1,   card, -1, -1,  -1, CodeValue(BaseCode::AceOfGroup),
                           true, true, r,  true};
      return CanPlaceCard(query);
    }
    default: return empty && single;
  }
}

// A card is at the open end when no filled pile lies between it and the outer edge of its half of
// the row. Cards that lie in neither a column nor a reserve pass.
bool BuildingRules::IsOpenEndCard(CardCode card) const {
  const Table& table = engine_.table;
  const std::optional<PileRef> at = LocateCard(table, card);
  // Both bounds are included, and a range that ends before it starts counts as empty, so the
  // outermost pile of a row is open by itself.
  auto allEmpty = [](const PileList& list, int from, int to) {
    for (int k = std::max(from, 0); k <= to && k < static_cast<int>(list.size()); ++k) {
      if (!list[k].empty()) return false;
    }
    return true;
  };
  if (LiesIn(at, PileGroup::Tableau)) {
    const int j = at->index;
    // Columns stand in rows of ten. Column 13 belongs to the row from 10 and to its left half, so
    // columns 10 to 12 must be empty; for column 17, columns 18 and 19 must be.
    const int row = j / ColumnsPerRow * ColumnsPerRow;
    if (j % ColumnsPerRow < OpenEndHalf) return allEmpty(table.piles.TableauList, row, j - 1);
    return allEmpty(table.piles.TableauList, j + 1, row + ColumnsPerRow - 1);
  }
  if (LiesIn(at, PileGroup::Reserve)) {
    const int r = at->index;
    if (r < OpenEndHalf) return allEmpty(table.piles.ReserveList, 0, r - 1);
    return allEmpty(table.piles.ReserveList, r + 1, OpenEndReserves - 1);
  }
  return true;
}

// Tests each card of the run as if it were placed on the card below it, using the destination
// column's base, direction and wrap settings. The base card is not tested against the column,
// which CanDropOnTableau does beforehand.
bool BuildingRules::CheckRunOrder(CardCode card, int column) const {
  const Table& table = engine_.table;
  const std::vector<CardCode> run = LiftedRun(table, card);
  int ruleCode = 0;
  switch (static_cast<RunOrder>(table.Param(gp::RunOrder))) {
    case RunOrder::None: return true;
    case RunOrder::ByColumnRule: ruleCode = table.Param(gp::TableauRule + column); break;
    // The fixed orders replace only the suit relation; direction and wrapping still come from the
    // column.
    case RunOrder::InSuit: ruleCode = CodeValue(RuleCode::InSuit); break;
    case RunOrder::SameColour: ruleCode = CodeValue(RuleCode::SameColour); break;
    case RunOrder::SingleOrThirdPass:
      // Decided without looking at the cards: a longer run passes only in the third pass, whatever
      // its order.
      return run.size() <= 1 || table.mainGame.Word(word::CurrentPass) == ThirdPass;
    default: return true;
  }
  // Starts at the second card, so a run of one card, or none, passes.
  for (std::size_t k = 1; k < run.size(); ++k) {
    PlacementQuery query;
    query.destTop = run[k - 1];
    query.card = run[k];
    query.base = table.Param(gp::TableauBaseRank + column);
    query.firstBase = table.Param(gp::FoundationBaseRank);
    query.direction = table.Param(gp::TableauDirection + column);
    query.ruleCode = ruleCode;
    query.wrapFlag = table.Param(gp::TableauWrapMode + column) > 0;
    query.pileIndex = column;
    query.byPlayer = false;
    if (!CanPlaceCard(query)) return false;
  }
  return true;
}

// Answers whether the run from the card is short enough, not how long a run may be. The limit is
// worked out afresh from the piles empty at the moment of the call.
bool BuildingRules::MaxRunLength(CardCode card, bool toEmptyColumn) const {
  const Table& table = engine_.table;
  // A card in neither a column nor a reserve has an empty run and counts as one card.
  const int length = std::max<int>(1, static_cast<int>(LiftedRun(table, card).size()));
  const int rule = table.Param(gp::RunCarrying);
  const int e = EmptyColumns();
  const int f = EmptyReserves();
  int limit = 0;
  switch (static_cast<RunCarrying>(rule)) {
    case RunCarrying::NoLimit:
    case RunCarrying::KingOrSingle:
    case RunCarrying::SingleOrWholeColumn:
    case RunCarrying::Grid:
    case RunCarrying::FirstOrLastOrGaps:
    case RunCarrying::SingleOrDraw: return true;
    case RunCarrying::FreeCellsAndSpaces:
      if (e == 0) {
        // With two empty reserves and no empty column, three cards may go. With two empty columns
        // as well, the limit is five onto cards but four into an empty column, since that column
        // is then used up as the target.
        limit = f + 1;
      } else {
        limit = toEmptyColumn ? f + e : f + e + 1;
      }
      break;
    // Makes no difference between destinations: with two empty reserves, both no empty column and
    // one empty column give three.
    case RunCarrying::FreeCellsAndSpacesB: limit = e == 0 ? f + 1 : f + e; break;
    // A rule of 0 gives the limit 0, which even a single card exceeds, so nothing lifts. A rule of
    // 4 allows four cards; a negative value not named above allows one card per empty column, and
    // at least one.
    default: limit = rule >= 0 ? rule : std::max(e, 1);
  }
  return length <= limit;
}

}  // namespace quillon
