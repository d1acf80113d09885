#pragma once
// "Open a game": the modal dialog in which the player picks the game to play. Five lists (all
// games by name, the group tree, the catalogue's selection, favourites, recently played), a
// description and a preview of the selected game, and its rules.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/message_sink.h"
#include "core/table.h"
#include "games/game_choice_lists.h"
#include "render/resource_loader.h"
#include "store/game_records.h"
#include "store/profile_file.h"
#include "ui/advanced_form.h"
#include "ui/game_preview_painter.h"

namespace quillon {

struct ChosenGame {
  int number = 0;
  std::string name;
};

// What the dialog works with; the window provides it.
struct OpenGameServices {
  Table* table = nullptr;  // the catalogue in TMainGame, the current game and player
  ProfileFile* profile = nullptr;
  ResourceLoader* loader = nullptr;
  MessageSink* messages = nullptr;
  std::filesystem::path programFolder;  // GAMES.DAT and solp.dat
  const GameRecordSource* records = nullptr;
  std::function<QImage()> background;  // the table's prepared background; null: dark green
  std::function<void(int)> showRules;  // opens the rules page of a game
  std::function<int()> screenWidth;
  bool xpToolbarStyle = true;
  // Called after a preview is drawn with the game and the box's place on the screen (tests).
  std::function<void(int, QPoint)> onPreviewDrawn;
};

enum class GameView { AllGames = 0, GameGroups = 1, Selected = 2, Favorites = 3, Recents = 4 };
inline constexpr int GameViewCount = 5;

class TfrmOpenGame : public C_TAdvancedForm<QDialog> {
 public:
  explicit TfrmOpenGame(OpenGameServices services, QWidget* parent = nullptr);
  ~TfrmOpenGame() override;

  // Shows the dialog modally; true when a game was chosen (the choice is then written to Cfg.dat).
  bool Choose();
  int ChosenNumber() const { return chosenNumber_; }
  const std::string& ChosenName() const { return chosenName_; }

  // What showing the dialog does before it appears: the stored view, its contents, the
  // current game selected and described.
  void PrepareToShow();
  // The won-and-lost picture of one game, after it ended.
  void RefreshGame(int gameNumber);

  // For tests: the shown view and its tree, the selected game (-1 for none), the widgets.
  GameView ShownView() const { return shownView_; }
  QTreeWidget* Tree(GameView view) const { return trees_[static_cast<std::size_t>(view)]; }
  int SelectedGame() const;
  void ShowView(GameView view);
  QLabel* PreviewBox() const { return previewBox_; }
  QLabel* DescriptionLabel(const char* objectName) const;
  void ActivateOk() { OkClicked(); }
  void ActivateRules() { RulesClicked(); }
  void AddFavorite(int gameNumber);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateWidgets();
  void LoadPictures();
  QTreeWidgetItem* GameItem(int number) const;
  QIcon TypeIcon(int typeCode, int gameNumber) const;
  void BuildView(GameView view);
  void BuildGroupTree();
  void FillList(QTreeWidget* tree, const std::vector<int>& games);
  void FillGroup(QTreeWidgetItem* group);
  void SelectGame(int number);
  void Describe();
  void DrawPreview();
  void OkClicked();
  void RulesClicked();
  void ShowPopup(const QPoint& at);
  bool ShowsWonAndLost() const;
  std::string Player() const;

  OpenGameServices services_;
  std::unique_ptr<GameChoiceLists> lists_;
  std::unique_ptr<GamePreviewPainter> painter_;
  std::map<std::string, QIcon> typeIcons_;  // by picture name
  std::array<QTreeWidget*, GameViewCount> trees_{};
  std::array<bool, GameViewCount> built_{};
  std::string builtFor_;  // the player whose won-and-lost pictures the lists show
  GameView shownView_ = GameView::AllGames;
  QStackedWidget* views_ = nullptr;
  QLabel* previewBox_ = nullptr;
  QWidget* description_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblDecks_ = nullptr;
  QLabel* lblRedeals_ = nullptr;
  std::array<QLabel*, 4> classLabels_{};
  std::array<QLabel*, 4> classPictures_{};
  QCheckBox* chkPreview_ = nullptr;
  QCheckBox* chkWonLost_ = nullptr;
  QToolButton* tbRules_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* mnuRules_ = nullptr;
  QAction* mnuFavorite_ = nullptr;
  QTimer previewTimer_;
  int lastGame_ =
      -1;  // the game last selected in any view, which a double-click adds to the favourites
  int chosenNumber_ = -1;
  std::string chosenName_;
  bool chosen_ = false;
};

}  // namespace quillon
