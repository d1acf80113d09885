// A first start of the real program under Xvfb, as a new player meets it: the players are
// asked for once, then the choose-a-game dialog opens; FreeCell is chosen there by keyboard,
// its preview shows the cards where FreeCell's layout puts them, "Rules" opens its page and
// Enter deals it. The next start asks nothing and deals FreeCell again. Screenshots stay in
// the build tree (tests/app/artifacts).
#include <QFile>
#include <QTextStream>

#include "games/catalogue_reader.h"
#include "program_under_xvfb.h"
#include "tools/previews/preview_pieces.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

constexpr int FreeCell = 6;
constexpr int MiniWidth = 25;
constexpr int MiniHeight = 32;

// "game N" and "box X Y" of the preview last drawn.
std::optional<std::pair<int, QPoint>> ReadPreviewReport(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QTextStream in(&file);
  QString word;
  int game = -1, x = 0, y = 0;
  in >> word >> game >> word >> x >> y;
  if (word != "box") return std::nullopt;
  return std::make_pair(game, QPoint(x, y));
}

TEST_F(EndToEnd, AFirstStartAsksForThePlayersOnceThenFreeCellIsChosenByKeyboard) {
  LaunchProgram();
  const QString players = WaitForWindow("^Players$", 30s);
  ASSERT_FALSE(players.isEmpty()) << "the first start did not ask for the players";
  ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/first-start-players.png");
  KeysTo(players, {"Return"});

  const QString chooser = WaitForWindow("^Open a game$", 15s);
  ASSERT_FALSE(chooser.isEmpty()) << "no choose-a-game dialog after the players";
  EXPECT_FALSE(QFile::exists(ReportPath())) << "a game was dealt before one was chosen";
  TypeTo(chooser, "FreeCell");
  std::optional<std::pair<int, QPoint>> preview;
  ASSERT_TRUE(WaitFor(
      [&] {
        preview = ReadPreviewReport(PreviewReportPath());
        return preview && preview->first == FreeCell;
      },
      10s))
      << "typing the name never selected FreeCell";
  const QImage shot =
      ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/first-start-chooser-freecell.png");
  ASSERT_FALSE(shot.isNull());

  // The preview shows FreeCell's own layout: a card wherever the layout puts one, cloth below.
  Table laid;
  const std::filesystem::path gamesDat = std::filesystem::path(QUILLON_OUTPUT_DIR) / "GAMES.DAT";
  ASSERT_FALSE(ReadCatalogue(laid, gamesDat));
  ASSERT_FALSE(LayOutPreviewTable(laid, gamesDat, FreeCell));
  const QPoint box = preview->second;
  int cards = 0, shown = 0, lowest = 0;
  for (const PreviewPiece& piece : PreviewPiecesOf(laid)) {
    if (piece.picture > 52) continue;
    ++cards;
    const QPoint strip = box + QPoint(piece.x + PreviewDrawOffsetX + MiniWidth / 2,
                                      piece.y + PreviewDrawOffsetY + 2);
    shown += IsGreen(shot.pixel(strip)) ? 0 : 1;
    lowest = std::max(lowest, piece.y + PreviewDrawOffsetY + MiniHeight);
  }
  EXPECT_EQ(cards, 52);
  EXPECT_EQ(shown, cards) << "cards of the preview are not where FreeCell's layout puts them";
  ASSERT_LT(lowest + 10, PreviewBoxHeight);
  for (int x = 10; x < PreviewBoxWidth - 10; x += 20) {
    EXPECT_TRUE(IsGreen(shot.pixel(box + QPoint(x, lowest + 10))))
        << "no cloth below the columns at " << x;
  }

  KeysTo(chooser, {"alt+r"});
  EXPECT_FALSE(WaitForWindow("^Quillon 2004 Help - FreeCell$", 10s).isEmpty())
      << "Rules did not open FreeCell's page";
  ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/first-start-rules.png");

  KeysTo(chooser, {"Return"});
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(ReportPath()); }, 20s)) << "Enter dealt nothing";
  const auto first = ReadReport(ReportPath());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->game, FreeCell);
  window_ = WaitForWindow("FreeCell\\]$", 5s);
  ASSERT_FALSE(window_.isEmpty()) << "the caption does not name FreeCell";
  CloseThroughTheMenu();

  // The next start asks for nothing and deals the same game and deal.
  StartProgram();
  const auto second = ReadReport(ReportPath());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->game, FreeCell);
  EXPECT_EQ(second->deal, first->deal);
  EXPECT_FALSE(WindowShown("^Players$"));
  EXPECT_FALSE(WindowShown("^Open a game$"));
  CloseThroughTheMenu();
}

}  // namespace
}  // namespace quillon
