// Deals per second: the shuffle of a deal number and the deal into the piles, for a one-deck
// game laid out as Klondike and a two-deck game laid out as Spider. A deal should stay well
// under 50 microseconds.
#include <benchmark/benchmark.h>

#include <vector>

#include "deal/deal_game.h"
#include "deal/deal_number.h"

namespace {

using namespace quillon;

void SetRun(Table& table, int first, const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    table.SetParam(first + static_cast<int>(i), values[i]);
}

// Seven columns of 1..7 cards with the top card up, 24 cards in the stock.
void OneDeckGame(Table& table) {
  table.SetParam(gp::Cards, 52);
  table.SetParam(gp::Foundations, 4);
  table.SetParam(gp::TableauColumns, 7);
  table.SetParam(gp::StockFaceDown, 1);
  table.SetParam(gp::DealStock, 24);
  SetRun(table, gp::DealTableau, {1, 2, 3, 4, 5, 6, 7});
  SetRun(table, gp::DealTableauFaceUp, {1, 1, 1, 1, 1, 1, 1});
  SetRun(table, gp::FoundationBaseRank, {1, 1, 1, 1});
  SetRun(table, gp::FoundationDirection, {1, 1, 1, 1});
}

// Ten columns of 6 or 5 cards with the top card up, 50 cards in the stock.
void TwoDeckGame(Table& table) {
  table.SetParam(gp::Cards, 104);
  table.SetParam(gp::Foundations, 8);
  table.SetParam(gp::TableauColumns, 10);
  table.SetParam(gp::StockFaceDown, 1);
  table.SetParam(gp::DealStock, 50);
  SetRun(table, gp::DealTableau, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5});
  SetRun(table, gp::DealTableauFaceUp, std::vector<int>(10, 1));
}

void Deals(benchmark::State& state, void (*game)(Table&)) {
  Table table;
  game(table);
  HeadlessTableView view;
  Engine engine{table, view};
  table.randomState = 1;
  std::vector<std::string> numbers;
  for (int i = 0; i < 1024; ++i) numbers.push_back(DrawDealNumber(engine));
  std::size_t next = 0;
  for (auto _ : state) {
    table.Write(pos::DealNumber, numbers[next++ % numbers.size()]);
    table.piles.Clear();
    DealGame(engine);
    benchmark::DoNotOptimize(table.piles.StockList[StockIndex].data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_DealOneDeck(benchmark::State& state) { Deals(state, OneDeckGame); }
void BM_DealTwoDecks(benchmark::State& state) { Deals(state, TwoDeckGame); }

BENCHMARK(BM_DealOneDeck);
BENCHMARK(BM_DealTwoDecks);

}  // namespace
