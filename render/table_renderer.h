#pragma once
// Draws the card table. Three pictures: BackgroundBuffer (the cloth without cards) and
// TableBuffer (cloth and cards), both in table coordinates, and the window surface that the
// table widget shows (window coordinates: table Y minus the scroll offset). Everything is
// composed in TableBuffer and copied to the surface rectangle by rectangle.
#include <QImage>
#include <QRect>
#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/message_sink.h"
#include "core/pile_lists.h"
#include "core/table.h"
#include "render/background_painter.h"
#include "render/card_graphics.h"
#include "render/card_painter.h"
#include "render/empty_marker.h"
#include "render/preference_store.h"
#include "render/resource_loader.h"

namespace quillon {

// The buffers reach this far past the window, so that a resize shows no unpainted edge.
inline constexpr int BufferMargin = 30;
// The offset of the drag shadow when "Cards_Shadowed" is on.
inline constexpr int DragShadowOffset = 9;

// The colour of the completed-foundation highlight for a colour index (0..14; others black).
QColor HighlightColour(int index);

// How many cards at the top of a pile the picture leaves out (they are carried, in flight or
// not dealt yet); the pile is drawn as if it held only the others.
using HiddenTopCards = std::function<int(PileRef)>;
// The bottom `count` cards of a pile string (all of them when it holds fewer).
std::string_view BottomCards(std::string_view cards, int count);

class TableRenderer {
 public:
  TableRenderer(Table& table, CardGraphics& cards, ResourceLoader& loader, MessageSink& messages);

  // Optional: where "Customized_Background" and the highlight settings are read and the
  // background keys are reset after a missing picture; and the folder of the player's files.
  void SetPreferences(PreferenceStore* preferences);
  void SetDataFolder(std::filesystem::path folder);
  void SetScrollBarVisible(bool visible);
  // Pixels per logical pixel of the screen (2 on a high-density screen); the next Resize
  // makes the buffers at it. Layout, hit tests and all coordinates stay logical.
  void SetDevicePixelRatio(qreal ratio) { ratio_ = ratio; }

  // The table's client size in pixels: (re)creates BackgroundBuffer, TableBuffer and the surface.
  void Resize(int width, int height);
  // Paints the background the settings choose into BackgroundBuffer.
  void PrepareBackground();
  // Draws every pile of the dealt game into TableBuffer and shows it.
  void DrawTable(const HiddenTopCards& hidden = {});
  // Erases the pile's area and paints all its cards but the `hiddenTop` top ones again, bottom
  // to top (a thick pile: its edge and top card), or its marker.
  void RedrawPile(PileRef pile, int hiddenTop = 0);
  // Repaints only the top card of the pile (or its marker when it is empty).
  void DrawPileTop(PileRef pile);
  // Marks the complete foundations (one, or all with -1).
  void HighlightFoundations(int foundation = -1);
  // Inverts a selected card's rectangle (window coordinates) on the surface and in TableBuffer;
  // inverting it again removes the mark.
  void InvertCardRect(const QRect& rect);
  // The shadow of a dragged card (window coordinates), on the surface only.
  void DrawDragShadow(const QRect& rect);
  // Copies an area of TableBuffer back to the surface (window coordinates).
  void RestoreCardArea(const QRect& rect);
  // Copies TableBuffer to the surface at the current scroll offset.
  void ShowTable();

  // Single cards and markers, at window coordinates, into TableBuffer.
  void DrawCardFace(CardCode code, int x, int y, CornerStyle style);
  void DrawCardBack(int x, int y, int height, CornerStyle style);
  void DrawEmptyMarker(MarkerPileKind kind, int x, int y, int index);
  // The stacked edge of a stock-group pile or a foundation holding `cardCount` cards; the
  // depth it grew by.
  int DrawPileThickness(PileRef pile, int cardCount);

  // The lowest card bottom drawn since the last whole table (table coordinates); the scroll
  // bar sizes its range by it.
  int TableBottom() const { return tableBottom_; }

  const QImage& Surface() const { return surface_; }
  const QImage& BackgroundBuffer() const { return backgroundBuffer_; }
  const QImage& TableBuffer() const { return tableBuffer_; }
  // Card motion draws the carried cards straight onto the surface and lays them into
  // TableBuffer; both stay the same objects for the renderer's life.
  QImage& MotionSurface() { return surface_; }
  QImage& MotionTableBuffer() { return tableBuffer_; }

  // Called with every rectangle of the surface that changed, so the widget repaints it.
  std::function<void(const QRect&)> onSurfaceChanged;

 private:
  int Scroll() const { return table_.mainGame.Word(word::ScrollOffset); }
  QRect CardRectAt(int x, int y) const;  // window position -> TableBuffer rectangle
  void RaiseTableBottom(int windowBottom);
  void GrowBuffersFor(int tableBottom);
  void DrawCardAt(CardCode code, int x, int y, CornerStyle style);
  // The pile's cards as drawn: all but the hidden top ones.
  std::string_view ShownCards(PileRef pile, int hiddenTop) const;
  void DrawPileCards(PileRef pile, std::string_view cards);
  void DrawThickPile(PileRef pile, std::string_view cards);
  // The TableBuffer rectangle the pile covers when it shows `cards`.
  QRect PileRect(PileRef pile, std::string_view cards) const;
  QRect& LastDrawnRect(PileRef pile);
  void Present(const QRect& tableRect);
  bool MarkerPicture(const MarkerChoice& choice, QImage& picture);
  std::string Preference(std::string_view key) const;
  int HighlightMark() const;
  char SizeLetter() const;
  bool IsFoundationComplete(int foundation) const;
  void MarkFoundation(int foundation, int mark, QColor colour);

  const Table& table_;  // read only: drawing never changes the table
  CardGraphics& cards_;
  ResourceLoader& loader_;
  MessageSink& messages_;
  BackgroundPainter background_;
  PreferenceStore* preferences_ = nullptr;
  int width_ = 0;
  qreal ratio_ = 1.0;
  int height_ = 0;
  int tableBottom_ = 0;
  QImage backgroundBuffer_;
  QImage tableBuffer_;
  QImage surface_;
  // What each pile covered when it was last drawn, so that a redraw erases all of it.
  std::array<QRect, StockPileCount> stockRects_{};
  std::array<QRect, MaxFoundations> foundationRects_{};
  std::array<QRect, MaxTableauColumns> tableauRects_{};
  std::array<QRect, MaxReserves> reserveRects_{};
};

}  // namespace quillon
