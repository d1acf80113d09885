#include "engine/implemented_codes.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/redeal_kind.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/space_rule.h"
#include "engine/codes/special_kind.h"
#include "engine/codes/spreading.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int Lowest = SHRT_MIN;
constexpr int Highest = SHRT_MAX;

template <typename Code>
constexpr CodeSpan One(Code code) {
  return {static_cast<int>(code), static_cast<int>(code)};
}

// Ordinary games only: the special kinds come with their families.
constexpr std::array SpecialKinds{CodeSpan{Lowest, CodeValue(SpecialKind::Ordinary)}};

// The pile rules carried out in full; the rest come with their games.
constexpr std::array RuleCodes{
    One(RuleCode::InSuit),
    One(RuleCode::SameColour),
    One(RuleCode::AnySuit),
    One(RuleCode::AlternateColour),
    One(RuleCode::NoBuilding),
    One(RuleCode::Closed),
    One(RuleCode::EmptyOnly),
    One(RuleCode::EmptyWhenStockEmpty),
    One(RuleCode::AnySuitAlias),
    One(RuleCode::QueenOnEmpty),
    One(RuleCode::InSuitNoQueenOnKingOrJack),
    One(RuleCode::WholeDeck),
    One(RuleCode::NoAceBelowTableauTop),
    One(RuleCode::SingleOnCards),
    One(RuleCode::ClosedA),
    One(RuleCode::ClosedB),
    One(RuleCode::ClosedC),
};

// Any card, a plain rank, and every code of the building and moving rules.
constexpr std::array BaseRanks{
    CodeSpan{CodeValue(BaseCode::AnyCard), King},
    One(BaseCode::AceOfGroup),
    One(BaseCode::SequencesAnySuit),
    One(BaseCode::SequencesInSuitS),
    One(BaseCode::KingOfDistinctGroup),
    One(BaseCode::AceOfDistinctGroup),
    One(BaseCode::SingleCard),
    One(BaseCode::FromStockOrWaste),
    One(BaseCode::NotFromTableau),
    One(BaseCode::TwoOfDistinctGroup),
    One(BaseCode::BelowFirstBase),
    One(BaseCode::RankOfStartedFoundations),
    One(BaseCode::RankOfStartedOrReserve),
    One(BaseCode::SequencesUpward),
    One(BaseCode::ReserveThenWaste),
    One(BaseCode::SequencesInSuit),
    One(BaseCode::SequencesSameColour),
    One(BaseCode::SequencesNeighbours),
};

// The stock's own redeal of the waste only; the games' redeals come with their families.
constexpr std::array RedealKinds{CodeSpan{Lowest, CodeValue(RedealKind::WasteOnly)}};

// Every space rule the filler knows (not 15).
constexpr std::array SpaceFilling{
    One(SpaceRule::None),
    One(SpaceRule::FromFirstReserve),
    One(SpaceRule::WasteOrStock),
    One(SpaceRule::StockOrWaste),
    One(SpaceRule::WasteOrStockUntilSpecialDrop),
    One(SpaceRule::ThreeFromWaste),
    One(SpaceRule::WasteToCornerColumns),
    One(SpaceRule::StockToLaterColumns),
    One(SpaceRule::WasteOrStockWithReserves),
    One(SpaceRule::FourFromStock),
    One(SpaceRule::WasteOrStockAfterReserves),
    One(SpaceRule::WasteOrStockLastRows),
    One(SpaceRule::FourFromWasteOrStock),
    One(SpaceRule::ReservesFromStock),
    One(SpaceRule::FromPartnerColumn),
    One(SpaceRule::SlotsFromStock),
    One(SpaceRule::StockLeavingOneSpace),
    One(SpaceRule::FourHiddenLastShown),
    One(SpaceRule::WasteOrStockMiddleA),
    One(SpaceRule::WasteOrStockMiddleB),
    One(SpaceRule::WasteOrStockBesideFoundation),
};

// Every spreading but the grid whose cards are drop targets of their own, not built yet.
constexpr std::array TableauSpreadings{
    CodeSpan{CodeValue(TableauSpreading::None), CodeValue(TableauSpreading::GridWithGaps)},
    CodeSpan{CodeValue(TableauSpreading::FanLeft), CodeValue(TableauSpreading::FanDownWide)},
};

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
    ImplementedArea{"tableau spreading", false, TableauSpreadings},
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
