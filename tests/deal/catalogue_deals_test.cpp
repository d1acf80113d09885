// Every game of the built catalogue, dealt many times: each card once, faces as the game's
// parameters ask, and the same deal again for the same number.
#include <set>

#include "core/text.h"
#include "deal/deal_codes.h"
#include "deal/deal_number.h"
#include "deal/new_deal.h"
#include "deal_fixture.h"
#include "engine/codes/code_of.h"
#include "engine/codes/special_kind.h"
#include "engine/codes/spreading.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "tools/deal/deal_tool.h"

namespace quillon::test {
namespace {

constexpr int DealsPerGame = 300;

// Deal types that put every card of the array on the table.
bool KeepsEveryCard(int dealType) {
  using namespace deal_type;
  return std::set<int>{0,
                       KingsToStockBottom,
                       KingsOpenColumns,
                       DistinctRanksPerColumn,
                       QueensOpenColumns,
                       ColumnOfRankLessOne,
                       BottomCardsToFoundations,
                       FoundationsFromFront,
                       ThirteenPlaces}
      .contains(dealType);
}

// Whether the columns and reserves keep the faces the deal counts give them: no later step
// moves their cards.
bool KeepsDealtFaces(const Table& table) {
  const int start = table.Param(gp::FoundationStart);
  return table.Param(gp::DealType) == 0 &&
         (start < foundation_start::AcesOut || start > foundation_start::ReserveAcesReplaced) &&
         table.Param(gp::SpecialGame) != static_cast<int>(SpecialKind::ReserveAces) &&
         table.Param(gp::SpecialGame) != static_cast<int>(SpecialKind::HeartsCourt) &&
         table.Param(gp::BaseMode) != base_mode::ByRank &&
         table.Param(gp::TableauSpreading) != CodeValue(TableauSpreading::GridWithGaps);
}

// The faces a pile of `count` cards gets from a face-up count or pattern code.
std::string ExpectedFaces(int count, int faceUp) {
  std::string faces;
  for (int i = 0; i < count; ++i) {
    char face = '0';
    if (faceUp >= 1) face = i >= count - faceUp ? '1' : '0';
    if (faceUp == -1) face = i % 2 == 0 ? '1' : '0';
    if (faceUp == -2) face = i % 2 == 0 ? '0' : '1';
    if (faceUp == -3) face = i == 0 ? '1' : '0';
    faces += face;
  }
  return faces;
}

class CatalogueDealsTest : public DealTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(ReadCatalogue(catalogue, QUILLON_GAMES_DAT).has_value()) << QUILLON_GAMES_DAT;
    ASSERT_FALSE(catalogue.mainGame.GameCatalogue.empty());
  }
  // Loads the game into the fixture's table, as the window does when a game is opened.
  void Load(int game) {
    table = Table{};
    table.mainGame.GameCatalogue = catalogue.mainGame.GameCatalogue;
    table.Write(pos::GameNumber, ZeroFilled(game, 4));
    table.Write(pos::GameName, GameName(table.mainGame, game));
    ASSERT_FALSE(LoadGameParameters(table, QUILLON_GAMES_DAT).has_value()) << "game " << game;
  }
  void CheckFaces() {
    const int stockFaces = table.Param(gp::StockFaceDown) == 0 ? '1' : '0';
    if (table.Param(gp::DealType) != deal_type::ThirteenPlaces) {
      EXPECT_EQ(Faces(Stock()), std::string(static_cast<std::size_t>(CardCount(Stock())),
                                            static_cast<char>(stockFaces)));
    }
    for (int k = 0; k < MaxFoundations; ++k) {
      const std::string faces = Faces(Foundation(k));
      EXPECT_EQ(faces.find('0'), std::string::npos) << "foundation " << k;
    }
    if (!KeepsDealtFaces(table)) return;
    for (int k = 0; k < table.Param(gp::TableauColumns); ++k) {
      EXPECT_EQ(Faces(Column(k)),
                ExpectedFaces(CardCount(Column(k)), table.Param(gp::DealTableauFaceUp + k)))
          << "column " << k;
    }
    for (int l = 0; l < table.Param(gp::Reserves); ++l) {
      EXPECT_EQ(Faces(Reserve(l)),
                ExpectedFaces(CardCount(Reserve(l)), table.Param(gp::DealReserveFaceUp + l)))
          << "reserve " << l;
    }
  }

  Table catalogue;
};

TEST_F(CatalogueDealsTest, EveryGameDealsItsCardsOnce) {
  for (const std::string& line : catalogue.mainGame.GameCatalogue) {
    const int game = CatalogueLineNumber(line);
    SCOPED_TRACE("game " + std::to_string(game));
    Load(game);
    table.randomState = static_cast<std::uint32_t>(game) + 1;
    for (int n = 0; n < DealsPerGame; ++n) {
      if (n > 0) DrawDealNumber(engine);
      SCOPED_TRACE("deal " + table.Read(pos::DealNumber));
      const CardArray cards = Array();
      PrepareNewDeal(engine, DealChoice::SameNumber);
      const std::string dealt = DumpPiles(table);
      ASSERT_TRUE(NoCardTwice());
      const auto onTable = CardsOnTable();
      for (const auto& [card, count] : onTable) {
        ASSERT_NE(std::find(cards.begin(), cards.end(), card), cards.end())
            << "card " << card << " is not in the game";
      }
      if (KeepsEveryCard(table.Param(gp::DealType))) {
        const auto inArray =
            std::count_if(cards.begin(), cards.end(), [](CardCode c) { return c != EmptySlot; });
        ASSERT_EQ(static_cast<long>(onTable.size()), inArray) << "every card of the game is dealt";
      }
      CheckFaces();
      PrepareNewDeal(engine, DealChoice::SameNumber);
      ASSERT_EQ(DumpPiles(table), dealt) << "the same number deals the same table";
    }
  }
  EXPECT_TRUE(view.messages.empty());
}

}  // namespace
}  // namespace quillon::test
