#include "engine/stock_rules.h"

#include <algorithm>
#include <optional>

#include "core/pile_operations.h"
#include "core/text.h"
#include "engine/codes/code_of.h"
#include "engine/codes/redeal_kind.h"
#include "engine/codes/stock_deal.h"
#include "engine/codes/stock_turning.h"
#include "engine/moves.h"
#include "engine/scoring.h"

namespace quillon {

namespace {
constexpr int TopUpSize = 3;

constexpr int LastReservesStockCards = 8;
constexpr int CardsPerAlternateClick = 3;
constexpr int CardsPerColumnClick = 4;
constexpr int BlockColumns = 8;
constexpr int FirstColumnsReserves = 4;
constexpr int RowsBeforeTurning = 3;
constexpr int FirstMoveDoneValue = 1;
}  // namespace

int StockRules::Columns() const {
  return std::clamp(engine_.table.Param(gp::TableauColumns), 0, MaxTableauColumns);
}
int StockRules::Reserves() const {
  return std::clamp(engine_.table.Param(gp::Reserves), 0, MaxReserves);
}
int StockRules::StockCards() const { return CardCount(engine_.table.piles.StockList[StockIndex]); }

bool StockRules::AnyColumnEmpty() const {
  for (int i = 0; i < Columns(); ++i) {
    if (engine_.table.piles.TableauList[i].empty()) return true;
  }
  return false;
}

bool StockRules::PassLeft() const {
  const Table& table = engine_.table;
  const int passes = table.Param(gp::StockPasses);
  return passes == UnlimitedPasses || table.mainGame.Word(word::CurrentPass) < passes;
}

bool StockRules::Move(const MoveTarget& target) { return Moves(engine_).MoveCard(0, target); }

void StockRules::StockClick() {
  Table& table = engine_.table;
  using enum ColumnStockDeal;
  const ColumnStockDeal p295 = CodeOf<ColumnStockDeal>(table, gp::TableauStockDeal);
  const ColumnStockDeal lastColumnCode =
      Columns() > 0 ? CodeOf<ColumnStockDeal>(table, gp::TableauStockDeal + Columns() - 1) : None;
  const ReserveStockDeal p347 = CodeOf<ReserveStockDeal>(table, gp::ReserveStockDeal);
  const ReserveStockDeal lastReserveCode =
      Reserves() > 0 ? CodeOf<ReserveStockDeal>(table, gp::ReserveStockDeal + Reserves() - 1)
                     : ReserveStockDeal::None;
  const int redealKind = table.Param(gp::RedealKind);  // parameter 17
  const bool stockEmpty = StockCards() == 0;
  MoveHistory& history = engine_.history;
  const HistoryStep step(history);

  if (CodeOf<StockTurning>(table, gp::StockTurnsToWaste) == StockTurning::TurnsToWaste) {
    if (p295 == TopUpToThree) {
      TopUpColumns();
      return;
    }
    if (p295 == RowsThenTurn) {
      if (history.CountStepKind(step_kind::StockDealsMany) >= RowsBeforeTurning) {
        Move(StockAction::TurnToWaste);
      } else {
        Move(DealAction::AddTableaus);
        history.SetStepKind(step_kind::StockDealsMany);
      }
      return;
    }
    if (CodeOf<StockClickTarget>(table, gp::StockClickTarget) ==
            StockClickTarget::OnlyOnEmptyWaste &&
        !table.piles.StockList[WasteIndex].empty()) {
      return;
    }
    Move(StockAction::TurnToWaste);
    return;
  }

  if ((HasOwnRedeal(redealKind) && stockEmpty) ||
      RedealKindOf(redealKind) == RedealKind::EvenWithStock) {
    Move(StockAction::GameRedeal);
  } else if (p295 == Row || lastColumnCode == Row) {
    Move(DealAction::AddTableaus);
    if (p347 == ReserveStockDeal::WithColumnRows) Move(DealAction::AddReserves);
  } else if (p295 == RowNoGaps || lastColumnCode == RowNoGaps) {
    if (AnyColumnEmpty()) {
      engine_.view.InfoMessage(FillGapsMessage);
      return;
    }
    Move(DealAction::AddTableaus);
  } else if (p347 == ReserveStockDeal::Row || lastReserveCode == ReserveStockDeal::Row) {
    Move(DealAction::AddReserves);
  } else if (p347 == ReserveStockDeal::RowsThenLast) {
    if (StockCards() == LastReservesStockCards) {
      Move(DealAction::AddTableausLast);
    } else if (Move(DealAction::AddReserves)) {
      Move(DealAction::AddReserves);
    }
  } else if (p347 == ReserveStockDeal::Alternate && !stockEmpty) {
    const int click = table.stateTicks[0] + 1;
    const int reserve = click % 2 == 1 ? 1 : 2;
    for (int k = 0; k < CardsPerAlternateClick && StockCards() > 0; ++k) {
      DealTo(PileGroup::Reserve, reserve - 1);
    }
    table.stateTicks[0] = click;
    history.SetStepKind(step_kind::StockDealsMany);
  } else if (p295 == FourToColumn ||
             (Columns() > BlockColumns &&
              CodeOf<ColumnStockDeal>(table, gp::TableauStockDeal + BlockColumns) ==
                  FourToColumn)) {
    for (int i = 0; i < Columns(); ++i) {
      if (CodeOf<ColumnStockDeal>(table, gp::TableauStockDeal + i) != FourToColumn) continue;
      for (int k = 0; k < CardsPerColumnClick && StockCards() > 0; ++k) {
        DealTo(PileGroup::Tableau, i);
      }
    }
  } else if (p295 == BlockOfEight && !stockEmpty) {
    const int k = table.stateTicks[0] + 1;
    DealToColumns(BlockColumns * k - BlockColumns + 1, BlockColumns * k);
    table.stateTicks[0] = k;
  } else if (p295 == OneEach && !stockEmpty) {
    DealToColumns(1, Columns());
    ++table.stateTicks[0];
  } else if (p295 == FirstColumns) {
    if (table.piles.TableauList[0].empty()) {
      if (DealTo(PileGroup::Tableau, 0)) DealTo(PileGroup::Tableau, 1);
    } else if (Columns() > 2 && table.piles.TableauList[2].empty()) {
      DealTo(PileGroup::Tableau, 2);
    }
  } else if (p295 == LastToReserves) {
    if (StockCards() > Columns()) {
      Move(DealAction::AddTableaus);
      return;
    }
    const int toColumns = std::max(StockCards() - FirstColumnsReserves, 0);
    for (int i = 0; i < toColumns && i < Columns(); ++i) {
      DealTo(PileGroup::Tableau, i);
    }
    for (int r = 1; r <= FirstColumnsReserves && r <= Reserves(); ++r) {
      DealTo(PileGroup::Reserve, r - 1);
    }
  } else if (table.Param(gp::SecondWasteLayoutStyle) != 0) {
    Move(StockAction::TurnToSecondWaste);
  }
}

void StockRules::TopUpColumns() {
  Table& table = engine_.table;
  const HistoryStep step(engine_.history);
  const int passes = table.Param(gp::StockPasses);
  bool redealt = false;
  for (int i = 0; i < Columns(); ++i) {
    while (CardCount(table.piles.TableauList[i]) < TopUpSize) {
      if (StockCards() == 0) {
        // The waste goes back at once, without waiting for a release, and topping up goes on.
        const bool passLeft = table.mainGame.Word(word::CurrentPass) < passes;
        if (table.piles.StockList[WasteIndex].empty() || !passLeft) break;
        RedealWaste();
        redealt = true;
      }
      if (!DealTo(PileGroup::Tableau, i)) break;
    }
  }
  if (!redealt) Move(StockAction::TurnToWaste);
}

void StockRules::DealToColumns(int first, int last) {
  bool dealt = false;
  for (int i = std::max(first, 1); i <= last && i <= Columns() && StockCards() > 0; ++i) {
    dealt = DealTo(PileGroup::Tableau, i - 1) || dealt;
  }
  if (dealt) engine_.history.SetStepKind(step_kind::StockDealsMany);
}

void StockRules::StockRelease() {
  if (engine_.table.mainGame.Word(word::StockPressed) != 1) return;
  Move(StockAction::TurnToWaste);
  engine_.table.mainGame.SetWord(word::StockPressed, 0);
}

void StockRules::CancelStockPress() { engine_.table.mainGame.SetWord(word::StockPressed, 0); }

bool StockRules::RunStockAction(StockAction action) {
  Table& table = engine_.table;
  const HistoryStep step(engine_.history);
  TMainGame& game = table.mainGame;
  const bool stockEmpty = StockCards() == 0;
  bool happened = false;
  const bool redealOwn =
      HasOwnRedeal(table.Param(gp::RedealKind)) && PassLeft() &&
      (stockEmpty || RedealKindOf(table.Param(gp::RedealKind)) == RedealKind::EvenWithStock);
  const bool redealWaste = !HasOwnRedeal(table.Param(gp::RedealKind)) &&
                           action == StockAction::TurnToWaste && stockEmpty &&
                           CardCount(table.piles.StockList[WasteIndex]) >= 2 && PassLeft();
  if (redealOwn) {
    // The game's own redeals are not part of the ordinary engine: the press is refused.
    engine_.view.Beep();
  } else if (redealWaste) {
    if (game.Word(word::StockPressed) == 0) {
      game.SetWord(word::StockPressed, 1);
    } else {
      RedealWaste();
    }
    happened = true;
  } else if (!stockEmpty) {
    TurnCards(action == StockAction::TurnToWaste ? TheWaste : TheSecondWaste);
    happened = true;
  }
  if (happened && game.Word(word::FirstMoveDone) < 1) {
    game.SetWord(word::FirstMoveDone, FirstMoveDoneValue);
  }
  return happened;
}

void StockRules::TurnCards(PileRef destination) {
  Table& table = engine_.table;
  engine_.history.RecordStep(table);
  if (CodeOf<ColumnStockDeal>(table, gp::TableauStockDeal) == ColumnStockDeal::RowBeforeTurning) {
    DealRow(MoveTarget::Deal(DealAction::AddTableaus));
  }
  PileString& stock = table.piles.StockList[StockIndex];
  for (int k = 0; k < table.Param(gp::StockTurnCount) && !stock.empty(); ++k) {
    const CardCode card = TopCode(stock);
    stock.erase(stock.size() - 3);
    AppendCard(table, destination, card, FaceUp);
    if (table.Read(pos::SoundsStock) == "Y") engine_.view.PlaySound("Stock");
  }
  engine_.view.RedrawPile({PileGroup::Stock, StockIndex});
  engine_.view.RedrawPile(destination);
  table.stateFlags.Set(EndCheckPending, IsGameWon(table) ? 1 : 0);
}

void StockRules::RedealWaste() {
  Table& table = engine_.table;
  // The step is recorded before the pass count grows, so that undo gives the pass back.
  engine_.history.RecordStep(table);
  TMainGame& game = table.mainGame;
  game.SetWord(word::CurrentPass, game.Word(word::CurrentPass) + 1);
  PileString& stock = table.piles.StockList[StockIndex];
  PileString& waste = table.piles.StockList[WasteIndex];
  const char face = table.Param(gp::StockFaceDown) != 0 ? FaceDown : FaceUp;
  if (table.Read(pos::RedealAnimation) == "N") {
    if (table.Read(pos::SoundsRedealWithoutAnimation) == "Y") engine_.view.PlaySound("Red_no_a");
  } else if (table.Read(pos::SoundsRedeal) == "Y") {
    engine_.view.PlaySound("Redeal");
  }
  stock.clear();
  while (!waste.empty()) {
    const CardCode card = TopCode(waste);
    waste.erase(waste.size() - 3);
    AppendCard(table, {PileGroup::Stock, StockIndex}, card, face);
  }
  engine_.view.RedrawPile({PileGroup::Stock, StockIndex});
  engine_.view.RedrawPile({PileGroup::Stock, WasteIndex});
  engine_.view.RefreshPass();
}

bool StockRules::DealOne(PileRef pile, bool faceDown) {
  Table& table = engine_.table;
  PileString& stock = table.piles.StockList[StockIndex];
  if (stock.empty()) return false;
  const CardCode card = TopCode(stock);
  stock.erase(stock.size() - 3);
  AppendCard(table, pile, card, faceDown ? FaceDown : FaceUp);
  engine_.view.RedrawPile(pile);
  if (pile.group == PileGroup::Tableau) Moves(engine_).RemoveCompleteSequence(pile.index);
  return true;
}

bool StockRules::DealRow(const MoveTarget& target) {
  Table& table = engine_.table;
  if (StockCards() == 0) return false;
  const DealAction action = target.deal;
  const bool reserves = action == DealAction::AddReserve || action == DealAction::AddReserves;
  if (reserves &&
      CodeOf<ReserveStockDeal>(table, gp::ReserveStockDeal) == ReserveStockDeal::WithColumnRows &&
      !PassLeft() && table.Param(gp::StockPasses) != UnlimitedPasses) {
    return false;
  }
  int reserveLimit = Reserves();
  if (reserves && RedealKindOf(table.Param(gp::RedealKind)) == RedealKind::ReserveDealsByPass) {
    reserveLimit = std::max(0, std::min(Reserves(), 4 - table.mainGame.Word(word::CurrentPass)));
    bool reserveHolds = false;
    for (int r = 0; r < std::min(3, Reserves()); ++r) {
      reserveHolds = reserveHolds || !table.piles.ReserveList[r].empty();
    }
    if (AnyColumnEmpty() && reserveHolds) {
      engine_.view.InfoMessage(FillGapsMessage);
      return false;
    }
  }
  table.mainGame.SetWord(word::DealInProgress, 1);
  const HistoryStep step(engine_.history);
  // Filling the empty columns is part of the move that set it off.
  std::optional<AmendLastStep> partOfTheMove;
  if (action == DealAction::FillTableaus) partOfTheMove.emplace(engine_.history);
  engine_.history.RecordStep(table);
  if (table.Read(pos::SoundsRedeal) == "Y") engine_.view.PlaySound("Redeal");

  const int i = target.pile.index;
  switch (action) {
    case DealAction::AddTableaus: DealRowToColumns(); break;
    case DealAction::FillTableaus: FillEmptyColumns(); break;
    case DealAction::AddTableausLast:
      for (int c = 0; c < Columns(); ++c) {
        if (!DealOne({PileGroup::Tableau, c}, false)) break;
      }
      break;
    case DealAction::AddTableau:
      if (i >= 0 && i < Columns() && GivesCardOfRow(table.Param(gp::TableauStockDeal + i))) {
        DealOne({PileGroup::Tableau, i}, false);
      }
      break;
    case DealAction::AddReserves: DealRowToReserves(reserveLimit); break;
    case DealAction::AddReserve:
      if (i >= 0 && i < Reserves() && GivesCardOfRow(table.Param(gp::ReserveStockDeal + i))) {
        DealOne({PileGroup::Reserve, i},
                CodeOf<ReserveStockDeal>(table, gp::ReserveStockDeal + i) ==
                    ReserveStockDeal::WithColumnRows);
      }
      break;
  }
  engine_.view.RedrawPile(TheStock);
  table.mainGame.SetWord(word::DealInProgress, 0);
  table.stateFlags.Set(EndCheckPending, IsGameWon(table) ? 1 : 0);
  return true;
}

void StockRules::DealRowToColumns() {
  const Table& table = engine_.table;
  for (int i = 0; i < Columns(); ++i) {
    const int code = table.Param(gp::TableauStockDeal + i);
    if (!GivesCardOfRow(code)) continue;
    const auto deal = static_cast<ColumnStockDeal>(code);
    if (deal == ColumnStockDeal::SkipEmpty && table.piles.TableauList[i].empty()) continue;
    if (!DealOne({PileGroup::Tableau, i}, deal == ColumnStockDeal::RowFaceDown)) break;
  }
}

void StockRules::FillEmptyColumns() {
  for (int i = 0; i < Columns(); ++i) {
    if (engine_.table.piles.TableauList[i].empty() && !DealOne({PileGroup::Tableau, i}, false))
      break;
  }
}

void StockRules::DealRowToReserves(int reserveLimit) {
  const Table& table = engine_.table;
  for (int r = 0; r < reserveLimit; ++r) {
    const int code = table.Param(gp::ReserveStockDeal + r);
    if (!GivesCardOfRow(code)) continue;
    const bool faceDown = static_cast<ReserveStockDeal>(code) == ReserveStockDeal::WithColumnRows;
    if (!DealOne({PileGroup::Reserve, r}, faceDown)) break;
  }
}

}  // namespace quillon
