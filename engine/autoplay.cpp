#include "engine/autoplay.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/pile_operations.h"
#include "engine/card_location.h"
#include "engine/codes/autoplay_foundations.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/face_up_tops.h"
#include "engine/codes/space_rule.h"
#include "engine/codes/waste.h"
#include "engine/drop_card.h"
#include "engine/game_end.h"
#include "engine/moves.h"
#include "engine/pile_geometry.h"
#include "engine/pile_places.h"
#include "engine/ranks.h"

namespace quillon {
namespace {

enum class Source { None, FirstReserve, Waste, Stock, WasteThenStock, StockThenWaste };

struct ColumnFill {
  Source source = Source::None;
  int cards = 1;
};

constexpr int SingleCard = 1;
constexpr int ThreeCards = 3;
constexpr int FourCards = 4;
constexpr int HiddenCardsOfFour = 3;  // rule 18 puts three cards face down under the fourth
constexpr int FullFoundation = 13;    // rule 21 refills beside foundations not yet complete
constexpr int SlotsChecked = 10;      // rule 16 looks at the first ten places of a column
constexpr int OneSpaceColumn = 5;     // rule 17: the sixth column is the one space kept
constexpr int PartnerOffset = 8;      // rule 14: columns pair with the column eight away
constexpr int PartnerFirst = 8;       // rule 14: the partner columns are 8..15
constexpr int PartnerLast = 15;
constexpr int PartnerGroupEnd = 24;  // rule 14 refills columns 0..7 and 16..23
constexpr std::array CornerColumns{0, 6, 7, 13, 14, 20, 21, 27};
constexpr int LaterColumnsFrom = 10;
constexpr int LastRowsFrom = 24, LastRowsTo = 31;
constexpr int MiddleAFrom = 14, MiddleATo = 25;
constexpr int MiddleBFrom = 16, MiddleBTo = 24;

int Count(const Table& table, int number, int limit) {
  return std::clamp(table.Param(number), 0, limit);
}
int Columns(const Table& table) { return Count(table, gp::TableauColumns, MaxTableauColumns); }
int Reserves(const Table& table) { return Count(table, gp::Reserves, MaxReserves); }
int Foundations(const Table& table) { return Count(table, gp::Foundations, MaxFoundations); }

bool IsEmptyPile(const Table& table, PileRef pile) { return table.piles.Pile(pile).empty(); }
const PileString& StockPile(const Table& table) { return table.piles.StockList[StockIndex]; }
const PileString& WastePile(const Table& table) { return table.piles.StockList[WasteIndex]; }

// Piles with an index below parameter 27 x parameter 28 keep their spaces in the rules that
// honour it.
bool IsRefilled(const Table& table, int index) {
  return index >= table.Param(gp::NoRefillColumns) * table.Param(gp::NoRefillReserves);
}

bool InRange(int i, int from, int to) { return i >= from && i <= to; }

// The place of card `index` of a pile, for the flight of a card the engine moves itself.
PilePoint PlaceOf(const Table& table, PileRef pile, int index) {
  const CardSizeClass size = CurrentCardSize(table);
  return CardPosition(table, pile, index, size.width, size.height);
}

// Cards the engine moves itself are single cards, whatever the player carried last.
class SingleCardMoves {
 public:
  explicit SingleCardMoves(Engine& engine) : engine_(engine), saved_(engine.carry.single) {
    engine_.carry.single = true;
  }
  ~SingleCardMoves() { engine_.carry.single = saved_; }
  SingleCardMoves(const SingleCardMoves&) = delete;
  SingleCardMoves& operator=(const SingleCardMoves&) = delete;

 private:
  Engine& engine_;
  bool saved_;
};

// ---- The finishing sweep ----

bool AutoplayIsOn(const Engine& engine) {
  const Table& table = engine.table;
  return table.mainGame.Word(word::DealDrawn) != 0 && engine.autoplayActive &&
         table.stateFlags.IsSet(GameInProgress);
}

// Foundations that take the rank of the first card played (or of a reserve) are not started
// by autoplay: the player chooses that first card.
bool FoundationOffersOpen(const Table& table) {
  const int n = Foundations(table);
  for (int i = 0; i < n; ++i) {
    const BaseCode base = CodeOf<BaseCode>(table, gp::FoundationBaseRank + i);
    const bool choosesRank =
        base == BaseCode::RankOfStartedFoundations || base == BaseCode::RankOfStartedOrReserve;
    if (!choosesRank || !table.piles.FoundationList[i].empty()) return true;
  }
  return false;
}

class Sweep {
 public:
  explicit Sweep(Engine& engine) : engine_(engine), table_(engine.table) {}

  bool Pass() {
    bool moved = Reserves();
    moved = Waste() || moved;
    moved = Columns() || moved;
    return moved;
  }
  bool Stopped() const { return table_.stateFlags.IsSet(StopAutoplay); }

 private:
  bool Reserves() {
    bool movedAny = false;
    for (bool moved = true; moved && !Stopped();) {
      moved = false;
      for (int i = 0; i < quillon::Reserves(table_) && !Stopped(); ++i) {
        moved = TryTopOf({PileGroup::Reserve, i}) || moved;
      }
      movedAny = movedAny || moved;
    }
    return movedAny;
  }

  bool Waste() {
    if (table_.Param(gp::WasteNoAutoplay) != 0 ||
        CodeOf<WasteTarget>(table_, gp::WasteAutoplayB) == WasteTarget::Absent || Stopped()) {
      return false;
    }
    return TryTopOf({PileGroup::Stock, WasteIndex});
  }

  bool Columns() {
    const bool oneMoveOnly = quillon::Reserves(table_) > 0;
    bool moved = false;
    for (int i = 0; i < quillon::Columns(table_) && !Stopped(); ++i) {
      const PileRef column{PileGroup::Tableau, i};
      TurnUpTop(column);
      if (!TryTopOf(column)) continue;
      moved = true;
      if (oneMoveOnly) break;
    }
    return moved;
  }

  void TurnUpTop(PileRef column) {
    const CardCode top = TopCode(table_.piles.Pile(column));
    if (top == EmptySlot || table_.cardTable.IsFaceUp(top)) return;
    if (CodeOf<FaceUpTops>(table_, gp::AutoFaceUp) != FaceUpTops::Automatically ||
        table_.Read(pos::AutomaticFaceUp) == "N") {
      return;
    }
    // Turning up is part of the sweep, not a step the player could undo alone.
    const AmendLastStep partOfTheSweep(engine_.history);
    Moves(engine_).FaceUpCard(top);
  }

  bool TryTopOf(PileRef pile) {
    const CardCode top = TopCode(table_.piles.Pile(pile));
    if (top == EmptySlot || !table_.cardTable.IsFaceUp(top)) return false;
    return OfferToFoundations(top, pile);
  }

  bool OfferToFoundations(CardCode card, PileRef from) {
    const auto allowed = CodeOf<AutoplayFoundations>(table_, gp::AutoplayFoundations);
    if (allowed != AutoplayFoundations::All && allowed != AutoplayFoundations::Started)
      return false;
    if (!FoundationOffersOpen(table_)) return false;
    const int fromIndex = CardCount(table_.piles.Pile(from)) - 1;
    for (int i = 0; i < quillon::Foundations(table_); ++i) {
      const PileRef foundation{PileGroup::Foundation, i};
      if (!IsPileShown(table_, foundation)) continue;
      if (allowed == AutoplayFoundations::Started && IsEmptyPile(table_, foundation)) continue;
      const PilePoint start = PlaceOf(table_, from, fromIndex);
      const PilePoint end = PlaceOf(table_, foundation, CardCount(table_.piles.Pile(foundation)));
      const SingleCardMoves single(engine_);
      if (!DropResolver(engine_).DropOnPile(card, foundation, true)) continue;
      engine_.view.AnimateCardMove(card, start.x, start.y, end.x, end.y);
      return true;
    }
    return false;
  }

  Engine& engine_;
  Table& table_;
};

// ---- Filling spaces ----

class SpaceFiller {
 public:
  explicit SpaceFiller(Engine& engine) : engine_(engine), table_(engine.table) {}

  bool Fill(SpaceRule rule) {
    switch (rule) {
      case SpaceRule::ReservesFromStock: return FillReserves(Source::Stock, false);
      case SpaceRule::SlotsFromStock: return FillSlots();
      case SpaceRule::StockLeavingOneSpace: return FillLeavingOneSpace();
      case SpaceRule::FromPartnerColumn: return FillFromPartners();
      default: break;
    }
    bool moved = FillColumns(rule);
    if (rule == SpaceRule::WasteOrStockWithReserves) {
      moved = FillReserves(Source::WasteThenStock, true) || moved;
    }
    return moved;
  }

 private:
  ColumnFill FillFor(SpaceRule rule, int column) const {
    switch (rule) {
      case SpaceRule::FromFirstReserve: return {Source::FirstReserve, SingleCard};
      case SpaceRule::WasteOrStock:
      case SpaceRule::WasteOrStockUntilSpecialDrop:
      case SpaceRule::WasteOrStockWithReserves:
      case SpaceRule::WasteOrStockAfterReserves:
        if (!IsRefilled(table_, column)) return {};
        return {Source::WasteThenStock, SingleCard};
      case SpaceRule::StockOrWaste: return {Source::StockThenWaste, SingleCard};
      case SpaceRule::ThreeFromWaste: return {Source::Waste, ThreeCards};
      case SpaceRule::WasteToCornerColumns:
        if (std::find(CornerColumns.begin(), CornerColumns.end(), column) == CornerColumns.end()) {
          return {};
        }
        return {Source::Waste, SingleCard};
      case SpaceRule::StockToLaterColumns:
        if (column < LaterColumnsFrom) return {};
        return {Source::Stock, SingleCard};
      case SpaceRule::FourFromStock: return {Source::Stock, FourCards};
      case SpaceRule::WasteOrStockLastRows:
        if (!InRange(column, LastRowsFrom, LastRowsTo)) return {};
        return {Source::WasteThenStock, SingleCard};
      case SpaceRule::FourFromWasteOrStock:
      case SpaceRule::FourHiddenLastShown: return {Source::WasteThenStock, FourCards};
      case SpaceRule::WasteOrStockMiddleA:
        if (!InRange(column, MiddleAFrom, MiddleATo)) return {};
        return {Source::WasteThenStock, SingleCard};
      case SpaceRule::WasteOrStockMiddleB:
        if (!InRange(column, MiddleBFrom, MiddleBTo)) return {};
        return {Source::WasteThenStock, SingleCard};
      case SpaceRule::WasteOrStockBesideFoundation:
        if (column >= MaxFoundations ||
            CardCount(table_.piles.FoundationList[column]) >= FullFoundation) {
          return {};
        }
        return {Source::WasteThenStock, SingleCard};
      default: return {};
    }
  }

  CardCode NextCard(Source source) const {
    const CardCode waste = TopCode(WastePile(table_));
    const CardCode stock = TopCode(StockPile(table_));
    switch (source) {
      case Source::FirstReserve: return TopCode(table_.piles.ReserveList[0]);
      case Source::Waste: return waste;
      case Source::Stock: return stock;
      case Source::WasteThenStock: return waste != EmptySlot ? waste : stock;
      case Source::StockThenWaste: return stock != EmptySlot ? stock : waste;
      case Source::None: break;
    }
    return EmptySlot;
  }

  bool FillColumns(SpaceRule rule) {
    bool moved = false;
    for (int i = 0; i < Columns(table_); ++i) {
      const PileRef column{PileGroup::Tableau, i};
      if (!IsEmptyPile(table_, column)) continue;
      const ColumnFill fill = FillFor(rule, i);
      for (int k = 0; k < fill.cards; ++k) {
        const CardCode card = NextCard(fill.source);
        if (card == EmptySlot) break;
        const bool hidden = rule == SpaceRule::FourHiddenLastShown && k < HiddenCardsOfFour;
        if (!MoveInto(card, column, hidden ? FaceDown : FaceUp)) break;
        moved = true;
      }
    }
    return moved;
  }

  bool FillReserves(Source source, bool honourNoRefill) {
    bool moved = false;
    for (int i = 0; i < Reserves(table_); ++i) {
      const PileRef reserve{PileGroup::Reserve, i};
      if (!IsEmptyPile(table_, reserve) || !IsPileShown(table_, reserve)) continue;
      if (honourNoRefill && !IsRefilled(table_, i)) continue;
      const CardCode card = NextCard(source);
      if (card == EmptySlot) break;
      moved = MoveInto(card, reserve, FaceUp) || moved;
    }
    return moved;
  }

  bool FillLeavingOneSpace() {
    if (StockPile(table_).empty()) return false;
    int spaces = 0;
    for (int i = 0; i < Columns(table_); ++i) {
      if (IsEmptyPile(table_, {PileGroup::Tableau, i})) ++spaces;
    }
    bool moved = false;
    for (int i = 0; i < Columns(table_) && spaces > 1; ++i) {
      const PileRef column{PileGroup::Tableau, i};
      if (i == OneSpaceColumn || !IsEmptyPile(table_, column)) continue;
      const CardCode card = TopCode(StockPile(table_));
      if (card == EmptySlot || !MoveInto(card, column, FaceUp)) break;
      moved = true;
      --spaces;
    }
    return moved;
  }

  // The partner of a column of the outer groups, or the nearest column of the middle group
  // that still holds cards: down from the partner, then down from the last.
  std::optional<int> PartnerSource(int column) const {
    const int partner = column < PartnerFirst ? column + PartnerOffset : column - PartnerOffset;
    for (int j = partner; j >= PartnerFirst; --j) {
      if (!IsEmptyPile(table_, {PileGroup::Tableau, j})) return j;
    }
    for (int j = PartnerLast; j > partner; --j) {
      if (!IsEmptyPile(table_, {PileGroup::Tableau, j})) return j;
    }
    return std::nullopt;
  }

  bool FillFromPartners() {
    bool moved = false;
    const int columns = std::min(Columns(table_), PartnerGroupEnd);
    for (int i = 0; i < columns; ++i) {
      const PileRef column{PileGroup::Tableau, i};
      const bool middle = InRange(i, PartnerFirst, PartnerLast);
      if (middle || !IsEmptyPile(table_, column)) continue;
      const std::optional<int> from = PartnerSource(i);
      if (!from) continue;
      const CardCode card = TopCode(table_.piles.TableauList[*from]);
      if (card == EmptySlot) continue;
      moved = MoveInto(card, column, FaceUp) || moved;
    }
    return moved;
  }

  // Empty places inside the columns' first slots take the stock's cards where they lie.
  bool FillSlots() {
    bool moved = false;
    for (int i = 0; i < Columns(table_); ++i) {
      const PileRef column{PileGroup::Tableau, i};
      const int slots = std::min(CardCount(table_.piles.Pile(column)), SlotsChecked);
      for (int k = 0; k < slots; ++k) {
        if (CardAt(table_.piles.Pile(column), k) != EmptySlot) continue;
        const CardCode card = TopCode(StockPile(table_));
        if (card == EmptySlot) return moved;
        PlaceInSlot(card, column, k);
        moved = true;
      }
    }
    return moved;
  }

  void PlaceInSlot(CardCode card, PileRef column, int slot) {
    const PileRef stock{PileGroup::Stock, StockIndex};
    const PilePoint start = PlaceOf(table_, stock, CardCount(StockPile(table_)) - 1);
    const PilePoint end = PlaceOf(table_, column, slot);
    const std::size_t codeWidth = CardText(card).size();
    table_.piles.StockList[StockIndex].resize(StockPile(table_).size() - codeWidth);
    table_.piles.Pile(column).replace(static_cast<std::size_t>(slot) * codeWidth, codeWidth,
                                      CardText(card));
    table_.cardTable.SetCardFace(card, FaceUp);
    engine_.view.AnimateCardMove(card, start.x, start.y, end.x, end.y);
    engine_.view.RedrawPile(stock);
    engine_.view.RedrawPile(column);
  }

  // One fill move, made by the ordinary move and then taken out of the history again.
  bool MoveInto(CardCode card, PileRef space, char face) {
    const std::optional<PileRef> source = LocateCard(table_, card);
    if (!source) return false;
    const PilePoint start = PlaceOf(table_, *source, FindCard(table_.piles.Pile(*source), card));
    const PilePoint end = PlaceOf(table_, space, CardCount(table_.piles.Pile(space)));
    const SingleCardMoves single(engine_);
    const AmendLastStep partOfTheMove(engine_.history);
    if (face == FaceDown) table_.cardTable.SetCardFace(card, FaceDown);
    if (!Moves(engine_).MoveCard(card, MoveTarget::To(space))) return false;
    table_.cardTable.SetCardFace(card, face);
    engine_.view.AnimateCardMove(card, start.x, start.y, end.x, end.y);
    engine_.view.RedrawPile(*source);
    return true;
  }

  Engine& engine_;
  Table& table_;
};

bool AnyReserveHoldsCards(const Table& table) {
  for (int i = 0; i < Reserves(table); ++i) {
    if (!table.piles.ReserveList[i].empty()) return true;
  }
  return false;
}

bool UsesStockOrWaste(SpaceRule rule) {
  static constexpr std::array Rules{SpaceRule::WasteOrStock,
                                    SpaceRule::StockOrWaste,
                                    SpaceRule::WasteOrStockWithReserves,
                                    SpaceRule::FourFromStock,
                                    SpaceRule::WasteOrStockLastRows,
                                    SpaceRule::FourFromWasteOrStock,
                                    SpaceRule::ReservesFromStock,
                                    SpaceRule::SlotsFromStock,
                                    SpaceRule::StockLeavingOneSpace,
                                    SpaceRule::FourHiddenLastShown,
                                    SpaceRule::WasteOrStockMiddleA,
                                    SpaceRule::WasteOrStockBesideFoundation};
  return std::find(Rules.begin(), Rules.end(), rule) != Rules.end();
}

// Situations in which the rule has nothing to give.
bool NothingToFill(const Engine& engine, SpaceRule rule) {
  const Table& table = engine.table;
  if (rule == SpaceRule::FromFirstReserve) return table.piles.ReserveList[0].empty();
  if (UsesStockOrWaste(rule)) return StockPile(table).empty() && WastePile(table).empty();
  if (rule == SpaceRule::WasteOrStockAfterReserves) return AnyReserveHoldsCards(table);
  if (rule == SpaceRule::WasteOrStockUntilSpecialDrop) {
    return engine.history.CountStepKind(step_kind::SpecialDrop) > 0;
  }
  return false;
}

}  // namespace

bool FillSpaces(Engine& engine) {
  const Table& table = engine.table;
  if (FirstMoveGateClosed(table)) return false;
  const SpaceRule rule = CodeOf<SpaceRule>(table, gp::SpaceFilling);
  if (rule == SpaceRule::None || NothingToFill(engine, rule)) return false;
  return SpaceFiller(engine).Fill(rule);
}

void DealShown(Engine& engine) { engine.table.mainGame.SetWord(word::DealDrawn, 1); }

bool FinishingSweep(Engine& engine) {
  if (!AutoplayIsOn(engine)) return false;
  Table& table = engine.table;
  table.stateFlags.Set(StopAutoplay, 0);
  Sweep sweep(engine);
  bool moved = false;
  while (!sweep.Stopped() && sweep.Pass()) moved = true;
  if (table.stateFlags.IsSet(EndCheckPending)) EndGame(engine);
  table.stateFlags.Set(StopAutoplay, 0);
  return moved;
}

void PlayAutomaticMoves(Engine& engine) {
  FillSpaces(engine);
  while (engine.autoplayActive && FinishingSweep(engine)) FillSpaces(engine);
}

void AutoplayAfterDeal(Engine& engine, const AutoplayPause& pause) {
  if (!engine.autoplayActive) return;
  if (pause) pause(AutoplayAfterDealPause);
  while (FinishingSweep(engine)) FillSpaces(engine);
}

}  // namespace quillon
