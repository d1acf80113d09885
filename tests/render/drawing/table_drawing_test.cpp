// The whole table of real catalogue deals, probed on the surface the window shows.
#include <gtest/gtest.h>

#include "core/pile_string.h"
#include "engine/pile_geometry.h"
#include "tests/render/drawing/drawing_fixture.h"

namespace quillon::testing {
namespace {

constexpr PileRef Stock{PileGroup::Stock, StockIndex};
constexpr PileRef Waste{PileGroup::Stock, WasteIndex};

class TableDrawingTest : public DrawingTest {
 protected:
  // Every card of every shown column shows its face or its back where it is not covered.
  void ExpectColumnsDrawn() {
    const QImage& surface = renderer->Surface();
    int faces = 0;
    for (int c = 0; c < table.Param(gp::TableauColumns); ++c) {
      const PileRef column{PileGroup::Tableau, c};
      const PileString& cards = table.piles.Pile(column);
      for (int k = 0; k < CardCount(cards); ++k) {
        const CardCode code = CardAt(cards, k);
        const bool up = table.cardTable.IsFaceUp(code);
        const QImage& picture = up ? Face(code) : Back();
        EXPECT_TRUE(ShowsPicture(surface, CardRect(column, k), VisiblePart(column, k), picture))
            << "column " << c << " card " << k << (up ? " face" : " back");
        faces += up ? 1 : 0;
      }
    }
    EXPECT_GT(faces, 0);
  }
};

TEST_F(TableDrawingTest, SpiderShowsFacesBacksStockAndFoundationMarkers) {
  OpenGame(SpiderGame);
  ExpectColumnsDrawn();
  const QImage& surface = renderer->Surface();
  // A face-up top card is not mistaken for a back.
  const PileRef first{PileGroup::Tableau, 0};
  const int top = CardCount(table.piles.Pile(first)) - 1;
  EXPECT_FALSE(ShowsPicture(surface, CardRect(first, top), VisiblePart(first, top), Back()));

  // The 50-card stock grows up and to the left by its thickness.
  ASSERT_EQ(CardCount(table.piles.Pile(Stock)), 50);
  const PilePoint base = PileBase(table, Stock);
  const QRect stockTop = CardRect(Stock, 49);
  EXPECT_EQ(stockTop.topLeft(), QPoint(base.x - 8, base.y - 8));
  EXPECT_TRUE(ShowsPicture(surface, stockTop, QRect(0, 0, CardWidth(), CardHeight()), Back()));
  // Its edge shows right of and below the top card; a stack of one card lies at its base and
  // the cloth comes back where the higher stack was.
  const QPoint edge(stockTop.right() + 2, stockTop.center().y());
  const QPoint lower(stockTop.center().x(), stockTop.bottom() + 2);
  EXPECT_NE(surface.pixel(edge), renderer->BackgroundBuffer().pixel(edge));
  EXPECT_NE(surface.pixel(lower), renderer->BackgroundBuffer().pixel(lower));
  table.piles.StockList[StockIndex].resize(3);
  renderer->RedrawPile(Stock);
  EXPECT_EQ(renderer->Surface().pixel(stockTop.topLeft() + QPoint(3, 3)),
            renderer->BackgroundBuffer().pixel(stockTop.topLeft() + QPoint(3, 3)));

  const QImage marker = Marker("foundation");
  for (int f = 0; f < table.Param(gp::Foundations); ++f) {
    EXPECT_TRUE(ShowsPicture(surface, CardRect({PileGroup::Foundation, f}, 0),
                             QRect(0, 0, CardWidth(), CardHeight()), marker,
                             &renderer->BackgroundBuffer()))
        << "foundation " << f;
  }
  EXPECT_GE(renderer->TableBottom(), CardRect(first, top).bottom());
}

TEST_F(TableDrawingTest, KlondikeShowsEveryEmptyPileMarker) {
  OpenGame(KlondikeGame);
  ExpectColumnsDrawn();
  const QImage& surface = renderer->Surface();
  const QRect whole(0, 0, CardWidth(), CardHeight());
  EXPECT_TRUE(ShowsPicture(surface, CardRect(Waste, 0), whole, Marker("stockstop"),
                           &renderer->BackgroundBuffer()));
  for (int f = 0; f < 4; ++f) {
    EXPECT_TRUE(ShowsPicture(surface, CardRect({PileGroup::Foundation, f}, 0), whole,
                             Marker("foundationa"), &renderer->BackgroundBuffer()));
  }
  // An emptied column shows the marker of the rank that may fill it (a King).
  table.piles.TableauList[3].clear();
  renderer->RedrawPile({PileGroup::Tableau, 3});
  EXPECT_TRUE(ShowsPicture(renderer->Surface(), CardRect({PileGroup::Tableau, 3}, 0), whole,
                           Marker("foundation13"), &renderer->BackgroundBuffer()));
}

TEST_F(TableDrawingTest, FreeCellCellsShowTheirMarkerAndTheGreenFadesDownward) {
  OpenGame(FreeCellGame);
  ExpectColumnsDrawn();
  const QRect whole(0, 0, CardWidth(), CardHeight());
  for (int r = 0; r < 4; ++r) {
    EXPECT_TRUE(ShowsPicture(renderer->Surface(), CardRect({PileGroup::Reserve, r}, 0), whole,
                             Marker("emptyposition"), &renderer->BackgroundBuffer()));
  }
  // The cloth: only green, darker further down, black at the bottom.
  const QImage& cloth = renderer->BackgroundBuffer();
  const QColor high = cloth.pixelColor(5, 5);
  const QColor low = cloth.pixelColor(5, 700);
  EXPECT_EQ(high.red(), 0);
  EXPECT_EQ(high.blue(), 0);
  EXPECT_GT(high.green(), 120);
  EXPECT_LT(low.green(), high.green() / 2);
  EXPECT_EQ(cloth.pixelColor(5, cloth.height() - 1).green(), 0);
}

TEST_F(TableDrawingTest, RedrawPileChangesOnlyThatPile) {
  OpenGame(KlondikeGame);
  // Move the top card of the last column onto the first, as a move would.
  PileString& from = table.piles.TableauList[6];
  PileString& to = table.piles.TableauList[0];
  const PileRef source{PileGroup::Tableau, 6};
  const QRect before = CardRect(source, CardCount(from) - 1).united(CardRect(source, 0));
  to += from.substr(from.size() - 3);
  from.erase(from.size() - 3);
  const QImage old = renderer->Surface().copy();
  changed.clear();
  renderer->RedrawPile(source);
  const QRect diff = DifferenceBounds(old, renderer->Surface());
  ASSERT_FALSE(diff.isEmpty());
  EXPECT_TRUE(before.contains(diff)) << "changed outside the pile";
  ASSERT_FALSE(changed.empty());
  EXPECT_TRUE(changed.back().contains(diff));
  // The uncovered card is the column's top now; the moved card's old place shows the cloth.
  const int top = CardCount(from) - 1;
  EXPECT_TRUE(ShowsPicture(
      renderer->Surface(), CardRect(source, top), QRect(0, 0, CardWidth(), CardHeight()),
      table.cardTable.IsFaceUp(CardAt(from, top)) ? Face(CardAt(from, top)) : Back()));
  const QPoint below = before.bottomLeft() + QPoint(CardWidth() / 2, -2);
  EXPECT_EQ(renderer->Surface().pixel(below), renderer->BackgroundBuffer().pixel(below));
}

TEST_F(TableDrawingTest, DrawPileTopPaintsOnlyTheNewTopCard) {
  OpenGame(KlondikeGame);
  const PileRef column{PileGroup::Tableau, 1};
  const CardCode added = TopCode(table.piles.StockList[StockIndex]);
  table.piles.StockList[StockIndex].resize(table.piles.StockList[StockIndex].size() - 3);
  table.piles.Pile(column) += CardText(added);
  table.cardTable.SetCardFace(added, '1');
  const QImage old = renderer->Surface().copy();
  renderer->DrawPileTop(column);
  const QRect top = CardRect(column, CardCount(table.piles.Pile(column)) - 1);
  EXPECT_TRUE(
      ShowsPicture(renderer->Surface(), top, QRect(0, 0, CardWidth(), CardHeight()), Face(added)));
  EXPECT_TRUE(top.contains(DifferenceBounds(old, renderer->Surface())));
}

TEST_F(TableDrawingTest, InvertingACardTwiceRestoresIt) {
  OpenGame(KlondikeGame);
  const PileRef column{PileGroup::Tableau, 0};  // one card, lying on the cloth
  const QRect card = CardRect(column, 0);
  const QImage old = renderer->Surface().copy();
  const QImage oldBuffer = renderer->TableBuffer().copy();
  renderer->InvertCardRect(card);
  const QPoint inside = card.center();
  EXPECT_EQ(renderer->Surface().pixel(inside) & 0xFFFFFF, ~old.pixel(inside) & 0xFFFFFF);
  EXPECT_EQ(renderer->TableBuffer().pixel(inside) & 0xFFFFFF, ~oldBuffer.pixel(inside) & 0xFFFFFF);
  EXPECT_EQ(renderer->Surface().pixel(card.topLeft()),
            renderer->BackgroundBuffer().pixel(card.topLeft()));
  EXPECT_TRUE(card.contains(DifferenceBounds(old, renderer->Surface())));
  renderer->InvertCardRect(card);
  EXPECT_TRUE(DifferenceBounds(old, renderer->Surface()).isEmpty());
  EXPECT_TRUE(DifferenceBounds(oldBuffer, renderer->TableBuffer()).isEmpty());
}

// A complete foundation is marked inside its top card, one pixel in from the edge.
TEST_F(TableDrawingTest, CompleteFoundationsAreHighlightedByMarkAndColour) {
  OpenGame(KlondikeGame);
  std::string hearts;
  for (int rank = 1; rank <= 13; ++rank) hearts += CardText(rank);
  table.piles.FoundationList[0] = hearts;
  table.piles.FoundationList[1] = CardText(14);  // one card: not complete
  Redraw();
  const PileRef done{PileGroup::Foundation, 0};
  const QRect card = CardRect(done, 12);
  struct Case {
    const char* mark;
    const char* colour;
    bool marks;
  };
  for (const Case c :
       {Case{"0", "5", false}, Case{"2", "5", true}, Case{"2", "99", true}, Case{"4", "3", true}}) {
    preferences.values["HighLights_Foundations_Mark"] = c.mark;
    preferences.values["HighLights_Foundations_Color"] = c.colour;
    renderer->RedrawPile(done);
    const QImage old = renderer->Surface().copy();
    renderer->HighlightFoundations();
    const QRect diff = DifferenceBounds(old, renderer->Surface());
    SCOPED_TRACE(std::string("mark ") + c.mark + " colour " + c.colour);
    if (!c.marks) {
      EXPECT_TRUE(diff.isEmpty());
      continue;
    }
    EXPECT_TRUE(card.adjusted(1, 1, -1, -1).contains(diff));
    const QColor expected = HighlightColour(std::stoi(c.colour));
    if (std::string(c.mark) == "2") {
      EXPECT_EQ(renderer->Surface().pixelColor(card.center()), expected);
      EXPECT_EQ(renderer->Surface().pixelColor(card.topLeft() + QPoint(1, 1)), expected);
    } else {
      EXPECT_FALSE(diff.isEmpty());
    }
    // Redrawing the pile takes the mark away again.
    renderer->RedrawPile(done);
    EXPECT_NE(renderer->Surface().pixelColor(card.center()), expected);
  }
}

TEST_F(TableDrawingTest, DragShadowFallsRightAndBelowTheCard) {
  OpenGame(KlondikeGame);
  const QRect card(300, 400, CardWidth(), CardHeight());
  const QImage old = renderer->Surface().copy();
  table.Write(pos::CardsShadowed, "N");
  renderer->DrawDragShadow(card);
  EXPECT_TRUE(DifferenceBounds(old, renderer->Surface()).isEmpty());

  table.Write(pos::CardsShadowed, "Y");
  renderer->DrawDragShadow(card);
  const QRect diff = DifferenceBounds(old, renderer->Surface());
  ASSERT_FALSE(diff.isEmpty());
  const int right = card.left() + card.width();
  const int bottom = card.top() + card.height();
  EXPECT_GE(diff.right(), right);
  EXPECT_GE(diff.bottom(), bottom);
  EXPECT_GT(diff.top(), card.top());    // the shadow starts below the card's top
  EXPECT_GT(diff.left(), card.left());  // and right of its left edge
  EXPECT_EQ(renderer->Surface().pixel(right - 1, bottom - 2) & 0xFFFFFF, 0u);
  EXPECT_EQ(renderer->Surface().pixel(right - 2, bottom - 1) & 0xFFFFFF, 0u);
  // Lifting the card puts the table back.
  renderer->RestoreCardArea(card.adjusted(0, 0, 20, 20));
  EXPECT_TRUE(DifferenceBounds(old, renderer->Surface()).isEmpty());
}

TEST_F(TableDrawingTest, ScrolledTableDrawsLowerInTheBuffer) {
  OpenGame(KlondikeGame);
  table.mainGame.SetWord(word::ScrollOffset, 120);
  renderer->DrawCardFace(1, 10, 50, CornerStyle::Plain);
  EXPECT_TRUE(ShowsPicture(renderer->TableBuffer(), QRect(10, 170, CardWidth(), CardHeight()),
                           QRect(0, 0, CardWidth(), CardHeight()), Face(1)));
  EXPECT_GE(renderer->TableBottom(), 170 + CardHeight());
}

// Cards carried, in flight or not dealt yet are left out of the picture: the pile looks as it
// would without them (a fanned column, a thick stock that grows thinner, a pile all hidden).
TEST_F(TableDrawingTest, APileWithHiddenTopCardsLooksAsIfTheyWereTakenOff) {
  OpenGame(KlondikeGame);
  struct Case {
    PileRef pile;
    int hidden;
  };
  const Case cases[] = {{{PileGroup::Tableau, 6}, 3}, {Stock, 10}, {{PileGroup::Tableau, 5}, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PileName(c.pile));
    PileString& cards = table.piles.Pile(c.pile);
    const PileString whole = cards;
    ASSERT_GE(CardCount(whole), c.hidden);
    renderer->RedrawPile(c.pile, c.hidden);
    const QImage hidden = renderer->TableBuffer().copy();
    renderer->DrawTable([&](PileRef pile) { return pile == c.pile ? c.hidden : 0; });
    const QImage hiddenWhole = renderer->TableBuffer().copy();
    EXPECT_EQ(cards, whole);
    cards.resize(whole.size() - static_cast<std::size_t>(c.hidden) * 3);
    renderer->RedrawPile(c.pile);
    EXPECT_EQ(renderer->TableBuffer(), hidden);
    renderer->DrawTable();
    EXPECT_EQ(renderer->TableBuffer(), hiddenWhole);
    cards = whole;
    renderer->DrawTable();
  }
}

// Drawing only reads the table: no pile and no state word changes, whatever is drawn.
TEST_F(TableDrawingTest, DrawingChangesNeitherAPileNorAStateWord) {
  OpenGame(KlondikeGame);
  const PileLists piles = table.piles;
  std::vector<int> words;
  for (int w = 0; w < word::Count; ++w) words.push_back(table.mainGame.Word(w));
  renderer->DrawTable([](PileRef) { return 1; });
  renderer->RedrawPile({PileGroup::Tableau, 6}, 2);
  renderer->DrawPileTop(Waste);
  renderer->HighlightFoundations();
  renderer->DrawTable();
  for (int w = 0; w < word::Count; ++w)
    EXPECT_EQ(table.mainGame.Word(w), words[static_cast<std::size_t>(w)]) << w;
  for (PileGroup group :
       {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    EXPECT_EQ(table.piles.List(group), piles.List(group));
  }
}

TEST_F(TableDrawingTest, NothingIsDrawnBeforeTheTableHasASize) {
  renderer->PrepareBackground();
  renderer->DrawTable();
  renderer->RedrawPile({PileGroup::Tableau, 0});
  renderer->InvertCardRect(QRect(0, 0, 71, 96));
  renderer->DrawDragShadow(QRect(0, 0, 71, 96));
  renderer->HighlightFoundations();
  EXPECT_TRUE(renderer->Surface().isNull());
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(table.mainGame.Word(word::DealDrawn), 0);
}

}  // namespace
}  // namespace quillon::testing
