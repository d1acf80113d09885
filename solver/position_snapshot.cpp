#include "solver/position_snapshot.h"

#include <cstdint>

#include "core/pile_operations.h"

namespace quillon {

namespace {
constexpr PileGroup Groups[] = {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau,
                                PileGroup::Reserve};
constexpr char EndOfPile = '\xff';
constexpr char FaceUpMark = 1;

void PutWord(std::string& out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

std::int16_t GetWord(std::string_view in, std::size_t at) {
  const auto low = static_cast<std::uint8_t>(in[at]);
  const auto high = static_cast<std::uint8_t>(in[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::string CodeText(CardCode card) {
  std::string text = std::to_string(card);
  return std::string(3 - text.size(), '0') + text;
}
}  // namespace

std::string TakeSnapshot(const Table& table, const Table& base) {
  std::string out;
  for (int f = 0; f < StateFlags::Count; ++f) out += static_cast<char>(table.stateFlags.Get(f));
  std::string words;
  for (int w = 0; w < word::Count; ++w) {
    if (table.mainGame.Word(w) == base.mainGame.Word(w)) continue;
    words += static_cast<char>(w);
    PutWord(words, table.mainGame.Word(w));
  }
  out += static_cast<char>(words.size() / 3);
  out += words;
  for (PileGroup group : Groups) {
    for (const PileString& pile : table.piles.List(group)) {
      for (int k = 0; k < CardCount(pile); ++k) {
        const CardCode card = CardAt(pile, k);
        out += static_cast<char>(card);
        out += card > EmptySlot && table.cardTable.IsFaceUp(card) ? FaceUpMark : '\0';
      }
      out += EndOfPile;
    }
  }
  return out;
}

void RestoreSnapshot(Table& table, const Table& base, std::string_view in) {
  std::size_t at = 0;
  for (int f = 0; f < StateFlags::Count; ++f) {
    table.stateFlags.Set(f, static_cast<std::uint8_t>(in[at++]));
  }
  for (int w = 0; w < word::Count; ++w) table.mainGame.SetWord(w, base.mainGame.Word(w));
  const int changed = static_cast<std::uint8_t>(in[at++]);
  for (int k = 0; k < changed; ++k, at += 3) {
    table.mainGame.SetWord(static_cast<std::uint8_t>(in[at]), GetWord(in, at + 1));
  }
  for (PileGroup group : Groups) {
    for (PileString& pile : table.piles.List(group)) {
      pile.clear();
      while (in[at] != EndOfPile) {
        const auto card = static_cast<CardCode>(static_cast<std::uint8_t>(in[at]));
        pile += CodeText(card);
        if (card > EmptySlot)
          table.cardTable.SetCardFace(card, in[at + 1] == FaceUpMark ? FaceUp : FaceDown);
        at += 2;
      }
      ++at;
    }
  }
}

}  // namespace quillon
