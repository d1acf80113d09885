#pragma once
// The table on screen as the engine sees it. The presenter answers every request of the
// engine's view: it draws piles and the whole table with the table renderer, moves the carried
// and flying cards with the card motion, shows the pointer's shape and plays the sounds; it
// hands the table widget's mouse to the pointer input. It never changes a pile to draw it:
// carried, flying and undealt cards are left out of the picture by the renderer.
#include <QPoint>
#include <QRegion>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/sound_player.h"
#include "app/table_widget.h"
#include "core/table.h"
#include "engine/engine.h"
#include "engine/pointer_input.h"
#include "render/card_graphics.h"
#include "render/card_motion.h"
#include "render/resource_loader.h"
#include "render/table_renderer.h"

namespace quillon {

// The window around the table: what the engine's requests change besides the table.
class TableFrame {
 public:
  virtual ~TableFrame() = default;
  virtual void UpdateCaption() = 0;
  virtual void ShowScore() = 0;
  virtual void UpdateTimeDisplay() = 0;
  // The enabled states of the play commands (and the pass count they follow).
  virtual void UpdatePlayCommands() = 0;
  // The scroll bar's range, after the table's height may have changed.
  virtual void UpdateScrollRange() = 0;
};

class TablePresenter : public TableView {
 public:
  // The engine is the one whose view this presenter is; it may still be under construction.
  TablePresenter(Table& table, Engine& engine, CardGraphics& cards, ResourceLoader& loader,
                 MessageSink& messages, TableWidget& widget, TableFrame& frame);

  void InfoMessage(const std::string& text) override;
  void UpdateCaption() override;
  void RedrawPile(PileRef pile) override;
  void RedrawTable() override;
  void Beep() override;
  void PlaySound(const std::string& name) override;
  void RefreshScore() override;
  void RefreshPass() override;
  void RefreshClock() override;
  void BeginCarriedImage(PileRef from, int firstIndex, int grabX, int grabY) override;
  void MoveCarriedImage(int x, int y) override;
  void EndCarriedImage() override;
  void AnimateCardMove(CardCode card, int fromX, int fromY, int toX, int toY) override;
  void SetPointerCursor(int cursorNumber) override;

  // The table widget's mouse, in the widget's coordinates (the table's window coordinates).
  void Press(Qt::MouseButton button, QPoint at);
  void Move(QPoint at, bool buttonDown);
  void Release(Qt::MouseButton button, QPoint at);
  void DoubleClick(Qt::MouseButton button, QPoint at);
  // The stock turned from the keyboard: the stock's own press-and-release.
  void TurnStock();
  bool Carrying() const { return pointer_.Carrying(); }

  // Runs a command of the window on the engine: every pile the command redraws is drawn once,
  // when it returns (or before cards move over the table or a message box opens).
  void Handle(const std::function<void()>& command);

  // The whole table drawn anew (after a layout or a new deal): the cards fitted to their size,
  // the deal marked as shown.
  void DrawWholeTable();
  // The dealt cards fly one by one from the stock to their places, round by round over the
  // columns, then the reserves and the foundations.
  void AnimateDeal();

  TableRenderer& Renderer() { return renderer_; }
  const TableRenderer& Renderer() const { return renderer_; }
  const SoundPlayer& Sounds() const { return sounds_; }

 private:
  // A pile drawn with only its bottom `shownCards` cards.
  struct PileCut {
    PileRef pile;
    int shownCards;
  };

  int HiddenTop(PileRef pile) const;
  void DrawPendingPiles();
  bool Animates(Field setting) const;

  Table& table_;
  Engine& engine_;
  CardGraphics& cards_;
  ResourceLoader& loader_;
  MessageSink& messages_;
  TableWidget& widget_;
  TableFrame& frame_;
  TableRenderer renderer_;
  CardMotion motion_;
  PointerInput pointer_;
  SoundPlayer sounds_;

  std::optional<PileCut> carried_;     // the cards the pointer lifted, from their first
  std::optional<PileCut> landing_;     // the pile a flying card lands on
  std::vector<PileCut> dealing_;       // the piles the deal is filling
  std::vector<PileRef> pendingPiles_;  // redrawn when the command returns, last asked last
  int commandDepth_ = 0;
  std::map<int, QCursor> cursors_;
  int shownCursor_ = -1;
  QRegion motionDirty_;  // window area card motion changed since the last immediate repaint
};

}  // namespace quillon
