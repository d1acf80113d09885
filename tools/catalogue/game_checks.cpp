#include "tools/catalogue/game_checks.h"

#include "engine/implemented_codes.h"

#include "core/game_params.h"
#include "tools/catalogue/deck_count.h"

namespace quillon::catalogue {

namespace {

struct PileRun {
  int first;
  int length;
  int countParameter;  // how many piles of this kind the game has
};

constexpr int kFoundationSlots = 16;
constexpr int kColumnSlots = 40;
constexpr int kReserveSlots = 12;

constexpr PileRun kPileRuns[] = {
    {gp::FoundationBaseRank, kFoundationSlots, gp::Foundations},
    {gp::FoundationDirection, kFoundationSlots, gp::Foundations},
    {gp::FoundationRule, kFoundationSlots, gp::Foundations},
    {gp::FoundationStart, kFoundationSlots, gp::Foundations},
    {gp::TableauBaseRank, kColumnSlots, gp::TableauColumns},
    {gp::TableauDirection, kColumnSlots, gp::TableauColumns},
    {gp::TableauRule, kColumnSlots, gp::TableauColumns},
    {gp::TableauWrapMode, kColumnSlots, gp::TableauColumns},
    {gp::TableauStockDeal, kColumnSlots, gp::TableauColumns},
    {gp::ReserveRule, kReserveSlots, gp::Reserves},
    {gp::ReserveStockDeal, kReserveSlots, gp::Reserves},
    {gp::DealTableau, kColumnSlots, gp::TableauColumns},
    {gp::DealTableauFaceUp, kColumnSlots, gp::TableauColumns},
    {gp::DealReserve, kReserveSlots, gp::Reserves},
    {gp::DealReserveFaceUp, kReserveSlots, gp::Reserves},
};

struct Limit {
  int parameter;
  int low;
  int high;
};

constexpr Limit kPileLimits[] = {
    {gp::Foundations, 0, kFoundationSlots}, {gp::TableauColumns, 0, kColumnSlots},
    {gp::Reserves, 0, kReserveSlots},       {gp::StockPiles, 0, 3},
    {gp::SecondWastePiles, 0, 1},           {gp::Jokers, 0, 4},
};

constexpr int kHighestPlainCount = 1000;

const PileRun* RunOf(int parameter) {
  for (const PileRun& run : kPileRuns) {
    if (parameter >= run.first && parameter < run.first + run.length) return &run;
  }
  return nullptr;
}

void CheckRequired(const GameDefinition& game, Diagnostics& diagnostics) {
  const Location start{game.sourceFile, 1};
  if (!game.number.IsSet()) diagnostics.Add(start, "missing 'number'");
  if (!game.name.IsSet()) diagnostics.Add(start, "missing 'name'");
  if (!game.type.IsSet()) diagnostics.Add(start, "missing 'type'");
}

void CheckLimits(const GameDefinition& game, Diagnostics& diagnostics) {
  for (const Limit& limit : kPileLimits) {
    const int value = game.Param(limit.parameter);
    if (value < limit.low || value > limit.high) {
      diagnostics.Add(game.Origin(limit.parameter), ParameterLabel(limit.parameter) + " is " +
                                                        std::to_string(value) + ", outside " +
                                                        std::to_string(limit.low) + ".." +
                                                        std::to_string(limit.high));
    }
  }
  const int cards = game.Param(gp::Cards);
  if (!IsSupportedDeckSize(cards)) {
    diagnostics.Add(game.Origin(gp::Cards),
                    "'cards' is " + std::to_string(cards) +
                        "; a game has 52, 104, 156 or 208 cards, or 1 to 51");
  }
}

void CheckCodes(const GameDefinition& game, const KnownCodes& codes, Diagnostics& diagnostics) {
  for (const CodeArea& area : codes.areas) {
    for (int parameter : area.parameters) {
      if (InUnusedPile(game, parameter)) continue;
      const int value = game.Param(parameter);
      const std::string label = ParameterLabel(parameter) + " is " + std::to_string(value);
      if (!area.Match(value)) {
        diagnostics.Add(game.Origin(parameter),
                        label + ", which is none of the known " + area.name);
      } else if (!EngineImplements(area.name, value)) {
        diagnostics.Add(game.Origin(parameter), label + ", one of the " + area.name +
                                                    " that the engine does not carry out yet");
      }
    }
  }
}

// Cards dealt to a column or reserve the game does not have would vanish from the table.
void CheckDealsToMissingPiles(const GameDefinition& game, Diagnostics& diagnostics) {
  for (int first : {gp::DealTableau, gp::DealReserve}) {
    const PileRun& run = *RunOf(first);
    for (int i = game.Param(run.countParameter); i < run.length; ++i) {
      if (i < 0 || game.Param(first + i) == 0) continue;
      diagnostics.Add(game.Origin(first + i),
                      ParameterLabel(first + i) +
                          " deals cards to a pile the game does not have (" +
                          ParameterLabel(run.countParameter) + " is " +
                          std::to_string(game.Param(run.countParameter)) + ")");
    }
  }
}

void CheckFaceUpCounts(const GameDefinition& game, Diagnostics& diagnostics) {
  const std::pair<int, int> pairs[] = {{gp::DealTableau, gp::DealTableauFaceUp},
                                       {gp::DealReserve, gp::DealReserveFaceUp}};
  for (const auto& [dealt, faceUp] : pairs) {
    const PileRun& run = *RunOf(dealt);
    for (int i = 0; i < run.length && i < game.Param(run.countParameter); ++i) {
      const int count = game.Param(dealt + i);
      const int cards = count > kHighestPlainCount ? 1 : count;
      const int turned = game.Param(faceUp + i);
      if (turned <= cards) continue;
      diagnostics.Add(game.Origin(faceUp + i),
                      ParameterLabel(faceUp + i) + " turns " + std::to_string(turned) +
                          " cards face up, but the pile is dealt " + std::to_string(cards));
    }
  }
}

}  // namespace

std::string ParameterLabel(int parameter) {
  for (const ParameterName& named : ParameterNames()) {
    if (parameter < named.first || parameter >= named.first + named.count) continue;
    const std::string name = "'" + std::string(named.name) + "'";
    if (named.count == 1) return name;
    return "value " + std::to_string(parameter - named.first + 1) + " of " + name;
  }
  return "'p" + std::to_string(parameter) + "'";
}

bool InUnusedPile(const GameDefinition& game, int parameter) {
  const PileRun* run = RunOf(parameter);
  return run && parameter - run->first >= game.Param(run->countParameter);
}

void CheckGame(const GameDefinition& game, const KnownCodes& codes, Diagnostics& diagnostics) {
  CheckRequired(game, diagnostics);
  CheckLimits(game, diagnostics);
  CheckCodes(game, codes, diagnostics);
  CheckDealsToMissingPiles(game, diagnostics);
  CheckFaceUpCounts(game, diagnostics);
  CheckDeckCount(game, diagnostics);
}

}  // namespace quillon::catalogue
