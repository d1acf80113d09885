#include "core/card_table.h"

#include "core/text.h"

namespace quillon {

namespace {
constexpr const char* kSuitPrefixes[] = {"CUORI_", "QUADR_", "FIORI_", "PICCH_"};

std::string RankName(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return ZeroFilled(rank, 2);
  }
}

std::string MakeLine(CardCode code) {
  if (IsJoker(code)) return PadRight("JOKER", 15) + "4" + CardText(code) + "1";
  const int suit = CardSuit(code);
  const std::string name = std::string(kSuitPrefixes[suit]) + RankName(CardRank(code));
  return PadRight(name, 15) + std::to_string(suit + 1) + CardText(code) + "1";
}
}  // namespace

CardTable::CardTable() {
  for (CardCode code = 1; code <= CardCodeCount; ++code) lines_[Index(code)] = MakeLine(code);
}

int CardTable::Index(CardCode code) { return code - 1; }

void CardTable::SetCardFace(CardCode code, char flag) {
  if (code < 1 || code > CardCodeCount) return;
  lines_[Index(code)][LineLength - 1] = flag;
}

char CardTable::FaceFlag(CardCode code) const {
  if (code < 1 || code > CardCodeCount) return '1';
  return lines_[Index(code)][LineLength - 1];
}

std::string CardTable::CardName(CardCode code) const {
  if (code < 1 || code > CardCodeCount) return {};
  return TrimRightBlanks(std::string_view(lines_[Index(code)]).substr(0, 15));
}

}  // namespace quillon
