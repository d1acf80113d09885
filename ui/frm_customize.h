#pragma once
// "Customize": the options dialog of Tools > Customize... and of the table's pop-up menu. Its
// pages edit the toolbar, panels and confirmations, the card back, the background, the sounds
// switch and the cards (set and size); OK writes every choice at once, Cancel puts back the
// fields it had copied when it opened.
#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/message_sink.h"
#include "core/table.h"
#include "render/resource_loader.h"
#include "store/profile_file.h"
#include "ui/advanced_form.h"
#include "ui/customize_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

struct CustomizeSetup {
  Table& table;
  ProfileFile& profile;
  ResourceLoader& loader;
  MessageSink& messages;
  std::filesystem::path dataFolder;  // where "custom decks" and "custom card sets" lie
  // Asks for the colour of the chosen-colour node (a Windows colour value); empty: the colour
  // dialog. Nothing when the player cancels it.
  std::function<std::optional<long long>(long long current)> chooseColour;
};

class TfrmCustomize_Freeware : public C_TAdvancedForm<QDialog> {
 public:
  TfrmCustomize_Freeware(CustomizeSetup setup, QWidget* parent = nullptr);

  // The choices as the controls show them now.
  CustomizeChoices Choices() const { return choices_; }
  // OK: writes the choices; false when Cfg.dat could not be written.
  bool Saved() const { return saved_; }

  // The samples as they are drawn now (for tests and the eye).
  QImage DeckSample() const;
  QImage BackgroundSample() const;
  QImage CardSetSample() const;

  void accept() override;
  void reject() override;

 private:
  QWidget* MakeGeneralPage();
  QWidget* MakeDecksPage();
  QWidget* MakeBackgroundsPage();
  QWidget* MakeSoundsPage();
  QWidget* MakeCardsPage();
  void AddAddOnGroup(QTreeWidget* tree, const char* caption, const char* kind);
  void FillDeckTree();
  void FillBackgroundTree();
  void FillCardSetList();
  void ShowChoices();
  void SelectDeckNode();
  void SelectBackgroundNode();
  void SelectCardSetRow();
  void DeckNodeChosen(QTreeWidgetItem* item);
  void BackgroundNodeChosen(QTreeWidgetItem* item, bool askColour);
  void CardSetRowChosen(QListWidgetItem* item);
  void MoveDeckSample();
  void PaintDeckSample();
  void PaintBackgroundSample();
  void PaintCardSetSample();
  QImage PaintedBackground(QSize size);
  QImage BackPicture() const;
  QImage CardSetFaces() const;
  long long ShownColour() const;

  Table& table_;
  ProfileFile& profile_;
  ResourceLoader& loader_;
  MessageSink& messages_;
  std::filesystem::path dataFolder_;
  std::function<std::optional<long long>(long long)> chooseColour_;
  CustomizeSnapshot snapshot_;
  CustomizeChoices choices_;
  Table sampleTable_;  // the background sample's own fields: it never changes the table's
  bool filling_ = false;
  bool saved_ = false;
  int deckStep_ = 0;
  QTimer deckTimer_;

  QTabWidget* pages_ = nullptr;
  QCheckBox* chkLargeButtons_ = nullptr;
  QCheckBox* chkFlatButtons_ = nullptr;
  QCheckBox* chkShowTime_ = nullptr;
  QCheckBox* chkShowScore_ = nullptr;
  QCheckBox* chkConfirmQuitGame_ = nullptr;
  QCheckBox* chkConfirmExit_ = nullptr;
  QCheckBox* chkWinningAnimation_ = nullptr;
  QTreeWidget* trvDecks_ = nullptr;
  QLabel* imgDeckSample_ = nullptr;
  QLabel* lblDeckName_ = nullptr;
  QTreeWidget* trvBackgrounds_ = nullptr;
  QLabel* imgBackgroundSample_ = nullptr;
  QCheckBox* chkFadeBackground_ = nullptr;
  QCheckBox* chkDisableSounds_ = nullptr;
  QListWidget* lstCardSets_ = nullptr;
  QComboBox* cmbCardSize_ = nullptr;
  QLabel* imgCardSetSample_ = nullptr;
};

// The built-in card sets by number, with the names the Cards page shows.
struct BuiltInCardSet {
  const char* number;
  const char* name;
};
inline constexpr BuiltInCardSet BuiltInCardSets[] = {
    {"001", "Standard"}, {"002", "Paris"}, {"003", "Nicu White"}, {"004", "Penguins"}};

}  // namespace quillon
