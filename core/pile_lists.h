#pragma once
// The four lists that hold every pile of the table, and the piles' names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pile_string.h"

namespace quillon {

enum class PileGroup { Stock, Foundation, Tableau, Reserve };

inline constexpr int StockPileCount = 3;      // Mazzo, Mazzo_Vis, Mazzo_Waste
inline constexpr int MaxFoundations = 16;     // Dest01..Dest16
inline constexpr int MaxTableauColumns = 40;  // Fila01..Fila40
inline constexpr int MaxReserves = 12;        // Appogg01..Appogg12

inline constexpr int StockIndex = 0;        // Mazzo
inline constexpr int WasteIndex = 1;        // Mazzo_Vis
inline constexpr int SecondWasteIndex = 2;  // Mazzo_Waste

// A pile addressed by its list and its index (0-based) in that list.
struct PileRef {
  PileGroup group;
  int index;
  bool operator==(const PileRef&) const = default;
};

// The three piles of the stock group.
inline constexpr PileRef TheStock{PileGroup::Stock, StockIndex};
inline constexpr PileRef TheWaste{PileGroup::Stock, WasteIndex};
inline constexpr PileRef TheSecondWaste{PileGroup::Stock, SecondWasteIndex};

// The pile's name: "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest01", "Fila12", "Appogg03".
std::string PileName(PileRef pile);
// The pile a name stands for; nothing for other names or numbers outside the list.
std::optional<PileRef> ParsePileName(std::string_view name);

using PileList = std::vector<PileString>;

struct PileLists {
  PileList StockList = PileList(StockPileCount);
  PileList FoundationList = PileList(MaxFoundations);
  PileList TableauList = PileList(MaxTableauColumns);
  PileList ReserveList = PileList(MaxReserves);

  PileList& List(PileGroup group);
  const PileList& List(PileGroup group) const;
  PileString& Pile(PileRef pile) { return List(pile.group)[pile.index]; }
  const PileString& Pile(PileRef pile) const { return List(pile.group)[pile.index]; }
  // Empties every pile.
  void Clear();
};

}  // namespace quillon
