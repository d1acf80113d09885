#pragma once
// One 20-character line per physical card: name, suit digit, code and face flag.
#include <array>
#include <string>

#include "core/card.h"

namespace quillon {

class CardTable {
 public:
  static constexpr int LineLength = 20;

  // Filled in code order, every card face up ("CUORI_A        10011" ... "JOKER          42121").
  CardTable();

  const std::string& Line(CardCode code) const { return lines_.at(Index(code)); }
  // Rewrites character 20 of the card's line; codes outside 1..212 are ignored.
  void SetCardFace(CardCode code, char flag);
  char FaceFlag(CardCode code) const;
  // A card counts as face up when its flag is anything but '0'.
  bool IsFaceUp(CardCode code) const { return FaceFlag(code) != '0'; }
  // "CUORI_A", "QUADR_10", "JOKER", ... without the padding.
  std::string CardName(CardCode code) const;

 private:
  static int Index(CardCode code);
  std::array<std::string, CardCodeCount> lines_;
};

}  // namespace quillon
