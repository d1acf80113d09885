// The choose-a-game dialog on the offscreen platform with the catalogue, SOL.RGF and solp.dat
// of this build: every game in each of its lists, the current game preselected, the choice
// written, the refusals, favourites and recents, and previews drawn from each game's layout.
#include "ui/frm_open_game.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/game_types.h"
#include "store/game_lists.h"
#include "tools/previews/preview_pieces.h"

namespace quillon {
namespace {

constexpr int FreeCell = 6;
constexpr int NapoleonsSquare = 12;
const std::filesystem::path Program = QUILLON_OUTPUT_DIR;

class ChooseGameTest : public ::testing::Test {
 protected:
  // The two loaders signal success in opposite ways: ReadCatalogue gives something that tests
  // false, OpenMainLibrary gives true. Spider, game 18, is the current game unless a test writes
  // another number.
  void SetUp() override {
    ASSERT_FALSE(ReadCatalogue(table_, Program / "GAMES.DAT"));
    ASSERT_TRUE(libraries_.OpenMainLibrary(messages_));
    table_.Write(pos::GameNumber, "0018");
  }
  // The services point into the fixture, so a dialog must not outlive it. No record source is set
  // here; the test of won and lost pictures adds its own. The width is captured by value because
  // the dialog may ask for it after this call has returned.
  OpenGameServices Services(int screenWidth = 1280) {
    OpenGameServices services;
    services.table = &table_;
    services.profile = &profile_;
    services.loader = &loader_;
    services.messages = &messages_;
    services.programFolder = Program;
    services.showRules = [this](int game) { rulesShown_.push_back(game); };
    services.screenWidth = [screenWidth] { return screenWidth; };
    return services;
  }
  // The dialog is prepared before it is handed over, so a test writes the profile and table
  // entries it depends on before calling this.
  std::unique_ptr<TfrmOpenGame> Dialog(int screenWidth = 1280) {
    auto dialog = std::make_unique<TfrmOpenGame>(Services(screenWidth));
    dialog->PrepareToShow();
    return dialog;
  }
  std::vector<int> Games() const {
    std::vector<int> games;
    for (const std::string& line : table_.mainGame.GameCatalogue)
      games.push_back(CatalogueLineNumber(line));
    return games;
  }
  // The game's node under the group node tagged `groupTag`, the group expanded first.
  static QTreeWidgetItem* InGroup(QTreeWidget* tree, int groupTag, int game) {
    // Group nodes and game nodes keep their numbers in the same data role, so a tag can also match
    // a game's node. A match without the wanted child therefore does not end the search. Children
    // are counted after the expansion, which also finds those added by it.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      if ((*it)->data(0, Qt::UserRole).toInt() != groupTag) continue;
      (*it)->setExpanded(true);
      for (int i = 0; i < (*it)->childCount(); ++i) {
        if ((*it)->child(i)->data(0, Qt::UserRole).toInt() == game) return (*it)->child(i);
      }
    }
    return nullptr;
  }

  // The declaration order matters: the profile's path is taken from the temporary folder, and the
  // loader is built on the libraries and the message sink, so each must be constructed before its
  // user and destroyed after it.
  QTemporaryDir data_;
  Table table_;
  RecordingMessageSink messages_;
  ProfileFile profile_{data_.filePath("Cfg.dat").toStdString()};
  ResourceLibraries libraries_{Program};
  ResourceLoader loader_{libraries_, messages_};
  std::vector<int> rulesShown_;
};

TEST_F(ChooseGameTest, EveryGameIsListedByNameInItsTypeGroupAndInItsFeatureGroups) {
  auto dialog = Dialog();
  dialog->ShowView(GameView::AllGames);
  QTreeWidget* all = dialog->Tree(GameView::AllGames);
  ASSERT_EQ(all->topLevelItemCount(), static_cast<int>(Games().size()));
  // The strict comparison of neighbours checks the order and also rules out two entries with the
  // same name.
  for (int i = 1; i < all->topLevelItemCount(); ++i) {
    EXPECT_LT(all->topLevelItem(i - 1)->text(0), all->topLevelItem(i)->text(0));
  }
  dialog->ShowView(GameView::GameGroups);
  QTreeWidget* groups = dialog->Tree(GameView::GameGroups);
  std::vector<std::string> gamesDat = *ReadGamesDatLines(Program / "GAMES.DAT");
  const GameChoiceLists lists(table_.mainGame, gamesDat);
  for (int game : Games()) {
    const auto type = FindGameType(GameTypeCode(table_.mainGame, game));
    // A group tag of 0 counts as a failure here, since no group could then be searched for the
    // game.
    ASSERT_TRUE(type && type->groupTag != 0) << game << " has a type no group shows";
    EXPECT_TRUE(InGroup(groups, type->groupTag, game))
        << game << " is missing from " << type->caption;
    const GameClasses classes = lists.Find(game)->classes;
    const std::vector<int> features = FeatureGroupsOf(classes);
    // Each game has to yield exactly four feature groups; the loop below then looks for the game
    // in each of them, besides its type group above.
    EXPECT_EQ(features.size(), 4u) << game << " lacks a class";
    for (int tag : features)
      EXPECT_TRUE(InGroup(groups, tag, game)) << game << " is missing from group " << tag;
  }
}

TEST_F(ChooseGameTest, TheCurrentGameIsSelectedAndInSightInEveryView) {
  table_.Write(pos::GameNumber, "0006");
  // FreeCell is put second among the favourites, so a dialog that merely selected the first entry
  // would fail in that view.
  WriteGameList(profile_, GameList::Favorites, {18, FreeCell});
  WriteGameList(profile_, GameList::Recents, {FreeCell});
  auto dialog = Dialog();
  dialog->resize(600, 200);  // a short list, so that the game has to be scrolled to
  dialog->show();
  for (GameView view : {GameView::AllGames, GameView::GameGroups, GameView::Selected,
                        GameView::Favorites, GameView::Recents}) {
    dialog->ShowView(view);
    EXPECT_EQ(dialog->SelectedGame(), FreeCell) << static_cast<int>(view);
    QTreeWidget* tree = dialog->Tree(view);
    // Partly visible is enough: the item's rectangle has to overlap the viewport, not lie wholly
    // inside it.
    EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualItemRect(tree->currentItem())))
        << static_cast<int>(view);
  }
  EXPECT_EQ(dialog->DescriptionLabel("lblGameName")->text(), "FreeCell");
  EXPECT_EQ(dialog->DescriptionLabel("lblDecks")->text(), "Decks: 1");
  EXPECT_EQ(dialog->DescriptionLabel("lblRedeals")->text(), "Redeals: 0");
  EXPECT_EQ(dialog->DescriptionLabel("lblChance")->text(), "Very high");
}

TEST_F(ChooseGameTest, OkWritesTheChoiceAndTheRecentGames) {
  // View 2 is stored before the dialog is made, so it must open on the Selected view and write the
  // same 2 back on OK.
  profile_.WriteInteger("Preference", "Game_TreeType", 2);
  auto dialog = Dialog();
  EXPECT_EQ(dialog->ShownView(), GameView::Selected);
  dialog->ActivateOk();
  EXPECT_EQ(dialog->ChosenNumber(), 18);
  EXPECT_EQ(dialog->ChosenName(), "Spider");
  // The number is stored without padding: the table's "0018" becomes "18" in the profile.
  EXPECT_EQ(profile_.ReadString("Preference", "Game", ""), "18");
  EXPECT_EQ(profile_.ReadString("Preference", "Game_Name", ""), "Spider");
  EXPECT_EQ(profile_.ReadString("Preference", "Game_TreeType", ""), "2");
  EXPECT_EQ(profile_.ReadString("Preference", "Open_Show_Won_Lost", ""), "N");
  EXPECT_EQ(ReadGameList(profile_, GameList::Recents), std::vector<int>{18});
  // A stored view that does not exist shows the alphabetical list.
  profile_.WriteInteger("Preference", "Game_TreeType", -1);
  EXPECT_EQ(Dialog()->ShownView(), GameView::AllGames);
}

TEST_F(ChooseGameTest, RefusalsNameWhatIsWrong) {
  auto narrow = Dialog(640);
  table_.Write(pos::GameNumber, std::to_string(NapoleonsSquare));
  // The dialog was prepared while Spider was current, so it is prepared again to take up the new
  // game number.
  narrow->PrepareToShow();
  narrow->ActivateOk();
  // The assertion stops the test before the first message is indexed if none or several were
  // reported.
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0],
            "Your video card's display is 640x480 pixels.\rYou can't play: Napoleon's "
            "Square\rPlease set your "
            "screen resolution to 800x600 pixels or higher.");
  // A refused OK leaves the chosen number at -1, so a caller can tell that no game was picked.
  EXPECT_EQ(narrow->ChosenNumber(), -1);
  // Rules opens the selected game's page; with a group node selected there is no game.
  narrow->ActivateRules();
  EXPECT_EQ(rulesShown_, std::vector<int>{NapoleonsSquare});
  narrow->ShowView(GameView::GameGroups);
  // A top-level node of this tree is a group, so selecting it leaves both buttons without a game.
  narrow->Tree(GameView::GameGroups)
      ->setCurrentItem(narrow->Tree(GameView::GameGroups)->topLevelItem(1));
  narrow->ActivateRules();
  narrow->ActivateOk();
  EXPECT_EQ(messages_.messages.back(), "Open a game");
  // Rules was pressed before OK, so its message is the last but one.
  EXPECT_EQ(messages_.messages[messages_.messages.size() - 2], "Select a game");
  // An empty catalogue gives empty lists.
  table_.mainGame.GameCatalogue.clear();
  auto empty = Dialog();
  EXPECT_EQ(empty->Tree(GameView::AllGames)->topLevelItemCount(), 0);
  empty->ActivateOk();
  EXPECT_EQ(messages_.messages.back(), "Open a game");
}

TEST_F(ChooseGameTest, ADoubleClickOnTheFavouritesEntryAddsTheGameLastSelected) {
  auto dialog = Dialog();
  dialog->ShowView(GameView::Favorites);
  QTreeWidget* favorites = dialog->Tree(GameView::Favorites);
  ASSERT_EQ(favorites->topLevelItemCount(), 1);
  QTreeWidgetItem* entry = favorites->topLevelItem(0);
  EXPECT_EQ(entry->text(0), "(Double click to add a game)");
  // The signal is emitted directly, without a mouse event. Spider was preselected as the current
  // game, so it is the one to be added although the entry itself stands for no game.
  emit favorites->itemDoubleClicked(entry, 0);
  EXPECT_EQ(ReadGameList(profile_, GameList::Favorites), std::vector<int>{18});
  ASSERT_EQ(favorites->topLevelItemCount(), 2);
  // The new favourite comes first in the list, ahead of the other remaining entry.
  EXPECT_EQ(favorites->topLevelItem(0)->text(0), "Spider");
}

// A player's records: FreeCell won, Spider played and lost, nothing else played.
class FixedRecords : public GameRecordSource {
 public:
  // The record holds won, then played: {2, 3} is two wins in three games and {0, 4} four games
  // without a win. An unplayed game is given as zero counts instead of an empty result, so the
  // dialog has to treat those as not played.
  std::optional<GameRecord> Record(int game, const std::string& player) const override {
    players.push_back(player);
    if (game == FreeCell) return GameRecord{2, 3};
    if (game == 18) return GameRecord{0, 4};
    return GameRecord{0, 0};
  }
  // Mutable because Record is const yet notes the name it was asked for.
  mutable std::vector<std::string> players;
};

TEST_F(ChooseGameTest, WithWonAndLostShownEachGameShowsItsPlayersRecord) {
  profile_.WriteString("Preference", "Open_Show_Won_Lost", "Y");
  table_.Write(pos::PlayerName, "Anna");
  FixedRecords records;
  OpenGameServices services = Services();
  services.records = &records;
  TfrmOpenGame dialog(services);
  dialog.PrepareToShow();
  // The expected picture takes its top left pixel as the transparent colour, then passes through
  // an icon at 16 by 16 in the same format as the tree's icons, so that the two images can be
  // compared for equality.
  auto picture = [&](const std::string& name) {
    QImage image;
    loader_.LoadResourceBitmap(image, name);
    const QIcon icon(QPixmap::fromImage(WithTransparentColour(image, image.pixel(0, 0))));
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  auto shown = [&](int game) {
    for (QTreeWidgetItemIterator it(dialog.Tree(GameView::AllGames)); *it; ++it) {
      if ((*it)->data(0, Qt::UserRole).toInt() == game) {
        return (*it)->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
      }
    }
    // A game missing from the tree gives a null image, which cannot equal a loaded picture.
    return QImage();
  };
  // Were the two pictures alike, the FreeCell check below could not tell a won game from a plain
  // one.
  ASSERT_NE(picture("TREE5_FREECELL_TYPE_WIN"), picture("TREE5_FREECELL_TYPE"));
  EXPECT_EQ(shown(FreeCell), picture("TREE5_FREECELL_TYPE_WIN"));
  EXPECT_EQ(shown(18), picture("TREE5_SPIDER_TYPE_NOWIN"));
  EXPECT_EQ(shown(0), picture("TREE5_KLONDIKE_TYPE_NOPLAYED"));
  EXPECT_EQ(records.players.front(), "Anna");
}

TEST_F(ChooseGameTest, EveryPreviewIsTheGamesOwnLayoutAndIsDrawnWhereItSays) {
  const GamePreviewPainter painter(loader_, Program / "solp.dat");
  for (int game : Games()) {
    // A fresh table for each game keeps pieces of the previous layout out of the comparison; only
    // the catalogue is carried over.
    Table laid;
    laid.mainGame.GameCatalogue = table_.mainGame.GameCatalogue;
    ASSERT_FALSE(LayOutPreviewTable(laid, Program / "GAMES.DAT", game));
    const std::vector<PreviewPiece> expected = PreviewPiecesOf(laid);
    // Without this minimum, two empty lists would compare equal and pass.
    EXPECT_GT(expected.size(), 8u) << game;
    EXPECT_EQ(painter.Pieces(game), expected) << "solp.dat is stale for game " << game;
  }
  // FreeCell's first column: its cards are mini faces, drawn over the cloth where the line says.
  QImage green(QSize(PreviewBoxWidth, PreviewBoxHeight), QImage::Format_RGB32);
  // The cloth is one flat colour, so a sampled pixel that differs from it must have been drawn by
  // the painter.
  green.fill(QColor(0, 96, 0));
  const QImage preview = painter.Draw(FreeCell, green.size(), green);
  int faces = 0;
  for (const PreviewPiece& piece : painter.Pieces(FreeCell)) {
    if (piece.picture > 52) continue;
    // The top strip of each card shows (the next card covers the rest), and it is no cloth.
    const QRgb strip =
        preview.pixel(piece.x + PreviewDrawOffsetX + 12, piece.y + PreviewDrawOffsetY + 2);
    faces += strip != green.pixel(0, 0) ? 1 : 0;
  }
  // FreeCell deals all 52 cards, so the limit leaves room for four samples that happen to match
  // the cloth.
  EXPECT_GE(faces, 48);
}

}  // namespace
}  // namespace quillon
