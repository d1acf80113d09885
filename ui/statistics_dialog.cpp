#include "ui/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "games/game_catalogue.h"
#include "platform/message_boxes.h"
#include "platform/screen_metrics.h"
#include "store/statistics_reader.h"

namespace quillon {

namespace {
QString S(const std::string& text) { return QString::fromStdString(text); }

QString Duration(long long seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString Percent(long long part, long long whole) {
  if (whole <= 0) return QStringLiteral("-");
  return QString::number(100.0 * static_cast<double>(part) / static_cast<double>(whole), 'f', 1) +
         QStringLiteral("%");
}

// Sorting compares the numbers kept in UserRole, not the texts.
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(double value, const QString& text) : QTableWidgetItem(text) {
    setData(Qt::UserRole, value);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }
};

QTableWidget* Table(QWidget* parent, const char* name, const QStringList& headers) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  // Compact rows: the ten best scores fit without scrolling.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}
}  // namespace

TfrmStatistics::TfrmStatistics(QWidget* parent, StatisticsDialogSetup setup)
    : C_TAdvancedForm<QDialog>(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("TfrmStatistics"));
  setWindowTitle(QStringLiteral("Statistics"));
  const QString gameName = S(GameName(*setup_.catalogue, setup_.game));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("<b>%1</b> &mdash; %2")
                                 .arg(S(setup_.player).toHtmlEscaped(), gameName.toHtmlEscaped()),
                             this);
  heading->setObjectName(QStringLiteral("lblHeading"));
  layout->addWidget(heading);

  auto* row = new QHBoxLayout;
  auto* thisGame = new QGroupBox(QStringLiteral("This game"), this);
  auto* form = new QFormLayout(thisGame);
  lblPlayed_ = AddCounter(form, "lblPlayed", QStringLiteral("Played:"));
  lblWon_ = AddCounter(form, "lblWon", QStringLiteral("Won:"));
  lblLost_ = AddCounter(form, "lblLost", QStringLiteral("Lost:"));
  lblWinRate_ = AddCounter(form, "lblWinRate", QStringLiteral("Win rate:"));
  lblStreak_ = AddCounter(form, "lblStreak", QStringLiteral("Current streak:"));
  lblLongestWinning_ =
      AddCounter(form, "lblLongestWinning", QStringLiteral("Longest winning streak:"));
  lblLongestLosing_ =
      AddCounter(form, "lblLongestLosing", QStringLiteral("Longest losing streak:"));
  lblBestScore_ = AddCounter(form, "lblBestScore", QStringLiteral("Best score:"));
  lblBestTime_ = AddCounter(form, "lblBestTime", QStringLiteral("Best time:"));
  lblTotalTime_ = AddCounter(form, "lblTotalTime", QStringLiteral("Time played:"));
  row->addWidget(thisGame);

  auto* best = new QGroupBox(QStringLiteral("Best scores"), this);
  auto* bestLayout = new QVBoxLayout(best);
  tblHiScores_ = Table(best, "tblHiScores",
                       {QStringLiteral("#"), QStringLiteral("Score"), QStringLiteral("Player"),
                        QStringLiteral("Time"), QStringLiteral("Moves"), QStringLiteral("Date")});
  tblHiScores_->setSelectionMode(QAbstractItemView::NoSelection);
  tblHiScores_->setFocusPolicy(Qt::NoFocus);
  bestLayout->addWidget(tblHiScores_);
  row->addWidget(best, 1);
  layout->addLayout(row);

  auto* all = new QGroupBox(QStringLiteral("All games"), this);
  auto* allLayout = new QVBoxLayout(all);
  tblGames_ = Table(all, "tblGames",
                    {QStringLiteral("Game"), QStringLiteral("Played"), QStringLiteral("Won"),
                     QStringLiteral("%")});
  tblGames_->setSortingEnabled(true);
  tblGames_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  tblGames_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  tblGames_->horizontalHeader()->setStretchLastSection(false);
  allLayout->addWidget(tblGames_);
  lblAllGames_ = new QLabel(all);
  lblAllGames_->setObjectName(QStringLiteral("lblAllGames"));
  allLayout->addWidget(lblAllGames_);
  layout->addWidget(all, 1);

  auto* buttons = new QDialogButtonBox(this);
  auto* resetGame =
      buttons->addButton(QStringLiteral("Reset &this game..."), QDialogButtonBox::ResetRole);
  resetGame->setObjectName(QStringLiteral("btnResetGame"));
  auto* resetAll =
      buttons->addButton(QStringLiteral("Reset &all games..."), QDialogButtonBox::ResetRole);
  resetAll->setObjectName(QStringLiteral("btnResetAll"));
  auto* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("btnClose"));
  connect(resetGame, &QPushButton::clicked, this, [this] { ResetThisGame(); });
  connect(resetAll, &QPushButton::clicked, this, [this] { ResetAllGames(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 560);
  Refresh();
}

QLabel* TfrmStatistics::AddCounter(QFormLayout* form, const char* name, const QString& caption) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->addRow(caption, label);
  return label;
}

void TfrmStatistics::Refresh() {
  FillCounters();
  FillHiScores();
  FillGames();
}

void TfrmStatistics::FillCounters() {
  const GameCounters c = ReadGameCounters(setup_.dataFolder, setup_.game, setup_.player);
  lblPlayed_->setText(QString::number(c.played));
  lblWon_->setText(QString::number(c.won));
  lblLost_->setText(QString::number(c.Lost()));
  lblWinRate_->setText(Percent(c.won, c.played));
  QString streak = QStringLiteral("-");
  if (c.streak > 0) streak = QStringLiteral("%1 won").arg(c.streak);
  if (c.streak < 0) streak = QStringLiteral("%1 lost").arg(-c.streak);
  lblStreak_->setText(streak);
  lblLongestWinning_->setText(QString::number(c.longestWinning));
  lblLongestLosing_->setText(QString::number(c.longestLosing));
  lblBestScore_->setText(c.played > 0 ? QString::number(c.bestScore) : QStringLiteral("-"));
  lblBestTime_->setText(c.won > 0 ? Duration(c.bestSeconds) : QStringLiteral("-"));
  lblTotalTime_->setText(Duration(c.totalSeconds));
}

void TfrmStatistics::FillHiScores() {
  const std::vector<ScoreEntry> scores = ReadHiScores(setup_.dataFolder, setup_.game);
  tblHiScores_->setRowCount(static_cast<int>(scores.size()));
  for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
    const ScoreEntry& e = scores[static_cast<std::size_t>(i)];
    tblHiScores_->setItem(i, 0, new NumberItem(i + 1, QString::number(i + 1)));
    tblHiScores_->setItem(i, 1,
                          new NumberItem(static_cast<double>(e.score), QString::number(e.score)));
    tblHiScores_->setItem(i, 2, new QTableWidgetItem(S(e.player)));
    tblHiScores_->setItem(i, 3,
                          new NumberItem(static_cast<double>(e.seconds), Duration(e.seconds)));
    tblHiScores_->setItem(i, 4,
                          new NumberItem(static_cast<double>(e.moves), QString::number(e.moves)));
    tblHiScores_->setItem(i, 5, new QTableWidgetItem(S(e.date)));
  }
  tblHiScores_->resizeColumnsToContents();
}

void TfrmStatistics::FillGames() {
  const std::vector<PlayedGame> games = ReadPlayedGames(setup_.dataFolder, setup_.player);
  tblGames_->setSortingEnabled(false);
  tblGames_->setRowCount(static_cast<int>(games.size()));
  long long played = 0, won = 0;
  for (int i = 0; i < static_cast<int>(games.size()); ++i) {
    const PlayedGame& g = games[static_cast<std::size_t>(i)];
    played += g.counters.played;
    won += g.counters.won;
    auto* name = new QTableWidgetItem(S(GameName(*setup_.catalogue, g.game)));
    name->setData(Qt::UserRole, g.game);
    tblGames_->setItem(i, 0, name);
    tblGames_->setItem(
        i, 1,
        new NumberItem(static_cast<double>(g.counters.played), QString::number(g.counters.played)));
    tblGames_->setItem(
        i, 2, new NumberItem(static_cast<double>(g.counters.won), QString::number(g.counters.won)));
    const double rate = g.counters.played > 0 ? static_cast<double>(g.counters.won) /
                                                    static_cast<double>(g.counters.played)
                                              : 0;
    tblGames_->setItem(i, 3, new NumberItem(rate, Percent(g.counters.won, g.counters.played)));
  }
  tblGames_->setSortingEnabled(true);
  tblGames_->sortByColumn(tblGames_->horizontalHeader()->sortIndicatorSection(),
                          tblGames_->horizontalHeader()->sortIndicatorOrder());
  lblAllGames_->setText(QStringLiteral("%1 games played, %2 won (%3)")
                            .arg(played)
                            .arg(won)
                            .arg(Percent(won, played)));
}

bool TfrmStatistics::Ask(const std::string& question) {
  if (setup_.ask) return setup_.ask(question);
  return platform::ConfirmOkCancel(this, windowTitle(), S(question));
}

void TfrmStatistics::ResetThisGame() {
  const std::string game = GameName(*setup_.catalogue, setup_.game);
  if (!Ask("Reset the statistics of " + game + " for " + setup_.player + "?")) return;
  platform::WaitCursor hourglass;
  setup_.files->ResetStatistics(setup_.game, setup_.player, false, false);
  Refresh();
}

void TfrmStatistics::ResetAllGames() {
  if (!Ask("Reset the statistics of all games for " + setup_.player + "?")) return;
  platform::WaitCursor hourglass;
  setup_.files->ResetStatistics(setup_.game, setup_.player, true, false);
  Refresh();
}

}  // namespace quillon
