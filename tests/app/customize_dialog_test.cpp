// The customize dialog through its widgets, offscreen, opened by the main window's commands:
// OK applies every choice at once and keeps it after a restart, Cancel leaves the settings and
// the table exactly as they were, and every back, background and card set can be chosen and draws.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QTreeWidget>
#include <fstream>
#include <sstream>

#include "main_window_fixture.h"
#include "render/background_painter.h"

namespace quillon {
namespace {

// The name must match the widget's object name and the type its class, or nothing is found. A
// function that returns a value can't use ASSERT, so a miss is recorded as a failure under the
// name looked for and null is returned.
template <class W>
W* Widget(TfrmCustomize_Freeware& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

void Tick(TfrmCustomize_Freeware& dialog, const char* name, bool on) {
  Widget<QCheckBox>(dialog, name)->setChecked(on);
}

// The search goes through all levels, since the choices may sit below group nodes, and the caption
// must match exactly and be unique in the whole tree. A failed ASSERT leaves this helper but not
// the calling test, which goes on with the old choice.
void ChooseNode(TfrmCustomize_Freeware& dialog, const char* tree, const char* caption) {
  QTreeWidget* t = Widget<QTreeWidget>(dialog, tree);
  const auto found =
      t->findItems(QString::fromLatin1(caption), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << caption;
  t->setCurrentItem(found.front());
}

void ChooseRow(TfrmCustomize_Freeware& dialog, const char* caption) {
  QListWidget* list = Widget<QListWidget>(dialog, "lstCardSets");
  const auto found = list->findItems(QString::fromLatin1(caption), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << caption;
  list->setCurrentItem(found.front());
}

// findText gives -1 for an unknown caption, and setting the index to -1 would clear the box, so
// the check has to come first.
void ChooseSize(TfrmCustomize_Freeware& dialog, const char* caption) {
  QComboBox* box = Widget<QComboBox>(dialog, "cmbCardSize");
  const int index = box->findText(QString::fromLatin1(caption));
  ASSERT_GE(index, 0) << caption;
  box->setCurrentIndex(index);
}

// The leaves of a tree (items without children), in order.
std::vector<QTreeWidgetItem*> Leaves(QTreeWidget* tree) {
  std::vector<QTreeWidgetItem*> leaves;
  // The iterator visits a parent before its children, from top to bottom, and yields null after
  // the last item.
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
    if ((*it)->childCount() == 0) leaves.push_back(*it);
  }
  return leaves;
}

// Binary mode keeps the bytes as they are on disk, so two results are equal just when the files
// are. A file that can't be opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every character of the parameter block.
std::string WholeBlock(const Table& table) {
  std::string text;
  // Positions count from 1 and are read one character at a time. The bar after each keeps them
  // apart, so a difference at one position can't be hidden by the next.
  for (int position = 1; position <= 750; ++position)
    text += table.parameterBlock.ReadParameter(position, 1) + "|";
  return text;
}

// Stands in for the player. Customize leaves a handler in customize_ that works the dialog's
// widgets and closes it, then gives the main window's own command, so the tests see the effect on
// the real window.
class CustomizeTest : public MainWindowTest {
 protected:
  void Customize(std::function<void(TfrmCustomize_Freeware&)> steps, bool ok) {
    // The steps and the flag are captured by value because the handler stays in customize_ after
    // this function returns.
    customize_ = [steps, ok](TfrmCustomize_Freeware& dialog) {
      steps(dialog);
      if (ok) {
        dialog.accept();
      } else {
        dialog.reject();
      }
      return dialog.result();
    };
    form_->CustomizeCommand();
  }
  // The background buffer has no cards on it, so this is bare cloth. The point is near the top
  // because the fade darkens the cloth further down; an exact colour can be expected here only
  // with the fade off.
  QRgb ClothPixel() const { return form_->Renderer()->BackgroundBuffer().pixel(5, 5); }
};

TEST_F(CustomizeTest, OkAppliesEveryChoiceAtOnceAndARestartKeepsThem) {
  ASSERT_TRUE(Start());
  Customize(
      [](TfrmCustomize_Freeware& d) {
        // The dialog shows the settings as they are.
        EXPECT_TRUE(Widget<QCheckBox>(d, "chkLargeButtons")->isChecked());
        EXPECT_TRUE(Widget<QCheckBox>(d, "chkShowTime")->isChecked());
        EXPECT_FALSE(Widget<QCheckBox>(d, "chkDisableSounds")->isChecked());
        EXPECT_EQ(Widget<QComboBox>(d, "cmbCardSize")->currentText(), "Fit to the window");
        EXPECT_EQ(Widget<QTreeWidget>(d, "trvDecks")->currentItem()->text(0), "Plaiting 1");
        EXPECT_EQ(Widget<QTreeWidget>(d, "trvBackgrounds")->currentItem()->text(0), "Green");
        // The three boxes read above are all flipped here, so a choice that OK failed to store
        // would still show its old value in the checks below.
        Tick(d, "chkLargeButtons", false);
        Tick(d, "chkShowTime", false);
        Tick(d, "chkShowScore", false);
        Tick(d, "chkConfirmQuitGame", true);
        Tick(d, "chkConfirmExit", true);
        Tick(d, "chkDisableSounds", true);
        Tick(d, "chkFadeBackground", false);
        ChooseNode(d, "trvDecks", "Roses");
        ChooseNode(d, "trvBackgrounds", "Navy");
        ChooseRow(d, "Paris");
        // Spider is a wide game: on this small screen only the medium class keeps its set.
        ChooseSize(d, "Medium");
      },
      true);
  // One row holds the same setting in its two forms: padded to the field's width in the parameter
  // block ("014", "002") and plain in the profile ("14", "2"). Navy is 8388608, or 0x800000: 128
  // in the blue byte at the top, nothing in green and red. The sounds box is inverted, so ticking
  // "disable" stores N.
  const struct {
    Field field;
    const char* value;
    const char* key;
    const char* stored;
  } expected[] = {{pos::BackCard, "014", "Back_Card", "14"},
                  {pos::BackgroundFixedColour, "8388608", "Background_Fixed_Col", "8388608"},
                  {pos::BackgroundDefault, "N", "Background_Def", "N"},
                  {pos::BackgroundPicture, "0", "Background_bmp", "0"},
                  {pos::FadeBackground, "N", "Fade_Background", "N"},
                  {pos::SoundsEnabled, "N", "Sounds_Enabled", "N"},
                  {pos::ShowTime, "N", "Show_Time", "N"},
                  {pos::ShowScore, "N", "Show_Score", "N"},
                  {pos::ConfirmQuitGame, "Y", "ConfirmQuitGame", "Y"},
                  {pos::CardSet, "002", "Card", "2"},
                  {pos::CardSizeClass, "M", "Card_Size", "M"}};
  // The lambda reads the table, the profile and form_ anew at each call, so the same expectations
  // serve before and after the restart.
  const auto check = [&](const char* when) {
    for (const auto& e : expected) {
      EXPECT_EQ(T().Read(e.field), e.value) << when << " " << e.key;
      EXPECT_EQ(Stored("Preference", e.key), e.stored) << when << " " << e.key;
    }
    EXPECT_EQ(Stored("Preference", "ToolBar_Large"), "N") << when;
    EXPECT_EQ(Stored("Preference", "ConfirmQuit"), "Y") << when;
    // The size is kept under two keys: Card_Size holds the class, and this one says whether the
    // cards are fitted instead. Choosing Medium must therefore also turn fitting off.
    EXPECT_EQ(Stored("Preference", "Fit_Cards_To_Window"), "N") << when;
    // Applied: panels, toolbar, the standard cards, the navy cloth.
    EXPECT_FALSE(form_->TimeLabel()->isVisibleTo(form_.get())) << when;
    EXPECT_FALSE(form_->ScoreLabel()->isVisibleTo(form_.get())) << when;
    EXPECT_EQ(form_->ToolBar()->iconSize(), QSize(16, 16)) << when;
    EXPECT_EQ(form_->Cards().CardWidth(), 59) << when;
    EXPECT_FALSE(form_->Cards().FittedSize()) << when;
    EXPECT_EQ(QColor(ClothPixel()), QColor(0, 0, 128)) << when;
  };
  check("after OK");
  answer_ = true;  // "Exit?" is now asked
  Close();
  ASSERT_TRUE(Start());
  check("after a restart");
}

TEST_F(CustomizeTest, CancelAfterBrowsingLeavesSettingsAndTableAsTheyWere) {
  ASSERT_TRUE(Start());
  form_->SharpenCardsNow();
  const std::string cfg = FileText(DataFolder() / "Cfg.dat");
  // A deep copy, so that later drawing into the buffer can't change the picture to compare with.
  const QImage table = form_->Renderer()->TableBuffer().copy();
  const std::string before = WholeBlock(T());
  Customize(
      [](TfrmCustomize_Freeware& d) {
        // Several choices in a row make Cancel go back to the state before the first of them, not
        // just undo the last.
        for (const char* back : {"Roses", "Lake", "Snowman"}) ChooseNode(d, "trvDecks", back);
        for (const char* background : {"Meadow", "White", "Parquet", "Standard green"}) {
          ChooseNode(d, "trvBackgrounds", background);
        }
        ChooseRow(d, "Penguins");
        ChooseSize(d, "Extra Large");
        Tick(d, "chkFadeBackground", false);
        Tick(d, "chkShowTime", false);
      },
      false);
  EXPECT_EQ(FileText(DataFolder() / "Cfg.dat"), cfg);
  EXPECT_EQ(WholeBlock(T()), before);
  EXPECT_TRUE(form_->TimeLabel()->isVisibleTo(form_.get()));
  EXPECT_EQ(form_->Renderer()->TableBuffer(), table);
}

TEST_F(CustomizeTest, TheColourDialogsColourAndThenTheDefaultClothAreStoredAsChosen) {
  ASSERT_TRUE(Start());
  colour_ = 0x0000FF;  // red as a colour value: blue, green and red bytes from the top
  Customize([](TfrmCustomize_Freeware& d) { ChooseNode(d, "trvBackgrounds", "Choose a color..."); },
            true);
  // 0x0000FF is 255 in decimal. A free colour has a field of its own, and the fields of the other
  // kinds of background must be cleared beside it, or two kinds would be set at once.
  EXPECT_EQ(T().Read(pos::BackgroundColour), "255");
  EXPECT_EQ(T().Read(pos::BackgroundDefault), "N");
  EXPECT_EQ(T().Read(pos::BackgroundFixedColour), "0");
  EXPECT_EQ(T().Read(pos::BackgroundPicture), "0");
  // Faded from red at the top.
  EXPECT_GE(QColor(ClothPixel()).red(), 250);
  EXPECT_EQ(QColor(ClothPixel()).green(), 0);

  // Teal is 8421376, or 0x808000: 128 in blue and in green. It comes before the standard cloth so
  // that the fixed colour has a value which the next choice must set back to 0.
  Customize([](TfrmCustomize_Freeware& d) { ChooseNode(d, "trvBackgrounds", "Teal"); }, true);
  EXPECT_EQ(T().Read(pos::BackgroundFixedColour), "8421376");
  Customize([](TfrmCustomize_Freeware& d) { ChooseNode(d, "trvBackgrounds", "Standard green"); },
            true);
  EXPECT_EQ(T().Read(pos::BackgroundPicture), "0");
  EXPECT_EQ(T().Read(pos::BackgroundDefault), "Y");
  EXPECT_EQ(T().Read(pos::BackgroundFixedColour), "0");
  EXPECT_EQ(Stored("Preference", "Background_Def"), "Y");
  EXPECT_EQ(ChooseBackground(T()).kind, DefaultBackground);
}

TEST_F(CustomizeTest, APlayerWhoChoseASizeBeforeKeepsItAndANewPlayerGetsFittedCards) {
  // Written before the start, because the window takes its settings from the profile then. The
  // profile gets a size class but no Fit_Cards_To_Window entry, and the class alone must keep the
  // cards from being fitted.
  Profile().WriteString("Preference", "Card_Size", "M");
  ASSERT_TRUE(Start());
  EXPECT_FALSE(form_->Cards().FittedSize());
  EXPECT_EQ(form_->Cards().CardWidth(), 59);
  Customize(
      [](TfrmCustomize_Freeware& d) {
        EXPECT_EQ(Widget<QComboBox>(d, "cmbCardSize")->currentText(), "Medium");
        ChooseSize(d, "Fit to the window");
      },
      true);
  EXPECT_EQ(Stored("Preference", "Fit_Cards_To_Window"), "Y");
  EXPECT_TRUE(form_->Cards().FittedSize());
}

TEST_F(CustomizeTest, TheToolsCommandAndTheTableMenuEntriesOpenTheDialogOnItsFirstPage) {
  ASSERT_TRUE(Start());
  int firstPage = 0;
  customize_ = [&firstPage](TfrmCustomize_Freeware& d) {
    // The page is read inside the handler, while the dialog is open. Rejecting it afterwards
    // leaves the settings alone for the next run.
    if (Widget<QTabWidget>(d, "pgcCustomize")->currentIndex() == 0) ++firstPage;
    d.reject();
    return d.result();
  };
  form_->Action("mnuCustomize")->trigger();
  QMenu* menu = form_->findChild<QMenu*>("popTable");
  ASSERT_NE(menu, nullptr);
  for (QAction* entry : menu->actions()) {
    EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
    entry->trigger();
  }
  // One run comes from the Tools command and three from the entries of the table menu. Another
  // entry in that menu changes both counts.
  EXPECT_EQ(customizeRuns_, 4);
  EXPECT_EQ(firstPage, 4);
}

// Each leaf in turn: the dialog's sample shows it, and chosen with OK the table draws it.
TEST_F(CustomizeTest, EveryBackBackgroundAndCardSetCanBeChosenAndDraws) {
  ASSERT_TRUE(Start());
  // The first run gathers the captions and looks at the samples, then cancels; the loops further
  // down open the dialog again for each caption and press OK. Text is kept rather than items,
  // since the items belong to the dialog's widgets.
  std::vector<QString> backs, backgrounds, sets;
  Customize(
      [&](TfrmCustomize_Freeware& d) {
        // Starts as a null image, which differs from any real sample. Each sample is compared just
        // with the one before it, so a choice that leaves the sample unchanged is caught.
        QImage previous;
        for (QTreeWidgetItem* leaf : Leaves(Widget<QTreeWidget>(d, "trvDecks"))) {
          backs.push_back(leaf->text(0));
          leaf->treeWidget()->setCurrentItem(leaf);
          const QImage sample = d.DeckSample();
          // The card lies at (35, 20): its middle is no cloth.
          EXPECT_NE(sample.pixel(70, 68), d.BackgroundSample().pixel(70, 68))
              << leaf->text(0).toStdString();
          EXPECT_NE(sample, previous) << leaf->text(0).toStdString();
          previous = sample;
        }
        for (QTreeWidgetItem* leaf : Leaves(Widget<QTreeWidget>(d, "trvBackgrounds"))) {
          backgrounds.push_back(leaf->text(0));
          leaf->treeWidget()->setCurrentItem(leaf);
          const QImage sample = d.BackgroundSample();
          EXPECT_NE(sample, previous) << leaf->text(0).toStdString();
          previous = sample;
        }
        QListWidget* list = Widget<QListWidget>(d, "lstCardSets");
        for (int row = 0; row < list->count(); ++row) {
          sets.push_back(list->item(row)->text());
          list->setCurrentRow(row);
          const QImage sample = d.CardSetSample();
          // The ace of hearts, left in the sample, covers the cloth where the others leave it.
          const QImage cloth = d.BackgroundSample();
          // The sample's cards form a block of 131 by 136 in the centre, and this is a strip 30
          // wide and 96 high at its top left. In a sample 231 wide it would start at x = (231 -
          // 131) / 2 = 50.
          const QRect ace((sample.width() - 131) / 2, (sample.height() - 136) / 2, 30, 96);
          int covered = 0;
          for (int y = ace.top(); y <= ace.bottom(); ++y) {
            for (int x = ace.left(); x <= ace.right(); ++x)
              covered += sample.pixel(x, y) != cloth.pixel(x, y) ? 1 : 0;
          }
          // The strip has 30 * 96 = 2880 pixels, and more than 2592 must differ from the cloth.
          // The remaining tenth allows for pixels that match it.
          EXPECT_GT(covered, ace.width() * ace.height() * 9 / 10)
              << list->item(row)->text().toStdString();
        }
      },
      false);
  // Two leaves of each kind at least come from the add-on lists.
  EXPECT_GE(backs.size(), 10u);
  // Without these minimums an empty list would let the loops below pass without testing anything.
  EXPECT_GE(backgrounds.size(), 15u);
  EXPECT_GE(sets.size(), 6u);

  for (const QString& back : backs) {
    Customize(
        [&](TfrmCustomize_Freeware& d) { ChooseNode(d, "trvDecks", back.toLatin1().constData()); },
        true);
    EXPECT_FALSE(form_->Cards().Images().back.isNull()) << back.toStdString();
    EXPECT_EQ(form_->Cards().Images().back.width(), form_->Cards().CardWidth())
        << back.toStdString();
  }
  QRgb lastCloth = 0;
  for (const QString& background : backgrounds) {
    // This entry asks for a colour instead of naming one, and has a test of its own above.
    if (background == "Choose a color...") continue;
    Customize(
        [&](TfrmCustomize_Freeware& d) {
          // The temporary byte array lives until the call ends, so the pointer stays valid.
          // Captions have to fit Latin-1, because the helper turns them back into text that way.
          ChooseNode(d, "trvBackgrounds", background.toLatin1().constData());
        },
        true);
    EXPECT_EQ(ChooseBackground(T()).kind == DefaultBackground, background == "Standard green")
        << background.toStdString();
    const QImage cloth = form_->Renderer()->BackgroundBuffer().copy(0, 0, 64, 64);
    // The first comparison is with 0, which is fully transparent and so unlike an opaque pixel.
    // After that, neighbours in the tree must differ at this one point, which matters when a
    // background is added or moved.
    EXPECT_NE(cloth.pixel(40, 40), lastCloth) << background.toStdString();
    lastCloth = cloth.pixel(40, 40);
  }
  for (const QString& set : sets) {
    Customize([&](TfrmCustomize_Freeware& d) { ChooseRow(d, set.toLatin1().constData()); }, true);
    for (CardCode code : {1, 26, 52}) {
      const QImage* face = form_->Cards().FaceImage(code);
      // ASSERT rather than EXPECT, as the next lines use the pointer.
      ASSERT_NE(face, nullptr);
      EXPECT_FALSE(face->isNull()) << set.toStdString() << " " << code;
      EXPECT_EQ(face->width(), form_->Cards().CardWidth()) << set.toStdString();
    }
  }
}

// Fitted cards follow the window; a window too narrow even for the smallest cards scrolls
// sideways, so that no column is out of reach.
TEST_F(CustomizeTest, FittedCardsFollowTheWindowAndATooNarrowTableScrollsSideways) {
  ASSERT_TRUE(Start());
  // The right edge of the column that reaches furthest. Columns and card width are read at each
  // call, because both the layout and the cards change with the window.
  const auto rightmost = [this] {
    int right = 0;
    for (int i = 0; i < T().Param(gp::TableauColumns); ++i) {
      right = std::max(right, T().mainGame.TableauLeft(i) + form_->Cards().CardWidth());
    }
    return right;
  };
  form_->resize(1000, 700);
  // The condition is never true, so this waits the full 100 ms and lets the resize be handled
  // before anything is measured.
  platform::WaitWithMessages([] { return false; }, 100ms);
  const int wide = form_->Cards().CardWidth();
  EXPECT_LE(rightmost(), form_->Area().width);
  form_->resize(700, 500);
  platform::WaitWithMessages([] { return false; }, 100ms);
  EXPECT_LT(form_->Cards().CardWidth(), wide);
  EXPECT_LE(rightmost(), form_->Area().width);

  form_->resize(360, 400);
  platform::WaitWithMessages([] { return false; }, 100ms);
  auto* scroller = form_->findChild<QScrollArea*>("scrTable");
  ASSERT_NE(scroller, nullptr);
  EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
  EXPECT_GT(form_->TableSurfaceWidget()->width(), scroller->viewport()->width());
  // The limit is now the table's own width, not the window's: the last column may lie outside the
  // view but must be within reach of the scroll bar.
  EXPECT_LE(rightmost(), form_->TableSurfaceWidget()->width());
  // Wide again: no scrolling left.
  form_->resize(1000, 700);
  platform::WaitWithMessages([] { return false; }, 100ms);
  EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
  // The card width depends on the window's size, not on the sizes it had before, so the narrow
  // steps must leave no trace.
  EXPECT_EQ(form_->Cards().CardWidth(), wide);
}

}  // namespace
}  // namespace quillon
