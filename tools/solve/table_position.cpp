#include "tools/solve/table_position.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "core/pile_operations.h"
#include "core/text.h"
#include "solver/game_piles.h"

namespace quillon {

namespace {
constexpr int CodeWidth = 3;
constexpr char FreeSlotFlag = '-';
constexpr char PassKey[] = "pass=";

struct PileLine {
  PileRef pile;
  std::string cards;
  std::string faces;
};

std::optional<std::string> ParsePileLine(const Table& table, const std::string& line,
                                         PileLine& parsed) {
  std::istringstream words(line);
  std::string name, extra;
  if (!(words >> name >> parsed.cards >> parsed.faces) || (words >> extra)) {
    return "expected a pile name, its cards and their face digits";
  }
  const std::optional<PileRef> pile = ParsePileName(name);
  if (!pile || pile->index >= GamePileCount(table, pile->group))
    return "no pile " + name + " in this game";
  parsed.pile = *pile;
  if (parsed.cards.size() % CodeWidth != 0 ||
      parsed.cards.find_first_not_of("0123456789") != std::string::npos) {
    return "the cards of " + name + " are not three-digit codes";
  }
  if (parsed.faces.size() != parsed.cards.size() / CodeWidth) {
    return "the face digits of " + name + " do not match its cards";
  }
  return std::nullopt;
}

std::optional<std::string> ParsePass(const std::string& value, int& pass) {
  constexpr long long MostPasses = 32767;
  long long number = 0;
  if (value.starts_with('+') || !ParseInteger(value, number) || number < 0 || number > MostPasses) {
    return "bad pass count " + value;
  }
  pass = static_cast<int>(number);
  return std::nullopt;
}
}  // namespace

std::optional<std::string> ReadTablePosition(Table& table, std::istream& in) {
  std::vector<PileLine> piles;
  std::optional<int> pass;
  std::array<bool, CardCodeCount + 1> seen{};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto fail = [&](const std::string& what) {
      return "line " + std::to_string(number) + ": " + what;
    };
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (line.starts_with(PassKey)) {
      int value = 0;
      if (auto e = ParsePass(line.substr(sizeof(PassKey) - 1), value)) return fail(*e);
      pass = value;
      continue;
    }
    if (line.find('=') != std::string::npos) continue;  // the score and won lines of a play dump
    PileLine parsed;
    if (auto e = ParsePileLine(table, line, parsed)) return fail(*e);
    if (std::any_of(piles.begin(), piles.end(),
                    [&](const PileLine& p) { return p.pile == parsed.pile; })) {
      return fail(PileName(parsed.pile) + " is given twice");
    }
    for (int k = 0; k < CardCount(parsed.cards); ++k) {
      const CardCode card = CardAt(parsed.cards, k);
      const char face = parsed.faces[static_cast<std::size_t>(k)];
      if (card == EmptySlot ? face != FreeSlotFlag : (face != FaceUp && face != FaceDown)) {
        return fail("bad face digit " + std::string(1, face) + " in " + PileName(parsed.pile));
      }
      if (card == EmptySlot) continue;
      if (card < 1 || card > CardCodeCount) return fail("no card " + std::to_string(card));
      if (seen[static_cast<std::size_t>(card)])
        return fail("card " + std::to_string(card) + " appears twice");
      seen[static_cast<std::size_t>(card)] = true;
    }
    piles.push_back(parsed);
  }
  table.piles.Clear();
  for (const PileLine& p : piles) {
    table.piles.Pile(p.pile) = p.cards;
    for (int k = 0; k < CardCount(p.cards); ++k) {
      const CardCode card = CardAt(p.cards, k);
      if (card != EmptySlot)
        table.cardTable.SetCardFace(card, p.faces[static_cast<std::size_t>(k)]);
    }
  }
  if (pass) table.mainGame.SetWord(word::CurrentPass, *pass);
  return std::nullopt;
}

}  // namespace quillon
