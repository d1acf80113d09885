// The window's game flow: the first start's questions, giving up a game in progress, "&Restart
// game", "S&elect a game number...", "&Quit game", the players, the rules and the help
// contents, and the choose-a-game dialog after a won game.
#include <QTimer>

#include "app/frm_main.h"
#include "app/layout_report.h"
#include "core/text.h"
#include "engine/game_end.h"
#include "games/game_catalogue.h"
#include "platform/message_boxes.h"
#include "ui/deal_number_dialog.h"
#include "ui/frm_players.h"

namespace quillon {

namespace {
// "N" keeps the first start to the name check alone, without asking for the players.
constexpr std::string_view AskPlayersAtFirstStart = "Ask_Player_Names_At_First_Start";

constexpr const char* GameCommands[] = {
    "mnuNewGame", "mnuRestartGame",    "mnuSelectGameNumber", "mnuQuitGame", "mnuUndo",
    "mnuRedo",    "mnuInsertBookmark", "mnuGotoBookmark",     "mnuAutoplay", "mnuRules"};
}  // namespace

void TfrmMain::GameEndWatcher::RecordGame(const GameResult& result) {
  if (next != nullptr) next->RecordGame(result);
  form_.AfterGameResult(result.won);
}

void TfrmMain::CreateGameFlowDialogs() {
  OpenGameServices services;
  services.table = &table_;
  services.profile = &profile_;
  services.loader = &loader_;
  services.messages = &messages_;
  services.programFolder = setup_.program.path;
  services.records = setup_.gameRecords ? setup_.gameRecords : &statisticsPlayers_;
  services.background = [this] { return presenter_.Renderer().BackgroundBuffer(); };
  services.showRules = [this](int game) { help_->ShowRules(game); };
  services.screenWidth = [this] { return ScreenWidth(); };
  services.xpToolbarStyle = ProfileFlag(setting::ToolBarXp);
  services.onPreviewDrawn = [](int game, QPoint box) { WritePreviewReport(game, box); };
  openGame_ = std::make_unique<TfrmOpenGame>(services, this);
  // A window of its own, usable beside the modal choose-a-game dialog.
  help_ = std::make_unique<TfrmHelp>(setup_.program.path / "help", messages_, nullptr);
}

void TfrmMain::EnableGameCommands(bool on) {
  for (const char* name : GameCommands) Action(QString::fromLatin1(name))->setEnabled(on);
  if (on) UpdatePlayCommands();
}

bool TfrmMain::AbandonGameInProgress(std::optional<std::string> question) {
  if (!ConfirmQuitGame(
          table_, [this](const std::string& q) { return Ask(q); }, std::move(question)))
    return false;
  AbandonGame();
  return true;
}

PlayersServices TfrmMain::PlayerServices() {
  const auto ask = [this](const std::string& q) { return Ask(q); };
  return {&table_,    &profile_,
          &messages_, &PlayerFiles(),
          &loader_,   [this, ask](const std::string& q) { return ConfirmQuitGame(table_, ask, q); },
          ask,        [this] { EndGame(engine_); },
          {}};
}

bool TfrmMain::FirstStartDialogs(bool playersCreated) {
  const bool badName = PlayerNamesNeedTheDialog(profile_);
  const bool askAtFirstStart =
      playersCreated &&
      profile_.ReadString(section::Parameters, AskPlayersAtFirstStart, "Y") != "N";
  bool playerChanged = false;
  if (badName || askAtFirstStart) {
    if (setup_.askPlayers) {
      playerChanged = setup_.askPlayers();
    } else {
      TfrmPlayers players(PlayerServices(), this);
      playerChanged = players.Run();
    }
  }
  // The first start (or a new player) chooses a game; a later start goes on with the game it
  // kept, or deals the last game again.
  if (!playerChanged && (!playersCreated || SavedGameWaiting())) return false;
  OpenGameCommand();
  return true;
}

void TfrmMain::AfterGameResult(bool won) {
  // Nothing is left to give up until the next deal.
  Action("mnuQuitGame")->setEnabled(false);
  const int game = std::atoi(table_.Read(pos::GameNumber).c_str());
  if (openGame_) openGame_->RefreshGame(game);
  if (!won) return;
  // After the win has been shown: the window closes when asked to, else the next game is chosen.
  QTimer::singleShot(0, this, [this] {
    if (table_.mainGame.Word(word::ClosePending) != 0) {
      close();
      return;
    }
    if (!table_.stateFlags.IsSet(GameInProgress)) OpenGameCommand();
  });
}

void TfrmMain::RestartGameCommand() {
  if (presenter_.Carrying()) return;
  if (table_.Param(gp::Cards) == 0) {
    platform::Beep();  // nothing has been dealt yet
    return;
  }
  if (!AbandonGameInProgress()) return;
  StartGame(DealChoice::SameNumber);
}

void TfrmMain::SelectDealNumberCommand() {
  if (presenter_.Carrying()) return;
  const std::string current = TrimRightBlanks(table_.Read(pos::DealNumber));
  const std::optional<std::string> number =
      setup_.askDealNumber
          ? AskDealNumber(this, current, messages_,
                          [this](const std::string&) { return setup_.askDealNumber(); })
          : AskDealNumber(this, current, messages_);
  if (!number || !AbandonGameInProgress()) return;
  if (table_.Param(gp::Cards) == 0 && !LoadGame()) return;
  table_.Write(pos::DealNumber, *number);
  StartGame(DealChoice::SameNumber);
}

void TfrmMain::QuitGameCommand() {
  if (presenter_.Carrying()) return;
  if (!table_.stateFlags.IsSet(GameInProgress)) {
    platform::Beep();
    return;
  }
  if (!AbandonGameInProgress()) return;
  UpdatePlayCommands();
}

void TfrmMain::PlayersCommand() {
  if (presenter_.Carrying()) return;
  TfrmPlayers players(PlayerServices(), this);
  if (!players.Run()) return;
  // Another player: the table is drawn afresh and he chooses his game.
  presenter_.DrawWholeTable();
  OpenGameCommand();
}

void TfrmMain::RulesCommand() {
  const int game = std::atoi(table_.Read(pos::GameNumber).c_str());
  if (game < 0 || game >= FirstNonCatalogueNumber) {
    platform::Beep();
    return;
  }
  help_->ShowRules(game);
}

void TfrmMain::ContentsCommand() { help_->ShowContents(); }

}  // namespace quillon
