#include "engine/implemented_codes.h"

#include <algorithm>
#include <array>
#include <climits>

namespace quillon {

namespace {
constexpr int Lowest = SHRT_MIN;
constexpr int Highest = SHRT_MAX;

// Ordinary games only: the special kinds come with their families.
constexpr std::array SpecialKinds{CodeSpan{Lowest, 0}};
// The general suit relations, closed piles, the waiving pile (7), the in-suit rule without a
// Queen on a King or Jack (11), and the foundation drops with rules of their own.
constexpr std::array RuleCodes{CodeSpan{0, 8},   CodeSpan{10, 11},   CodeSpan{20, 20},
                               CodeSpan{22, 22}, CodeSpan{34, 34},   CodeSpan{113, 113},
                               CodeSpan{138, 139}};
// Plain ranks, any card, and the letter and sequence codes of the building and moving rules.
constexpr std::array BaseRanks{CodeSpan{-1, 13}, CodeSpan{81, 88}, CodeSpan{90, 93},
                               CodeSpan{95, 99}};
// The stock's own redeals of the waste only; the games' redeals come with their families.
constexpr std::array RedealKinds{CodeSpan{Lowest, 0}};
// Every space rule but 15.
constexpr std::array SpaceFilling{CodeSpan{0, 14}, CodeSpan{16, 21}};
// Every spreading but the second grid (9), whose per-card targets are not built yet.
constexpr std::array TableauSpreading{CodeSpan{0, 8}, CodeSpan{10, 13}};

constexpr std::span<const CodeSpan> Every{};

constexpr std::array Areas{
    ImplementedArea{"special kinds", false, SpecialKinds},
    ImplementedArea{"rule codes", false, RuleCodes},
    ImplementedArea{"base ranks", false, BaseRanks},
    ImplementedArea{"build directions", true, Every},
    ImplementedArea{"wrap modes", true, Every},
    ImplementedArea{"deal types", true, Every},
    ImplementedArea{"base modes", true, Every},
    ImplementedArea{"foundation starts", true, Every},
    ImplementedArea{"run carrying", true, Every},
    ImplementedArea{"run orders", true, Every},
    ImplementedArea{"reserve rules", true, Every},
    ImplementedArea{"reserve lifting", true, Every},
    ImplementedArea{"redeal kinds", false, RedealKinds},
    ImplementedArea{"tableau stock deals", true, Every},
    ImplementedArea{"stock turning", true, Every},
    ImplementedArea{"stock click targets", true, Every},
    ImplementedArea{"reserve stock deals", true, Every},
    ImplementedArea{"space filling", false, SpaceFilling},
    ImplementedArea{"tableau spreading", false, TableauSpreading},
    ImplementedArea{"foundation spreading", true, Every},
    ImplementedArea{"reserve spreading", true, Every},
    ImplementedArea{"tableau layout", true, Every},
    ImplementedArea{"foundation layout", true, Every},
    ImplementedArea{"reserve layout", true, Every},
    ImplementedArea{"second-waste layout", true, Every},
    ImplementedArea{"stock layout", true, Every},
    ImplementedArea{"layout rows", true, Every},
    ImplementedArea{"deal counts", true, Every},
    ImplementedArea{"face-up counts", true, Every},
    ImplementedArea{"stripped decks", true, Every},
    ImplementedArea{"jokers used", true, Every},
    ImplementedArea{"second-waste card", true, Every},
};
}  // namespace

std::span<const ImplementedArea> ImplementedAreas() { return Areas; }

bool EngineImplements(std::string_view area, int value) {
  const auto it = std::find_if(Areas.begin(), Areas.end(),
                               [&](const ImplementedArea& a) { return a.name == area; });
  if (it == Areas.end()) return false;
  if (it->everyKnownCode) return true;
  return std::any_of(it->codes.begin(), it->codes.end(),
                     [&](const CodeSpan& s) { return s.low <= value && value <= s.high; });
}

}  // namespace quillon
