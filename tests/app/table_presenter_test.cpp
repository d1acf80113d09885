// The table presenter over a dealt FreeCell table: carrying, dropping and flying cards draw the
// piles as the engine left them (never a shortened copy), each changed pile once a command,
// and the table ends as a fresh drawing shows it; sounds come from the resource library.
#include "app/table_presenter.h"

#include <gtest/gtest.h>

#include "core/pile_string.h"
#include "engine/autoplay.h"
#include "engine/pile_geometry.h"
#include "tests/render/drawing/drawing_fixture.h"

namespace quillon::testing {
namespace {

class NoFrame : public TableFrame {
 public:
  void UpdateCaption() override {}
  void ShowScore() override {}
  void UpdateTimeDisplay() override {}
  void UpdatePlayCommands() override {}
  void UpdateScrollRange() override {}
};

// The player's message boxes: what the table showed when one opened.
class MessageBoxes : public MessageSink {
 public:
  void InfoMessage(const std::string&) override { onMessage(); }
  std::function<void()> onMessage;
};

class TablePresenterTest : public DrawingTest {
 protected:
  void SetUp() override {
    table.Write(pos::CardMoveSpeed, "0");  // flights without waiting
    OpenGame(FreeCellGame);
    widget.resize(width_, height_);
    widget.show();  // cards fly only over a table in sight
    TableRenderer& drawn = presenter.Renderer();
    drawn.SetPreferences(&preferences);
    drawn.Resize(width_, height_);
    drawn.PrepareBackground();
    presenter.DrawWholeTable();
    // Whenever the picture changes, every card is in a pile: none was taken out to draw.
    drawn.onSurfaceChanged = [this](const QRect&) {
      ++pictureChanges;
      if (CardsInPiles() != table.Param(gp::Cards)) cardsTakenOutToDraw = true;
    };
  }

  std::vector<PileString> Piles() const {
    std::vector<PileString> piles;
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      for (const PileString& pile : table.piles.List(group)) piles.push_back(pile);
    }
    return piles;
  }
  int CardsInPiles() const {
    int cards = 0;
    for (const PileString& pile : Piles()) cards += CardCount(pile);
    return cards;
  }
  QPoint TopCardCentre(PileRef pile) const {
    return CardRect(pile, CardCount(table.piles.Pile(pile)) - 1).center();
  }
  // The table as the fixture's own renderer draws it from scratch.
  QImage FreshTable() {
    renderer->DrawTable();
    return renderer->TableBuffer();
  }
  bool SurfaceShowsTheTable() const {
    const TableRenderer& drawn = presenter.Renderer();
    return drawn.TableBuffer()
               .copy(drawn.Surface().rect())
               .convertToFormat(drawn.Surface().format()) == drawn.Surface();
  }

  TableWidget widget;
  NoFrame frame;
  MessageBoxes boxes;
  // The engine and its view refer to each other, as in the window.
  TablePresenter presenter{table, engine, *graphics, *loader, boxes, widget, frame};
  Engine engine{table, presenter};
  int pictureChanges = 0;
  bool cardsTakenOutToDraw = false;
};

TEST_F(TablePresenterTest, LiftedCardsLeaveThePictureNotThePileAndComeBackWhenPutBack) {
  const PileRef column{PileGroup::Tableau, 0};
  const std::vector<PileString> dealt = Piles();
  const QImage dealtPicture = presenter.Renderer().TableBuffer().copy();
  const QPoint from = TopCardCentre(column);
  presenter.Press(Qt::LeftButton, from);
  presenter.Move(from + QPoint(0, 300), true);
  ASSERT_TRUE(presenter.Carrying());
  EXPECT_EQ(Piles(), dealt);
  // The table beneath shows the column as if its top card were gone.
  PileString& cards = table.piles.Pile(column);
  const PileString whole = cards;
  cards.resize(whole.size() - 3);
  const QImage lifted = FreshTable();
  cards = whole;
  EXPECT_EQ(presenter.Renderer().TableBuffer(), lifted);

  // Released where no pile takes it: the column is drawn once, whole again.
  pictureChanges = 0;
  presenter.Release(Qt::LeftButton, from + QPoint(0, 300));
  EXPECT_FALSE(presenter.Carrying());
  EXPECT_EQ(pictureChanges, 1);
  EXPECT_EQ(Piles(), dealt);
  EXPECT_EQ(presenter.Renderer().TableBuffer(), dealtPicture);
  EXPECT_TRUE(SurfaceShowsTheTable());
  EXPECT_FALSE(cardsTakenOutToDraw);
}

TEST_F(TablePresenterTest, ADropDrawsEachChangedPileOnce) {
  const PileRef column{PileGroup::Tableau, 0};
  const PileRef cell{PileGroup::Reserve, 0};
  const PileString card = TopCard(table.piles.Pile(column));
  const PilePoint cellAt = PileBase(table, cell);
  const QPoint from = TopCardCentre(column);
  presenter.Press(Qt::LeftButton, from);
  const QPoint to(cellAt.x + CardWidth() / 2, cellAt.y + CardHeight() / 2);
  for (int k = 1; k <= 3; ++k) presenter.Move(from + (to - from) * k / 3, true);
  pictureChanges = 0;
  presenter.Release(Qt::LeftButton, to);
  ASSERT_EQ(table.piles.Pile(cell), card);
  // The column and the cell, nothing twice.
  EXPECT_EQ(pictureChanges, 2);
  EXPECT_EQ(presenter.Renderer().TableBuffer(), FreshTable());
  EXPECT_TRUE(SurfaceShowsTheTable());
  EXPECT_FALSE(cardsTakenOutToDraw);
}

TEST_F(TablePresenterTest, CardsFlyToTheirPilesWithoutLeavingThem) {
  // Autoplay sends the ace on top of a column up, in flight.
  engine.autoplayActive = true;
  presenter.Handle([this] { FinishingSweep(engine); });
  int up = 0;
  for (const PileString& pile : table.piles.FoundationList) up += CardCount(pile);
  EXPECT_GT(up, 0);
  EXPECT_EQ(presenter.Renderer().TableBuffer(), FreshTable());
  EXPECT_TRUE(SurfaceShowsTheTable());
  EXPECT_FALSE(cardsTakenOutToDraw);
}

TEST_F(TablePresenterTest, AMessageBoxOpensOverTheMovesMadeSoFar) {
  const PileRef column{PileGroup::Tableau, 1};
  int drawnWhenShown = -1;
  boxes.onMessage = [&] { drawnWhenShown = pictureChanges; };
  pictureChanges = 0;
  presenter.Handle([&] {
    table.piles.Pile(column).clear();
    presenter.RedrawPile(column);
    presenter.InfoMessage("Fill the gaps first");
  });
  EXPECT_EQ(drawnWhenShown, 1);
  EXPECT_EQ(pictureChanges, 1);  // and not again when the command returns
}

TEST_F(TablePresenterTest, AFlyingCardIsNotShownAtItsGoalBeforeItArrives) {
  const PileRef column{PileGroup::Tableau, 1};
  const PileRef foundation{PileGroup::Foundation, 0};
  const QRect goal = CardRect(foundation, 0);
  const QImage empty = presenter.Renderer().TableBuffer().copy(goal);
  std::vector<QImage> goalSeen;
  TableRenderer& drawn = presenter.Renderer();
  drawn.onSurfaceChanged = [&](const QRect&) {
    goalSeen.push_back(drawn.TableBuffer().copy(goal));
  };
  const QRect start = CardRect(column, CardCount(table.piles.Pile(column)) - 1);
  presenter.Handle([&] {
    // As the engine does: the card is laid on its new pile, both piles redrawn, then it flies.
    PileString& cards = table.piles.Pile(column);
    const CardCode card = TopCode(cards);
    table.piles.Pile(foundation) = TopCard(cards);
    cards.resize(cards.size() - 3);
    presenter.RedrawPile(column);
    presenter.RedrawPile(foundation);
    presenter.AnimateCardMove(card, start.left(), start.top(), goal.left(), goal.top());
  });
  // The column and the empty goal before the flight, the goal with its card after it.
  ASSERT_EQ(goalSeen.size(), 3u);
  EXPECT_EQ(goalSeen[1], empty);
  EXPECT_NE(goalSeen[2], empty);
  EXPECT_EQ(presenter.Renderer().TableBuffer(), FreshTable());
  EXPECT_TRUE(SurfaceShowsTheTable());
}

TEST_F(TablePresenterTest, TheDealFliesCardByCardAndEndsAsTheTableIsDrawn) {
  // Before the first card flies, the table shows the dealt piles empty.
  const PileLists dealt = table.piles;
  for (PileGroup group : {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    for (PileString& pile : table.piles.List(group)) pile.clear();
  }
  const QImage empty = FreshTable();
  table.piles = dealt;
  QImage beforeFlights;
  TableRenderer& drawn = presenter.Renderer();
  const auto check = drawn.onSurfaceChanged;
  drawn.onSurfaceChanged = [&](const QRect& r) {
    if (pictureChanges == 0) beforeFlights = drawn.TableBuffer().copy();
    check(r);
  };
  pictureChanges = 0;
  presenter.AnimateDeal();
  EXPECT_EQ(beforeFlights, empty);
  // Each card is drawn as it lands, and the table once before and once after.
  EXPECT_GE(pictureChanges, table.Param(gp::Cards) + 2);
  EXPECT_EQ(presenter.Renderer().TableBuffer(), FreshTable());
  EXPECT_TRUE(SurfaceShowsTheTable());
  EXPECT_FALSE(cardsTakenOutToDraw);
}

TEST_F(TablePresenterTest, SoundsComeFromTheLibraryUnlessAllAreSwitchedOff) {
  table.Write(pos::SoundsEnabled, "Y");
  presenter.PlaySound("Won");
  const QSoundEffect* won = presenter.Sounds().Effect("Won");
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->source(), loader->SoundUrl("Won"));
  EXPECT_TRUE(won->isPlaying());
  // A sound the library does not hold stops the one that plays.
  presenter.PlaySound("No_such_sound");
  EXPECT_FALSE(won->isPlaying());
  EXPECT_EQ(presenter.Sounds().Effect("No_such_sound"), nullptr);

  table.Write(pos::SoundsEnabled, "N");
  presenter.PlaySound("Stock");
  EXPECT_EQ(presenter.Sounds().Effect("Stock"), nullptr);
}

}  // namespace
}  // namespace quillon::testing
