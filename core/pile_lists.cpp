#include "core/pile_lists.h"

#include "core/text.h"

namespace quillon {

namespace {
struct Prefix {
  std::string_view text;
  PileGroup group;
  int limit;
};
constexpr Prefix kPrefixes[] = {
    {"Dest", PileGroup::Foundation, MaxFoundations},
    {"Fila", PileGroup::Tableau, MaxTableauColumns},
    {"Appogg", PileGroup::Reserve, MaxReserves},
};
constexpr std::string_view kStockNames[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
}  // namespace

std::string PileName(PileRef pile) {
  if (pile.group == PileGroup::Stock) return std::string(kStockNames[pile.index]);
  for (const Prefix& prefix : kPrefixes) {
    if (prefix.group == pile.group) return std::string(prefix.text) + ZeroFilled(pile.index + 1, 2);
  }
  return {};
}

std::optional<PileRef> ParsePileName(std::string_view name) {
  for (int i = 0; i < StockPileCount; ++i) {
    if (name == kStockNames[i]) return PileRef{PileGroup::Stock, i};
  }
  for (const Prefix& prefix : kPrefixes) {
    if (!name.starts_with(prefix.text)) continue;
    // The number is read from the two characters behind the prefix.
    long long number = 0;
    if (!ParseInteger(name.substr(prefix.text.size(), 2), number)) return std::nullopt;
    if (number < 1 || number > prefix.limit) return std::nullopt;
    return PileRef{prefix.group, static_cast<int>(number) - 1};
  }
  return std::nullopt;
}

PileList& PileLists::List(PileGroup group) {
  return const_cast<PileList&>(static_cast<const PileLists&>(*this).List(group));
}

const PileList& PileLists::List(PileGroup group) const {
  switch (group) {
    case PileGroup::Stock: return StockList;
    case PileGroup::Foundation: return FoundationList;
    case PileGroup::Tableau: return TableauList;
    case PileGroup::Reserve: break;
  }
  return ReserveList;
}

void PileLists::Clear() {
  for (PileList* list : {&StockList, &FoundationList, &TableauList, &ReserveList}) {
    for (PileString& pile : *list) pile.clear();
  }
}

}  // namespace quillon
