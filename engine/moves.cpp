#include "engine/moves.h"

#include <algorithm>
#include <vector>

#include "core/pile_operations.h"
#include "engine/card_location.h"
#include "engine/carried_cards.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/first_move.h"
#include "engine/codes/rule_code.h"
#include "engine/foundation_move.h"
#include "engine/pile_geometry.h"
#include "engine/ranks.h"
#include "engine/scoring.h"
#include "engine/stock_rules.h"

namespace quillon {

namespace {
// The move counter stops at two: no move, one move, more.
constexpr int MoveCountLimit = 2;
constexpr int SequenceLength = 13;

bool AreNeighbours(CardCode a, CardCode b) {
  const int d = std::abs(CardRank(a) - CardRank(b));
  return d == 1 || d == King - Ace;
}
}  // namespace

bool FirstMoveGateClosed(const Table& table) {
  return CodeOf<FirstMoveRule>(table, gp::MoveGroupingA) == FirstMoveRule::ToFoundationOnly &&
         table.mainGame.Word(word::MoveCount) == 0;
}

void Moves::PlaySoundIf(Field option, const char* sound) {
  if (engine_.table.Read(option) == "Y") engine_.view.PlaySound(sound);
}

bool Moves::MoveCard(CardCode card, const MoveTarget& target) {
  const Table& table = engine_.table;
  const HistoryStep step(engine_.history);
  const std::optional<PileRef> from = LocateCard(table, card);
  if (FirstMoveGateClosed(table)) {
    const bool toFoundation =
        target.kind == MoveTarget::Kind::Pile && target.pile.group == PileGroup::Foundation;
    if (!LiesIn(from, PileGroup::Tableau) || !toFoundation) return false;
  }

  bool moved = false;
  switch (target.kind) {
    case MoveTarget::Kind::Stock: moved = StockRules(engine_).RunStockAction(target.stock); break;
    case MoveTarget::Kind::Deal: moved = StockRules(engine_).DealRow(target); break;
    case MoveTarget::Kind::Pile: moved = MoveToPile(card, target.pile, target.byAutoplay); break;
  }
  AfterMove(moved, LiesIn(from, PileGroup::Tableau));
  return moved;
}

bool Moves::MoveToPile(CardCode card, PileRef target, bool byAutoplay) {
  const std::optional<PileRef> from = LocateCard(engine_.table, card);
  // The stock takes no card; the waste and the second waste take any card in play.
  if (!from || target == TheStock) return false;
  switch (target.group) {
    case PileGroup::Foundation: ToFoundation(card, target.index, byAutoplay); break;
    case PileGroup::Tableau:
      ToTableau(card, target.index, LiesIn(from, PileGroup::Tableau) ? from->index : -1);
      break;
    case PileGroup::Reserve:
    case PileGroup::Stock: ToPile(card, target); break;
  }
  engine_.view.RedrawPile(*from);
  return true;
}

void Moves::ToFoundation(CardCode card, int foundation, bool byAutoplay) {
  Table& table = engine_.table;
  engine_.history.RecordStep(table);
  MoveCardToFoundation(table, card, foundation);
  engine_.view.RedrawPile({PileGroup::Foundation, foundation});
  table.stateFlags.Set(EndCheckPending, IsGameWon(table) ? 1 : 0);
  if (byAutoplay && table.Read(pos::SoundsAutoplay) == "Y") {
    engine_.view.PlaySound("Autoplay");
  } else {
    PlaySoundIf(pos::SoundsFoundation, "Foundation");
  }
}

void Moves::ToTableau(CardCode card, int column, int sourceColumn) {
  Table& table = engine_.table;
  engine_.history.RecordStep(table);
  const PileRef target{PileGroup::Tableau, column};
  if (engine_.carry.single) {
    TakeCardOut(table, card, false);
    AppendCard(table, target, card, FaceUp);
  } else {
    const std::vector<CardCode> run = LiftedRun(table, card);
    for (CardCode c : run) TakeCardOut(table, c, false);
    for (CardCode c : run) AppendCard(table, target, c, FaceUp);
  }
  engine_.view.RedrawPile(target);
  RemoveCompleteSequence(sourceColumn);
  RemoveCompleteSequence(column);
  PlaySoundIf(pos::SoundsTableau, "Tableau");
}

void Moves::ToPile(CardCode card, PileRef target) {
  Table& table = engine_.table;
  engine_.history.RecordStep(table);
  TakeCardOut(table, card, false);
  AppendCard(table, target, card, FaceUp);
  engine_.view.RedrawPile(target);
  if (target.group == PileGroup::Stock) {
    table.stateFlags.Set(EndCheckPending, IsGameWon(table) ? 1 : 0);
  }
  PlaySoundIf(pos::SoundsTableau, "Tableau");
}

void Moves::AfterMove(bool moved, bool fromTableau) {
  Table& table = engine_.table;
  TMainGame& game = table.mainGame;
  if (moved) UpdateScore(engine_);
  if (fromTableau && !engine_.autoplayActive) AutoFaceUp();
  if (moved) engine_.history.ClearRedo();
  if (game.Word(word::MoveCount) < MoveCountLimit) {
    game.SetWord(word::MoveCount, game.Word(word::MoveCount) + 1);
    if (CodeOf<AfterFirstMove>(table, gp::MoveGroupingB) == AfterFirstMove::FillColumns &&
        game.Word(word::MoveCount) == 1) {
      game.SetWord(word::MoveCount, MoveCountLimit);
      MoveCard(0, MoveTarget::Deal(DealAction::FillTableaus));
    }
  }
}

void Moves::FaceUpCard(CardCode card) {
  engine_.history.RecordStep(engine_.table);
  engine_.table.cardTable.SetCardFace(card, FaceUp);
  if (const std::optional<PileRef> pile = LocateCard(engine_.table, card)) {
    engine_.view.RedrawPile(*pile);
  }
  PlaySoundIf(pos::SoundsFaceUp, "Face_up");
}

bool Moves::AutoFaceUp() {
  Table& table = engine_.table;
  if (table.Read(pos::AutomaticFaceUp) == "N" || table.Param(gp::AutoFaceUp) == 0) return false;
  const AmendLastStep partOfTheMove(engine_.history);
  bool turned = false;
  const int columns = std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
  for (int i = 0; i < columns; ++i) {
    const CardCode top = TopCode(table.piles.TableauList[i]);
    if (top == EmptySlot || table.cardTable.IsFaceUp(top)) continue;
    FaceUpCard(top);
    turned = true;
  }
  return turned;
}

bool Moves::SequenceQualifies(int column, int destination) const {
  const Table& table = engine_.table;
  const PileString& pile = table.piles.TableauList[column];
  const int count = CardCount(pile);
  const BaseCode code = CodeOf<BaseCode>(table, gp::FoundationBaseRank + destination);
  const bool upward = CodeOf<BaseCode>(table, gp::FoundationBaseRank) == BaseCode::SequencesUpward;
  const RuleCode columnRule = CodeOf<RuleCode>(table, gp::TableauRule + column);
  const CardCode top = CardAt(pile, count - 1);
  for (int k = 0; k < SequenceLength; ++k) {
    const CardCode card = CardAt(pile, count - 1 - k);
    if (card == EmptySlot || !table.cardTable.IsFaceUp(card)) return false;
    if (code == BaseCode::SequencesNeighbours) {
      if (k > 0 && !AreNeighbours(card, CardAt(pile, count - k))) return false;
      continue;
    }
    const int wanted = upward ? King - k : Ace + k;
    if (CardRank(card) != wanted) return false;
    if (k == 0) continue;
    const CardCode above = CardAt(pile, count - k);
    switch (code) {
      case BaseCode::SequencesInSuit:
      case BaseCode::SequencesUpward:
      case BaseCode::SequencesInSuitS:
        if (CardSuit(card) != CardSuit(top)) return false;
        break;
      case BaseCode::SequencesSameColour:
        if (IsRedCard(card) != IsRedCard(above)) return false;
        break;
      case BaseCode::SequencesAnySuit:
        if (columnRule == RuleCode::AlternateColour && IsRedCard(card) == IsRedCard(above)) {
          return false;
        }
        if (columnRule == RuleCode::InSuit && CardSuit(card) != CardSuit(top)) return false;
        break;
      default: break;
    }
  }
  return true;
}

void Moves::RemoveCompleteSequence(int column) {
  Table& table = engine_.table;
  if (column < 0 || column >= std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns)) {
    return;
  }
  if (CardCount(table.piles.TableauList[column]) < SequenceLength) return;
  const int foundations = std::clamp(table.Param(gp::Foundations), 0, MaxFoundations);
  int destination = -1;
  for (int f = 0; f < foundations && destination < 0; ++f) {
    if (TakesSequences(CodeOf<BaseCode>(table, gp::FoundationBaseRank + f)) &&
        table.piles.FoundationList[f].empty()) {
      destination = f;
    }
  }
  if (destination < 0 || !SequenceQualifies(column, destination)) return;
  PlaySoundIf(pos::SoundsRedeal, "Redeal");
  const AmendLastStep partOfTheMove(engine_.history);
  const bool wasSingle = engine_.carry.single;
  engine_.carry.single = true;
  const PileRef foundation{PileGroup::Foundation, destination};
  const PileRef target = IsPileShown(table, foundation) ? foundation : TheSecondWaste;
  for (int k = 0; k < SequenceLength; ++k) {
    MoveCard(TopCode(table.piles.TableauList[column]), MoveTarget::To(target));
  }
  engine_.carry.single = wasSingle;
}

}  // namespace quillon
