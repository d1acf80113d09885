// The cards of the window: their size (fitted to the window or the player's class), their
// pictures drawn afresh from SVG once a resize pauses, and the customize dialog that chooses them.
#include "app/frm_main.h"
#include "render/card_fit.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillon {

void TfrmMain::PrepareCardsForGame() {
  if (!fitCards_) {
    chooser_.ChooseCardSizeForGame(ScreenWidth());
    return;
  }
  // Fitted cards never need the shrinking of the classes; only another suit count reloads.
  if (table_.Param(gp::CardSetSwitch) != cards_.LastSuitCount()) cards_.ApplyCardSize();
}

void TfrmMain::LayOutCards() {
  if (!fitCards_) {
    if (cards_.FittedSize()) {
      cards_.SetFittedSize(std::nullopt);
      cards_.ApplyCardSize();
    }
    const auto card = FindCardSizeClass(CardSizeLetter()).value_or(CardSizeClasses[2]);
    ComputeLayout(table_, area_, card);
    KeepPilesReachable(card, PilesInside(table_, area_, card));
    if (cards_.ScaledPictures()) sharpenTimer_.start();  // a high-density screen
    return;
  }
  const CardFit fit = FitCardsToArea(table_, area_);
  KeepPilesReachable(fit.card, fit.fits);
  const QSize size(fit.card.width, fit.card.height);
  if (cards_.FittedSize() == size && cards_.CardWidth() == size.width()) return;
  // A sheet of the player's own or of the add-ons brings its class; the built-in sets take
  // the class whose pictures are nearest in size.
  if (table_.Read(pos::CustomizedCardSet) != "Y" && table_.Read(pos::AdditionalCardSet) != "Y") {
    table_.Write(pos::CardSizeClass, std::string(1, fit.card.letter));
  }
  cards_.SetFittedSize(size);
  cards_.ApplyCardSize();
  // Again from now on every new size: the size may still be changing.
  sharpenTimer_.start();
}

void TfrmMain::KeepPilesReachable(const CardSizeClass& card, bool inside) {
  constexpr int NarrowestTable = 100;  // the table widget's own minimum
  const int needed = inside ? NarrowestTable : NarrowestWidthFor(table_, area_, card);
  // The layout stays the one of the table's present width until the wider table arrives.
  if (!inside) ComputeLayout(table_, area_, card);
  if (tableWidget_->minimumWidth() != needed) tableWidget_->setMinimumWidth(needed);
}

void TfrmMain::SharpenCardsNow() {
  sharpenTimer_.stop();
  if (!initialised_ || !cards_.RenderFromSvg()) return;
  presenter_.DrawWholeTable();
#ifdef __GLIBC__
  // Drawing a deck leaves megabytes of freed memory behind; give it back to the system.
  malloc_trim(0);
#endif
}

void TfrmMain::CustomizeCommand() {
  if (presenter_.Carrying()) return;
  TfrmCustomize_Freeware dialog(
      {table_, profile_, loader_, messages_, setup_.dataFolder, setup_.chooseColour}, this);
  if (setup_.runCustomize) {
    setup_.runCustomize(dialog);
  } else {
    dialog.exec();
  }
  if (dialog.result() == QDialog::Accepted && !dialog.Saved()) {
    messages_.InfoMessage("Error saving the file: " + profile_.FileName().string());
  }
  ApplyCustomizedSettings();
}

// After the dialog, chosen or cancelled: toolbar, panels, the cards and the whole table again.
void TfrmMain::ApplyCustomizedSettings() {
  ApplyToolBarSettings();
  ApplyPanels();
  fitCards_ = FitsCardsToWindow(profile_);
  cards_.SetFittedSize(std::nullopt);
  cards_.ApplyCardSize();
  if (!fitCards_ && table_.Param(gp::Cards) != 0) chooser_.ChooseCardSizeForGame(ScreenWidth());
  Relayout();
  SharpenCardsNow();
  tableWidget_->update();
}

}  // namespace quillon
