// FreeCell won through the real window under Xvfb: the configured deal comes up, the shared
// solver finds its moves on a headless twin of the table, and each move is a real drag by
// xdotool (press on the card, a few motions, release on the target pile), played on the twin
// by the same pointer handlers. Every move must show on the screen before the next one starts,
// and the last one leaves all the cards on the foundations. The final screenshot stays in the
// build tree (tests/app/artifacts).
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "core/card.h"
#include "core/pile_string.h"
#include "core/text.h"
#include "deal/deal_number.h"
#include "engine/pile_geometry.h"
#include "engine/scoring.h"
#include "freecell_solver.h"
#include "program_under_xvfb.h"
#include "saved_deal.h"
#include "store/keyed_lines.h"
#include "store/profile_file.h"
#include "store/replacement_file.h"
#include "store/settings_keys.h"
#include "store/statistics_reader.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using test::ModelMove;

constexpr int FreeCellGame = 6;
constexpr long long FreeCellDeal = 197975;
constexpr int DragSteps = 4;
// A press this close to the last one, this soon after it, would make a double-click.
constexpr int DoubleClickDistance = 12;
constexpr auto DoubleClickGap = 700ms;

// The game and deal to come up at start, without animations and with autoplay off, so that
// the window and the twin make exactly the same moves.
void ConfigureDeal(const std::filesystem::path& cfg) {
  std::filesystem::create_directories(cfg.parent_path());
  const std::string game = std::to_string(FreeCellGame);
  ProfileFile profile(cfg);
  ASSERT_TRUE(profile.WriteEntries({
      {std::string(setting::Game.section), std::string(setting::Game.key), game},
      {std::string(setting::DealAnimation.section), std::string(setting::DealAnimation.key), "N"},
      {std::string(setting::CardsAnimate.section), std::string(setting::CardsAnimate.key), "N"},
      {std::string(setting::AutoPlay.section), std::string(setting::AutoPlay.key), "N"},
      // A later start: the players are known, so the kept game comes up at once.
      {"Preference", "UserDefault", "Player 1"},
      {"Parameters", "Players_Names_V01", "Y"},
  }));
  ASSERT_TRUE(
      test::WriteSavedDeal(QUILLON_OUTPUT_DIR, cfg.parent_path(), FreeCellGame, FreeCellDeal));
}

// The column or cell whose top card is `card`.
std::optional<PileRef> PileTopped(const Table& t, CardCode card) {
  for (PileGroup group : {PileGroup::Tableau, PileGroup::Reserve}) {
    const int count = t.Param(group == PileGroup::Tableau ? gp::TableauColumns : gp::Reserves);
    for (int i = 0; i < count; ++i) {
      const PileString& pile = t.piles.Pile({group, i});
      if (!pile.empty() && TopCode(pile) == card) return PileRef{group, i};
    }
  }
  return std::nullopt;
}

// The foundation that takes `card` next: its suit's, or an empty one for an ace.
std::optional<PileRef> FoundationFor(const Table& t, CardCode card) {
  std::optional<PileRef> empty;
  for (int i = 0; i < t.Param(gp::Foundations); ++i) {
    const PileString& pile = t.piles.Pile({PileGroup::Foundation, i});
    if (pile.empty()) {
      if (!empty) empty = PileRef{PileGroup::Foundation, i};
      continue;
    }
    if (CardSuit(TopCode(pile)) == CardSuit(card) &&
        CardRank(TopCode(pile)) + 1 == CardRank(card)) {
      return PileRef{PileGroup::Foundation, i};
    }
  }
  if (CardRank(card) == 1) return empty;
  return std::nullopt;
}

QRect CardRectOnScreen(const ExpectedTable& twin, QPoint origin, PileRef pile, int index) {
  const PilePoint p = CardPosition(twin.table, pile, index, twin.card.width, twin.card.height);
  return {origin.x() + p.x, origin.y() + p.y, twin.card.width, twin.card.height};
}

class FreeCellThroughTheWindow : public EndToEnd {
 protected:
  // Drags the top card of `from` onto `to` on the screen and on the twin; false when the twin
  // refused it.
  bool Drag(ExpectedTable& twin, QPoint origin, PileRef from, PileRef to) {
    const Table& t = twin.table;
    const int fromCount = CardCount(t.piles.Pile(from));
    const PilePoint card = CardPosition(t, from, fromCount - 1, twin.card.width, twin.card.height);
    const PilePoint place =
        CardPosition(t, to, CardCount(t.piles.Pile(to)), twin.card.width, twin.card.height);
    const PilePoint press{card.x + twin.card.width / 2, card.y + twin.card.height / 2};
    const PilePoint release{place.x + twin.card.width / 2, place.y + twin.card.height / 2};
    AvoidDoubleClick(press);
    QStringList arguments = {"mousemove", QString::number(origin.x() + press.x),
                             QString::number(origin.y() + press.y), "mousedown", "1"};
    for (int step = 1; step <= DragSteps; ++step) {
      arguments << "mousemove"
                << QString::number(origin.x() + press.x + (release.x - press.x) * step / DragSteps)
                << QString::number(origin.y() + press.y + (release.y - press.y) * step / DragSteps);
    }
    arguments << "mouseup"
              << "1";
    EXPECT_EQ(XDoTool(arguments).exitCode, 0) << "xdotool failed";
    twin.input.TablePress(PointerButton::Left, press.x, press.y);
    for (int step = 1; step <= DragSteps; ++step) {
      twin.input.TableMove(press.x + (release.x - press.x) * step / DragSteps,
                           press.y + (release.y - press.y) * step / DragSteps, true);
    }
    twin.input.TableRelease(PointerButton::Left, release.x, release.y);
    return CardCount(t.piles.Pile(from)) == fromCount - 1;
  }

  void AvoidDoubleClick(PilePoint press) {
    const auto now = std::chrono::steady_clock::now();
    const bool near =
        std::abs(press.x - lastPress_.x) + std::abs(press.y - lastPress_.y) < DoubleClickDistance;
    if (near && now - lastPressAt_ < DoubleClickGap)
      std::this_thread::sleep_for(DoubleClickGap - (now - lastPressAt_));
    lastPress_ = press;
    lastPressAt_ = std::chrono::steady_clock::now();
  }

  // Waits until the screen shows something new where the moved card now lies.
  bool ShowsChangeAt(const QRect& where, const QImage& before) {
    return WaitFor(
        [&] {
          const QImage now = GrabScreen(where);
          return !now.isNull() && now != before;
        },
        5s);
  }

  PilePoint lastPress_{-1000, -1000};
  std::chrono::steady_clock::time_point lastPressAt_{};
};

TEST_F(FreeCellThroughTheWindow, IsWonByRealDrags) {
  ConfigureDeal(CfgPath());
  StartProgram();
  const auto report = ReadReport(ReportPath());
  ASSERT_TRUE(report);
  ASSERT_EQ(report->game, FreeCellGame);
  ASSERT_EQ(report->deal, ZeroFilled(FreeCellDeal, DealNumberLength));
  auto twin = std::make_unique<ExpectedTable>();
  BuildExpected(*twin, *report, CfgPath());
  const auto path = test::SolveFreeCell(twin->table);
  ASSERT_TRUE(path.has_value()) << "no win found for deal " << FreeCellDeal;
  const QPoint origin = report->origin;
  QImage shot = Screenshot("freecell-start.png", origin + QPoint(2, report->area.top + 2));
  ASSERT_FALSE(shot.isNull());

  for (std::size_t n = 0; n < path->size(); ++n) {
    const ModelMove& move = (*path)[n];
    const std::optional<PileRef> from = PileTopped(twin->table, move.card);
    ASSERT_TRUE(from) << "move " << n << ": card " << move.card << " is not on top of a pile";
    const std::optional<PileRef> to = move.to.group == PileGroup::Foundation
                                          ? FoundationFor(twin->table, move.card)
                                          : PileRef{move.to.group, move.to.index};
    ASSERT_TRUE(to) << "move " << n << ": no foundation takes card " << move.card;
    const int toCount = CardCount(twin->table.piles.Pile(*to));
    const QRect landed = CardRectOnScreen(*twin, origin, *to, toCount);
    const QImage before = GrabScreen(landed);
    ASSERT_FALSE(before.isNull()) << "the screen cannot be read";
    ASSERT_TRUE(Drag(*twin, origin, *from, *to))
        << "move " << n << ": the twin refused card " << move.card;
    ASSERT_TRUE(ShowsChangeAt(landed, before))
        << "move " << n << ": card " << move.card << " never showed at " << landed.x() << ","
        << landed.y();
  }
  ASSERT_TRUE(IsGameWon(twin->table));
  // After the win the next game is chosen: the dialog opens over the table.
  const QString chooser = WaitForWindow("^Open a game$", 15s);
  ASSERT_FALSE(chooser.isEmpty()) << "no choose-a-game dialog after the win";
  const QStringList geometry =
      XDoTool({"getwindowgeometry", "--shell", chooser}).output.split('\n', Qt::SkipEmptyParts);
  auto value = [&](const char* key) {
    for (const QString& line : geometry) {
      if (line.startsWith(QLatin1String(key) + '=')) return line.section('=', 1).toInt();
    }
    return 0;
  };
  const int dialogTop = value("Y");
  shot = ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/freecell-won.png");
  ASSERT_FALSE(shot.isNull());

  // On the screen: a king's face on every foundation, nothing but cloth and empty places'
  // markers where the columns and the cells were.
  for (int i = 0; i < twin->table.Param(gp::Foundations); ++i) {
    const PileRef foundation{PileGroup::Foundation, i};
    const QRect top = CardRectOnScreen(*twin, origin, foundation,
                                       CardCount(twin->table.piles.Pile(foundation)) - 1);
    EXPECT_TRUE(LooksLikeAFace(shot, top)) << "no card on foundation " << i;
  }
  for (PileGroup group : {PileGroup::Tableau, PileGroup::Reserve}) {
    const int count =
        twin->table.Param(group == PileGroup::Tableau ? gp::TableauColumns : gp::Reserves);
    for (int i = 0; i < count; ++i) {
      QRect base = CardRectOnScreen(*twin, origin, {group, i}, 0);
      base.setBottom(
          std::min(base.bottom(), dialogTop - 1));  // the part the dialog leaves in sight
      EXPECT_FALSE(LooksLikeAFace(shot, base))
          << "a card is left at " << base.x() << "," << base.y();
    }
  }

  // The win is in the statistics: counters, one log line, a best score.
  const std::filesystem::path data = CfgPath().parent_path();
  ASSERT_TRUE(
      WaitFor([&] { return ReadGameCounters(data, FreeCellGame, "Player 1").won == 1; }, 5s));
  const GameCounters counters = ReadGameCounters(data, FreeCellGame, "Player 1");
  EXPECT_EQ(counters.played, 1);
  EXPECT_EQ(counters.streak, 1);
  EXPECT_EQ(counters.bestScore, 208);
  EXPECT_GT(counters.bestSeconds, 0);
  std::string log;
  ASSERT_TRUE(ReadWholeFile(data / "Stat_log.dat", log));
  const auto lines = SplitLines(log);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(ReadLogLine(lines[0]).won);
  EXPECT_EQ(ReadLogLine(lines[0]).game, FreeCellGame);
  EXPECT_EQ(lines[0].substr(30, 13), ZeroFilled(FreeCellDeal, DealNumberLength));
  const auto scores = ReadHiScores(data, FreeCellGame);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 208);
  EXPECT_EQ(scores[0].moves, static_cast<long long>(path->size()));
}

}  // namespace
}  // namespace quillon
