#include "deal/rearrangements.h"
#include "engine/codes/spreading.h"

#include <algorithm>
#include <set>

#include "core/pile_operations.h"
#include "deal/aces_out.h"
#include "deal/deal_codes.h"
#include "deal/deal_number.h"
#include "deal/random_generator.h"
#include "engine/foundation_move.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int GapFilledLength = 9;  // type 15 fills columns up to nine places
constexpr int CyclePlaces = 13;     // type 17: columns 0..11 and reserve 0
constexpr int SumEntries = 16;      // type 18 keeps sixteen cards
constexpr int SumGroup = 4;         // of four cards per rank sum
constexpr int SumWindow = 21;       // court cards go from the first 21 entries
constexpr int TwelveColumns = 4;    // type 22: four columns of twelve cards
constexpr int TwelveCards = 12;
constexpr int GapAfter = 6;

PileRef ColumnRef(int k) { return PileRef{PileGroup::Tableau, k}; }

// Type 1. A pile whose bottom card is a king goes to the bottom of the stock; the pile then
// takes the topmost card of the stock that is not a king, face up.
void KingsToStockBottom(DealContext& deal) {
  Table& table = deal.table();
  const char stockFace = table.Param(gp::StockFaceDown) == 0 ? FaceUp : FaceDown;
  auto handle = [&](PileString& pile) {
    if (CardRank(CardAt(pile, 0)) != King) return;
    PileString& stock = deal.StockPile(StockIndex);
    SetTopCardsFace(table.cardTable, pile, CardCount(pile), stockFace);
    stock.insert(0, pile);
    pile.clear();
    for (int i = CardCount(stock) - 1; i >= 0; --i) {
      const CardCode card = CardAt(stock, i);
      if (IsNoCard(card) || CardRank(card) == King) continue;
      stock.erase(static_cast<std::size_t>(i) * 3, 3);
      pile = CardText(card);
      table.cardTable.SetCardFace(card, FaceUp);
      return;
    }
  };
  for (int k = 0; k < deal.Columns(); ++k) handle(deal.Column(k));
  for (int k = 0; k < deal.Foundations(); ++k) handle(deal.Foundation(k));
}

// Types 2 and 4. The first card of the rank opens column 0; the rest follows face up onto the
// current column, each further card of the rank opening the next one.
void RankOpensColumns(DealContext& deal, int rank) {
  if (deal.Columns() == 0) return;
  const CardCode opener = deal.FirstCard([rank](CardCode c) { return CardRank(c) == rank; });
  if (!deal.TakeCard(opener)) return;
  int column = 0;
  AppendCard(deal.table(), ColumnRef(column), opener, FaceUp);
  while (!deal.cards.empty()) {
    const CardCode card = deal.TakeFront();
    if (CardRank(card) == rank && column + 1 < deal.Columns()) ++column;
    AppendCard(deal.table(), ColumnRef(column), card, FaceUp);
  }
  PlayTableauToFoundations(deal);
}

// Type 3. The columns' cards are gathered and dealt again so that no column holds a rank
// twice, each column keeping its number of places. Cards for which every column already
// holds their rank fill the places still free, so that no card is lost.
void DistinctRanksPerColumn(DealContext& deal) {
  CardArray gathered;
  std::vector<int> places;
  for (int k = 0; k < deal.Columns(); ++k) {
    const PileString& column = deal.Column(k);
    for (int i = 0; i < CardCount(column); ++i) gathered.push_back(CardAt(column, i));
    places.push_back(CardCount(column));
  }
  for (int k = 0; k < deal.Columns(); ++k) {
    PileString& column = deal.Column(k);
    column.clear();
    std::set<int> ranks;
    for (auto it = gathered.begin();
         it != gathered.end() && CardCount(column) < places[static_cast<std::size_t>(k)];) {
      if (ranks.insert(CardRank(*it)).second) {
        column += CardText(*it);
        it = gathered.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (int k = 0; k < deal.Columns() && !gathered.empty(); ++k) {
    PileString& column = deal.Column(k);
    while (CardCount(column) < places[static_cast<std::size_t>(k)] && !gathered.empty()) {
      column += CardText(gathered.front());
      gathered.erase(gathered.begin());
    }
  }
}

// Types 5 and 6. Every card left goes face up onto the column of its rank, less an offset.
void ToColumnOfRank(DealContext& deal, int offset) {
  CardQueue kept;
  for (CardCode card : deal.cards) {
    const int column = CardRank(card) - offset;
    if (IsNoCard(card) || column < 0 || column >= deal.Columns()) {
      kept.push_back(card);
      continue;
    }
    AppendCard(deal.table(), ColumnRef(column), card, FaceUp);
  }
  deal.cards = std::move(kept);
}

// Type 7. Each column's bottom card goes to the foundation of the same index if it takes it.
void BottomCardsToFoundations(DealContext& deal) {
  for (int k = 0; k < deal.Columns() && k < deal.Foundations(); ++k) {
    const CardCode bottom = CardAt(deal.Column(k), 0);
    if (!IsNoCard(bottom)) deal.rules.PlaceOnFirstFoundation(bottom, k, k);
  }
}

// Every card of the rank in the columns becomes a free slot (the card leaves the game).
void RankBecomesGaps(DealContext& deal, int rank) {
  for (int k = 0; k < deal.Columns(); ++k) {
    PileString& column = deal.Column(k);
    for (int i = 0; i < CardCount(column); ++i) {
      if (CardRank(CardAt(column, i)) == rank)
        column.replace(static_cast<std::size_t>(i) * 3, 3, CardText(EmptySlot));
    }
  }
}

// Type 21. After the aces have left the columns, the foundations hold the aces, jacks,
// queens and kings, the hearts on top.
void PresetFoundations(DealContext& deal) {
  RankBecomesGaps(deal, Ace);
  static constexpr std::string_view Preset[] = {"014027040001", "024037050011", "025038051012",
                                                "026039052013"};
  int k = 0;
  for (std::string_view pile : Preset) {
    // A preset card that another step of the deal has already laid somewhere leaves that place.
    for (int i = 0; i < CardCount(pile); ++i) TakeCardOut(deal.table(), CardAt(pile, i), false);
    deal.Foundation(k) = pile;
    SetTopCardsFace(deal.table().cardTable, pile, CardCount(pile), FaceUp);
    ++k;
  }
}

void EmptyColumnWithBottom(DealContext& deal, CardCode code) {
  for (int k = 0; k < deal.Columns(); ++k) {
    if (CardAt(deal.Column(k), 0) == code) {
      deal.Column(k).clear();
      return;
    }
  }
}

// Type 10. The column is drawn from a generator seeded by the deal number, so that a deal
// replayed by its number comes out the same.
void EmptyRandomColumn(DealContext& deal) {
  if (deal.Columns() == 0) return;
  auto state = static_cast<std::uint32_t>(std::stoull(DealDigits(deal.table())));
  const int column = RandomBelow(state, deal.Columns() - 1);
  deal.Column(column).clear();
}

// Type 13. Foundation l takes array entry l, face up.
void FoundationsFromFront(DealContext& deal) {
  const int count = std::min(deal.Foundations(), static_cast<int>(deal.cards.size()));
  for (int l = 0; l < count; ++l) deal.ToFoundation(l, deal.cards[static_cast<std::size_t>(l)]);
  deal.cards.erase(deal.cards.begin(), deal.cards.begin() + count);
}

// Type 15. Kings leave the columns as free slots; short columns are filled up with free slots.
void KingsBecomeGaps(DealContext& deal) {
  RankBecomesGaps(deal, King);
  for (int k = 0; k < deal.Columns(); ++k) {
    PileString& column = deal.Column(k);
    while (CardCount(column) < GapFilledLength) column += CardText(EmptySlot);
  }
}

// Type 17. The cards go round thirteen places; a card whose rank is the place's number goes
// face down to the stock and the place stays, any other goes face up there and moves on.
void ThirteenPlaces(DealContext& deal) {
  // A game without the thirteen places has nowhere to lay the cards.
  if (deal.Columns() < CyclePlaces - 1 || deal.Reserves() < 1) return;
  int place = 1;
  while (!deal.cards.empty()) {
    const CardCode card = deal.TakeFront();
    if (CardRank(card) == place) {
      AppendCard(deal.table(), PileRef{PileGroup::Stock, StockIndex}, card, FaceDown);
      continue;
    }
    const PileRef target =
        place < CyclePlaces ? ColumnRef(place - 1) : PileRef{PileGroup::Reserve, 0};
    AppendCard(deal.table(), target, card, FaceUp);
    place = place % CyclePlaces + 1;
  }
}

// Type 18's order: from the middle entry on, each pick decides the distance to the next.
CardQueue SumOrder(CardQueue cards) {
  CardQueue ordered;
  std::size_t middle = (cards.size() + 1) / 2;  // the middle entry, halves rounded up
  if (middle >= cards.size()) middle = 0;
  auto at = static_cast<std::size_t>(std::max(CardRank(cards[middle]), 0));
  while (!cards.empty()) {
    if (at >= cards.size()) at = 0;
    ordered.push_back(cards[at]);
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(at));
    if (cards.empty()) break;
    at = static_cast<std::size_t>(std::max(CardRank(cards.front()), 0)) +
         (cards.size() % 2 == 0 ? 3 : 2);
  }
  return ordered;
}

// Type 18. Sixteen non-court cards in four groups whose rank sums the game remembers, one card
// per column.
void FourRankSums(DealContext& deal) {
  TMainGame& game = deal.table().mainGame;
  for (int s = 0; s < SumGroup; ++s) game.SetWord(word::DealValue0 + s, 0);
  CardQueue& cards = deal.cards;
  const auto window = std::min<std::size_t>(SumWindow, cards.size());
  cards.erase(std::remove_if(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(window),
                             [](CardCode c) { return IsFaceCard(c); }),
              cards.begin() + static_cast<std::ptrdiff_t>(window));
  cards.resize(std::min<std::size_t>(SumEntries, cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const int sum = static_cast<int>(i) / SumGroup;
    game.SetWord(word::DealValue0 + sum, game.Word(word::DealValue0 + sum) + CardRank(cards[i]));
  }
  if (cards.empty()) return;
  cards = SumOrder(std::move(cards));
  const int columns = std::min(deal.Columns(), static_cast<int>(cards.size()));
  for (int g = 0; g < columns; ++g)
    AppendCard(deal.table(), ColumnRef(g), cards[static_cast<std::size_t>(g)], FaceUp);
  cards.erase(cards.begin(), cards.begin() + columns);
}

// Type 22. Without aces, four columns of twelve cards face up, a free slot after the sixth.
void TwelveWithGap(DealContext& deal) {
  std::erase_if(deal.cards, [](CardCode c) { return CardRank(c) == Ace; });
  const int columns = std::min(TwelveColumns, deal.Columns());
  for (int k = 0; k < columns; ++k) {
    for (int i = 0; i < TwelveCards && !deal.cards.empty(); ++i) {
      AppendCard(deal.table(), ColumnRef(k), deal.TakeFront(), FaceUp);
      if (i + 1 == GapAfter) deal.Column(k) += CardText(EmptySlot);
    }
  }
}
}  // namespace

void RearrangeByDealType(DealContext& deal) {
  const int columns = deal.Columns();
  switch (deal.Param(gp::DealType)) {
    case deal_type::KingsToStockBottom: KingsToStockBottom(deal); return;
    case deal_type::KingsOpenColumns: RankOpensColumns(deal, King); return;
    case deal_type::QueensOpenColumns: RankOpensColumns(deal, Queen); return;
    case deal_type::DistinctRanksPerColumn: DistinctRanksPerColumn(deal); return;
    case deal_type::ColumnOfRankLessTwo: ToColumnOfRank(deal, 2); return;
    case deal_type::ColumnOfRankLessOne: ToColumnOfRank(deal, 1); return;
    case deal_type::BottomCardsToFoundations: BottomCardsToFoundations(deal); return;
    case deal_type::AcesBecomeGaps: RankBecomesGaps(deal, Ace); return;
    case deal_type::PresetFoundations: PresetFoundations(deal); return;
    case deal_type::LowCardsOneColumnEmpty:
      EmptyColumnWithBottom(deal, columns > RanksPerSuit ? columns + RanksPerSuit : columns);
      return;
    case deal_type::RandomColumnEmpty: EmptyRandomColumn(deal); return;
    case deal_type::FoundationsFromFront: FoundationsFromFront(deal); return;
    case deal_type::KingsBecomeGaps: KingsBecomeGaps(deal); return;
    case deal_type::ThirteenPlaces: ThirteenPlaces(deal); return;
    case deal_type::FourRankSums: FourRankSums(deal); return;
    case deal_type::TwelveWithGap: TwelveWithGap(deal); return;
    default: return;
  }
}

void SpreadColumnWithGaps(DealContext& deal) {
  if (static_cast<TableauSpreading>(deal.Param(gp::TableauSpreading)) !=
          TableauSpreading::GridWithGaps ||
      deal.Columns() == 0)
    return;
  PileString& column = deal.Column(0);
  PileString spread;
  for (int i = 0; i < CardCount(column); ++i)
    spread += CardText(CardAt(column, i)) + CardText(EmptySlot);
  column = std::move(spread);
}

}  // namespace quillon
