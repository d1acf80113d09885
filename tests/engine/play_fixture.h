#pragma once
// A small table laid out by hand: a stock, a waste, four foundations, a few columns and
// reserves at fixed places, with the card size and fan steps of the standard size class.
#include <gtest/gtest.h>

#include <string>

#include "core/pile_operations.h"
#include "engine/drop_card.h"
#include "engine/engine.h"

namespace quillon::test {

class PlayTest : public ::testing::Test {
 protected:
  static constexpr int Width = 71, Height = 96, StepUp = 20, StepDown = 7;

  void SetUp() override {
    table.SetParam(gp::Foundations, 4);
    table.SetParam(gp::TableauColumns, 4);
    table.SetParam(gp::Reserves, 2);
    table.SetParam(gp::StockPiles, 2);
    table.SetParam(gp::TableauSpreading, 1);
    table.SetParam(gp::FoundationCapacity, 13);
    table.SetParam(gp::ColumnCapacity, -1);
    table.SetParam(gp::RunCarrying, -1);
    table.SetParam(gp::AutoFaceUp, 1);
    table.SetParam(gp::Cards, 52);
    table.SetParam(gp::FoundationBaseRank, 1);
    for (int i = 0; i < 4; ++i) {
      table.SetParam(gp::FoundationBaseRank + i, 1);
      table.SetParam(gp::FoundationDirection + i, 1);
      table.SetParam(gp::FoundationRule + i, 0);
      table.SetParam(gp::TableauBaseRank + i, 13);
      table.SetParam(gp::TableauDirection + i, 0);
      table.SetParam(gp::TableauRule + i, 3);
      table.SetParam(gp::TableauWrapMode + i, 2);
    }
    table.Write(pos::CardSizeClass, "B");
    table.Write(pos::AutomaticFaceUp, "Y");
    table.Write(pos::ScoringCode, "01");
    TMainGame& g = table.mainGame;
    g.SetWord(word::FaceUpStepY, StepUp);
    g.SetWord(word::FaceDownStepY, StepDown);
    g.SetWord(word::CurrentPass, 1);
    g.SetWord(word::FirstMoveDone, -1);
    g.SetStockLeft(0, 10), g.SetStockTop(0, 10);
    g.SetStockLeft(1, 100), g.SetStockTop(1, 10);
    g.SetStockLeft(2, OffTable), g.SetStockTop(2, OffTable);
    for (int i = 0; i < MaxFoundations; ++i) {
      g.SetFoundationLeft(i, i < 4 ? 300 + 100 * i : OffTable);
      g.SetFoundationTop(i, i < 4 ? 10 : OffTable);
    }
    for (int i = 0; i < MaxTableauColumns; ++i) {
      g.SetTableauLeft(i, i < 4 ? 10 + 100 * i : OffTable);
      g.SetTableauTop(i, i < 4 ? 200 : OffTable);
    }
    for (int i = 0; i < MaxReserves; ++i) {
      g.SetReserveLeft(i, i < 2 ? 500 + 100 * i : OffTable);
      g.SetReserveTop(i, i < 2 ? 200 : OffTable);
    }
    table.stateFlags.Set(GameInProgress, 1);
  }

  // Sets a pile from codes, bottom first; `faces` gives each card's face ("1" all up if empty).
  void Put(PileRef pile, std::initializer_list<CardCode> cards, std::string faces = "") {
    table.piles.Pile(pile).clear();
    std::size_t k = 0;
    for (CardCode c : cards) {
      const char face = k < faces.size() ? faces[k] : FaceUp;
      AppendCard(table, pile, c, face);
      ++k;
    }
  }
  static PileRef Column(int i) { return {PileGroup::Tableau, i}; }
  static PileRef Foundation(int i) { return {PileGroup::Foundation, i}; }
  static PileRef Reserve(int i) { return {PileGroup::Reserve, i}; }
  static PileRef Stock() { return {PileGroup::Stock, StockIndex}; }
  static PileRef Waste() { return {PileGroup::Stock, WasteIndex}; }
  const PileString& Pile(PileRef p) const { return table.piles.Pile(p); }

  // Drops the card (alone, or the run from it) exactly on the pile.
  bool Drop(CardCode card, PileRef target, bool single = true);

  Table table;
  HeadlessTableView view;
  Engine engine{table, view};
};

}  // namespace quillon::test
