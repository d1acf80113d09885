#include "solver/position_hash.h"

#include <algorithm>
#include <vector>

#include "engine/codes/stock_turning.h"
#include "solver/game_piles.h"
#include "solver/stock_circle.h"

namespace quillon {

namespace {
constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ULL;

// One 64-bit mixing step (the finaliser of splitmix64 over the running value).
std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
  std::uint64_t z = (h ^ value) * Multiplier;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t PileHash(const Table& table, const PileString& pile) {
  std::uint64_t h = 0;
  const int count = CardCount(pile);
  for (int k = 0; k < count; ++k) {
    const CardCode card = CardAt(pile, k);
    const bool up = card != EmptySlot && table.cardTable.IsFaceUp(card);
    h = Mix(h, static_cast<std::uint64_t>(card) * 2 + (up ? 1 : 0));
  }
  return Mix(h, 0xFFFF);  // the end of a pile
}

std::uint64_t GroupHash(const Table& table, PileGroup group, bool asSet) {
  const PileList& list = table.piles.List(group);
  std::vector<std::uint64_t> piles;
  for (int i = 0; i < GamePileCount(table, group); ++i) {
    piles.push_back(PileHash(table, list[static_cast<std::size_t>(i)]));
  }
  if (asSet) std::sort(piles.begin(), piles.end());
  std::uint64_t h = static_cast<std::uint64_t>(group) + 1;
  for (std::uint64_t pile : piles) h = Mix(h, pile);
  return h;
}
std::uint64_t StockHash(const Table& table) {
  if (!StockTurnsInACircle(table)) return GroupHash(table, PileGroup::Stock, false);
  const PileString& stock = table.piles.StockList[StockIndex];
  const PileString& waste = table.piles.StockList[WasteIndex];
  const int drawn = CardCount(waste);
  const int left = CardCount(stock);
  // The circle in the order the cards are turned: the waste from its bottom, then the stock
  // from its top.
  std::uint64_t h = 0x5151;
  for (int k = 0; k < drawn; ++k) h = Mix(h, static_cast<std::uint64_t>(CardAt(waste, k)));
  for (int k = left - 1; k >= 0; --k) h = Mix(h, static_cast<std::uint64_t>(CardAt(stock, k)));
  return Mix(h, OnTheCircle(table) ? 0xC1C1E : static_cast<std::uint64_t>(drawn));
}
}  // namespace

std::uint64_t PositionHash(const Table& table, const PileSymmetry& symmetry) {
  std::uint64_t h = StockHash(table);
  h = Mix(h, GroupHash(table, PileGroup::Foundation, false));
  h = Mix(h, GroupHash(table, PileGroup::Tableau, symmetry.columns));
  h = Mix(h, GroupHash(table, PileGroup::Reserve, symmetry.reserves));
  const TMainGame& game = table.mainGame;
  // With unlimited passes the count changes nothing that play can do.
  const bool passesCount = table.Param(gp::StockPasses) != UnlimitedPasses;
  const int pass = passesCount ? game.Word(word::CurrentPass) : 0;
  h = Mix(h, static_cast<std::uint64_t>(static_cast<std::uint16_t>(pass)));
  h = Mix(h, static_cast<std::uint64_t>(game.Word(word::FirstMoveDone) != 0));
  h = Mix(h, static_cast<std::uint64_t>(game.Word(word::MoveCount) != 0));
  h = Mix(h, static_cast<std::uint64_t>(table.stateFlags.IsSet(GameInProgress)));
  return h;
}

}  // namespace quillon
