#include "render/table_renderer.h"

#include <QPainter>
#include <algorithm>

#include "core/pile_string.h"
#include "core/text.h"
#include "engine/pile_geometry.h"
#include "render/device_pixels.h"

namespace quillon {

namespace {

constexpr int DefaultFoundationCapacity = 13;
constexpr int HighlightLinesMark = 1;
constexpr int HighlightSolidMark = 2;
constexpr int LastHighlightMark = 5;
constexpr int BorderStripLength = 16;     // the edge pictures hold 16 rows (columns) of depth
constexpr int EdgeOverhang = 13;          // the edges start this far left of (above) the base
constexpr std::size_t CardCodeWidth = 3;  // a pile string holds three characters a card

constexpr std::array<QRgb, 15> HighlightColours = {
    qRgb(0, 0, 0),       qRgb(0, 0, 255),   qRgb(0, 255, 255),   qRgb(0, 255, 0),
    qRgb(255, 185, 220), qRgb(255, 70, 70), qRgb(255, 255, 128), qRgb(0, 0, 160),
    qRgb(0, 128, 128),   qRgb(0, 128, 64),  qRgb(255, 128, 255), qRgb(128, 0, 64),
    qRgb(128, 128, 0),   qRgb(128, 0, 0),   qRgb(192, 192, 192)};

constexpr std::array<PileGroup, 4> DrawingOrder = {PileGroup::Stock, PileGroup::Foundation,
                                                   PileGroup::Reserve, PileGroup::Tableau};

int PileCount(const Table& table, PileGroup group) {
  switch (group) {
    case PileGroup::Stock: return StockPileCount;
    case PileGroup::Foundation: return std::clamp(table.Param(gp::Foundations), 0, MaxFoundations);
    case PileGroup::Reserve: return std::clamp(table.Param(gp::Reserves), 0, MaxReserves);
    case PileGroup::Tableau:
      return std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
  }
  return 0;
}

QImage NewBuffer(int width, int height, qreal ratio) {
  QImage image =
      ImageAtRatio(QSize(std::max(width, 1), std::max(height, 1)), ratio, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

long long NumberOr(const std::string& text, long long fallback) {
  long long value = 0;
  return ParseInteger(TrimLeftBlanks(TrimRightBlanks(text)), value) ? value : fallback;
}

}  // namespace

std::string_view BottomCards(std::string_view cards, int count) {
  return cards.substr(
      0, std::min(cards.size(), static_cast<std::size_t>(std::max(count, 0)) * CardCodeWidth));
}

QColor HighlightColour(int index) {
  if (index < 0 || index >= static_cast<int>(HighlightColours.size())) return QColor(Qt::black);
  return QColor(HighlightColours[static_cast<std::size_t>(index)]);
}

TableRenderer::TableRenderer(Table& table, CardGraphics& cards, ResourceLoader& loader,
                             MessageSink& messages)
    : table_(table),
      cards_(cards),
      loader_(loader),
      messages_(messages),
      background_(table, loader, messages) {}

void TableRenderer::SetPreferences(PreferenceStore* preferences) {
  preferences_ = preferences;
  background_.SetPreferences(preferences);
}

void TableRenderer::SetDataFolder(std::filesystem::path folder) {
  background_.SetDataFolder(std::move(folder));
}

void TableRenderer::SetScrollBarVisible(bool visible) { background_.SetScrollBarVisible(visible); }

void TableRenderer::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  backgroundBuffer_ = NewBuffer(width_ + BufferMargin, height_ + BufferMargin, ratio_);
  tableBuffer_ = NewBuffer(width_ + BufferMargin, height_ + BufferMargin, ratio_);
  surface_ = NewBuffer(width_, height_, ratio_);
}

void TableRenderer::PrepareBackground() {
  if (!backgroundBuffer_.isNull()) background_.PaintTableBackground(backgroundBuffer_);
}

// A table taller than the window (a long column, or a scrolled table) needs taller buffers.
void TableRenderer::GrowBuffersFor(int tableBottom) {
  const int needed = tableBottom + BufferMargin;
  const QSize size = LogicalSize(tableBuffer_);
  if (needed <= size.height()) return;
  backgroundBuffer_ = NewBuffer(size.width(), needed, ratio_);
  tableBuffer_ = NewBuffer(size.width(), needed, ratio_);
  PrepareBackground();
}

void TableRenderer::DrawTable(const HiddenTopCards& hidden) {
  if (tableBuffer_.isNull()) return;  // no size yet
  const auto shown = [&](PileRef pile) { return ShownCards(pile, hidden ? hidden(pile) : 0); };
  tableBottom_ = 0;
  int bottom = Scroll() + height_;
  for (PileGroup group : DrawingOrder) {
    for (int i = 0; i < PileCount(table_, group); ++i) {
      const PileRef pile{group, i};
      if (IsPileShown(table_, pile))
        bottom = std::max(bottom, PileRect(pile, shown(pile)).bottom() + 1);
    }
  }
  GrowBuffersFor(bottom);
  CopyFromBackground(tableBuffer_, backgroundBuffer_, QRect(QPoint(), LogicalSize(tableBuffer_)));
  stockRects_.fill({});
  foundationRects_.fill({});
  tableauRects_.fill({});
  reserveRects_.fill({});
  for (PileGroup group : DrawingOrder) {
    for (int i = 0; i < PileCount(table_, group); ++i) {
      const PileRef pile{group, i};
      if (!IsPileShown(table_, pile)) continue;
      DrawPileCards(pile, shown(pile));
      LastDrawnRect(pile) = PileRect(pile, shown(pile));
    }
  }
  ShowTable();
}

void TableRenderer::RedrawPile(PileRef pile, int hiddenTop) {
  if (!IsPileShown(table_, pile) || tableBuffer_.isNull()) return;
  const std::string_view cards = ShownCards(pile, hiddenTop);
  const QRect area = LastDrawnRect(pile).united(PileRect(pile, cards));
  CopyFromBackground(tableBuffer_, backgroundBuffer_, area);
  DrawPileCards(pile, cards);
  LastDrawnRect(pile) = PileRect(pile, cards);
  Present(area);
}

std::string_view TableRenderer::ShownCards(PileRef pile, int hiddenTop) const {
  const std::string_view cards = table_.piles.Pile(pile);
  return BottomCards(cards, CardCount(cards) - std::max(hiddenTop, 0));
}

void TableRenderer::DrawPileTop(PileRef pile) {
  if (!IsPileShown(table_, pile) || tableBuffer_.isNull()) return;
  const PileString& cards = table_.piles.Pile(pile);
  const int count = CardCount(cards);
  if (count == 0 || HasThickness(pile)) {
    RedrawPile(pile);
    return;
  }
  const PilePoint at =
      CardPosition(table_, pile, count - 1, cards_.CardWidth(), cards_.CardHeight());
  DrawCardAt(CardAt(cards, count - 1), at.x, at.y, CornerStyle::Plain);
  LastDrawnRect(pile) = LastDrawnRect(pile).united(PileRect(pile, cards));
  Present(CardRectAt(at.x, at.y));
}

void TableRenderer::DrawPileCards(PileRef pile, std::string_view cards) {
  const int count = CardCount(cards);
  const PilePoint base = PileBase(table_, pile);
  if (count == 0) {
    DrawEmptyMarker(MarkerKindOf(pile), base.x, base.y, pile.index);
    return;
  }
  if (HasThickness(pile)) {
    DrawThickPile(pile, cards);
    return;
  }
  const bool sideways = IsSidewaysFan(table_, pile);
  for (int k = 0; k < count; ++k) {
    const PilePoint at =
        CardPosition(table_, pile, cards, k, cards_.CardWidth(), cards_.CardHeight());
    DrawCardAt(CardAt(cards, k), at.x, at.y, sideways ? CornerStyle::Sideways : CornerStyle::Plain);
  }
}

void TableRenderer::DrawThickPile(PileRef pile, std::string_view cards) {
  const int depth = DrawPileThickness(pile, CardCount(cards));
  const PilePoint at = CardPosition(table_, pile, cards, CardCount(cards) - 1, cards_.CardWidth(),
                                    cards_.CardHeight());
  DrawCardAt(TopCode(cards), at.x, at.y, depth > 0 ? CornerStyle::OnThickPile : CornerStyle::Plain);
}

void TableRenderer::DrawCardAt(CardCode code, int x, int y, CornerStyle style) {
  if (code == EmptySlot) return;  // an empty place inside a pile shows nothing
  if (table_.cardTable.IsFaceUp(code)) {
    DrawCardFace(code, x, y, style);
  } else {
    DrawCardBack(x, y, cards_.CardHeight(), style);
  }
}

QRect TableRenderer::CardRectAt(int x, int y) const {
  return {x, y + Scroll(), cards_.CardWidth(), cards_.CardHeight()};
}

void TableRenderer::RaiseTableBottom(int windowBottom) {
  tableBottom_ = std::max(tableBottom_, windowBottom + Scroll());
}

void TableRenderer::DrawCardFace(CardCode code, int x, int y, CornerStyle style) {
  if (x <= OffTableLimit || y <= OffTableLimit) return;
  const QImage* face = cards_.FaceImage(code);
  if (face == nullptr) return;
  PaintCardPicture(tableBuffer_, backgroundBuffer_, *face, QPoint(x, y + Scroll()), style);
  RaiseTableBottom(y + cards_.CardHeight());
}

void TableRenderer::DrawCardBack(int x, int y, int height, CornerStyle style) {
  if (x <= OffTableLimit || y <= OffTableLimit) return;
  const QImage& back = cards_.Images().back;
  const QImage picture =
      height == LogicalSize(back).height()
          ? back
          : back.copy(DeviceRect(back, QRect(0, 0, LogicalSize(back).width(), height)));
  PaintCardPicture(tableBuffer_, backgroundBuffer_, picture, QPoint(x, y + Scroll()), style);
  RaiseTableBottom(y + height);
}

bool TableRenderer::MarkerPicture(const MarkerChoice& choice, QImage& picture) {
  switch (choice.source) {
    case MarkerChoice::Source::None:
    case MarkerChoice::Source::Background: return false;
    case MarkerChoice::Source::EmptyJqk: picture = cards_.Images().emptyJqk; break;
    case MarkerChoice::Source::Keyword:
      if (!cards_.LoadMarker(choice.name)) return false;
      picture = cards_.Images().marker;
      break;
    case MarkerChoice::Source::Resource:
      if (!loader_.LoadResourceBitmap(picture, choice.name)) return false;
      break;
  }
  if (picture.isNull()) return false;
  picture = ScaledToLogical(picture, QSize(cards_.CardWidth(), cards_.CardHeight()), ratio_);
  return true;
}

void TableRenderer::DrawEmptyMarker(MarkerPileKind kind, int x, int y, int index) {
  if (x <= OffTableLimit || y <= OffTableLimit) return;
  const QRect rect = CardRectAt(x, y);
  const MarkerChoice choice = ChooseEmptyMarker(table_, kind, index, SizeLetter());
  CopyFromBackground(tableBuffer_, backgroundBuffer_, rect);
  QImage picture;
  if (MarkerPicture(choice, picture)) {
    QPainter painter(&tableBuffer_);
    painter.drawImage(rect.topLeft(), picture);
  }
  if (choice.source != MarkerChoice::Source::None) RaiseTableBottom(y + cards_.CardHeight());
}

int TableRenderer::DrawPileThickness(PileRef pile, int cardCount) {
  const PilePoint base = PileBase(table_, pile);
  const int depth = ThicknessDepth(table_, pile, cardCount);
  const int cap = ThicknessCap(pile);
  const int w = cards_.CardWidth();
  const int h = cards_.CardHeight();
  const int bx = base.x;
  const int by = base.y + Scroll();
  // The area a thicker stack covered: the cloth comes back before the new edge is drawn.
  CopyFromBackground(tableBuffer_, backgroundBuffer_,
                     QRect(bx - cap - 1, by - cap - 1, w + cap + 2, h + cap + 2));
  if (depth == 0) return 0;
  const int rows = depth + 1;
  const QImage& bottom = cards_.Images().borderBottom;
  const QImage& right = cards_.Images().borderRight;
  QPainter painter(&tableBuffer_);
  const int first = BorderStripLength - rows;
  if (!bottom.isNull()) {
    painter.drawImage(QPoint(bx - EdgeOverhang, by + h - depth - 1), bottom,
                      DeviceRect(bottom, QRect(0, first, w + 11, rows)));
  }
  if (!right.isNull()) {
    painter.drawImage(QPoint(bx + w - depth - 1, by - EdgeOverhang), right,
                      DeviceRect(right, QRect(first, 0, rows, h + EdgeOverhang)));
  }
  return depth;
}

QRect TableRenderer::PileRect(PileRef pile, std::string_view cards) const {
  const PileArea a = PileCoverage(table_, pile, cards, cards_.CardWidth(), cards_.CardHeight());
  return QRect(QPoint(a.left, a.top + Scroll()), QPoint(a.right - 1, a.bottom - 1 + Scroll()));
}

QRect& TableRenderer::LastDrawnRect(PileRef pile) {
  switch (pile.group) {
    case PileGroup::Stock: return stockRects_.at(pile.index);
    case PileGroup::Foundation: return foundationRects_.at(pile.index);
    case PileGroup::Reserve: return reserveRects_.at(pile.index);
    case PileGroup::Tableau: break;
  }
  return tableauRects_.at(pile.index);
}

void TableRenderer::Present(const QRect& tableRect) {
  const QRect window =
      tableRect.translated(0, -Scroll()).intersected(QRect(QPoint(), LogicalSize(surface_)));
  if (window.isEmpty()) return;
  QPainter painter(&surface_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(window.topLeft(), tableBuffer_,
                    DeviceRect(tableBuffer_, window.translated(0, Scroll())));
  painter.end();
  if (onSurfaceChanged) onSurfaceChanged(window);
}

void TableRenderer::ShowTable() { Present(QRect(0, Scroll(), width_, height_)); }

void TableRenderer::RestoreCardArea(const QRect& rect) { Present(rect.translated(0, Scroll())); }

void TableRenderer::InvertCardRect(const QRect& rect) {
  if (tableBuffer_.isNull()) return;
  const QRect window = rect.intersected(QRect(QPoint(), LogicalSize(surface_)));
  const QRect table =
      rect.translated(0, Scroll()).intersected(QRect(QPoint(), LogicalSize(tableBuffer_)));
  for (auto [image, area] : {std::pair{&surface_, window}, std::pair{&tableBuffer_, table}}) {
    if (area.isEmpty()) continue;
    QPainter painter(image);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(area, Qt::white);
  }
  // The corners belong to the cloth, not to the selection.
  RestoreCorners(tableBuffer_, backgroundBuffer_, rect.translated(0, Scroll()));
  RestoreCorners(surface_, backgroundBuffer_, rect, Scroll());
  if (onSurfaceChanged && !window.isEmpty()) onSurfaceChanged(window);
}

void TableRenderer::DrawDragShadow(const QRect& rect) {
  if (table_.Read(pos::CardsShadowed) == "N" || surface_.isNull()) return;
  const int s = DragShadowOffset;
  const int right = rect.left() + rect.width();
  const int bottom = rect.top() + rect.height();
  QPainter painter(&surface_);
  painter.drawImage(QPoint(right, rect.top() + s - 2), cards_.Images().shadowRight);
  painter.drawImage(QPoint(rect.left() + s - 1, bottom), cards_.Images().shadowBottom);
  for (QPoint p : {QPoint(right - 1, bottom - 2), QPoint(right - 2, bottom - 1)}) {
    painter.fillRect(QRect(p, QSize(1, 1)), Qt::black);
  }
  painter.end();
  const QRect changed(rect.left(), rect.top(), rect.width() + s + 16, rect.height() + s + 16);
  if (onSurfaceChanged)
    onSurfaceChanged(changed.intersected(QRect(QPoint(), LogicalSize(surface_))));
}

std::string TableRenderer::Preference(std::string_view key) const {
  return preferences_ == nullptr ? std::string() : preferences_->ReadPreference(key);
}

char TableRenderer::SizeLetter() const {
  const std::string letter = table_.Read(pos::CardSizeClass);
  return letter.empty() || letter[0] == ' ' ? 'B' : letter[0];
}

int TableRenderer::HighlightMark() const {
  if (preferences_ == nullptr) return table_.mainGame.Word(word::HighlightFoundationsMark);
  return static_cast<int>(NumberOr(Preference("HighLights_Foundations_Mark"), 0));
}

bool TableRenderer::IsFoundationComplete(int foundation) const {
  int capacity = table_.Param(gp::FoundationCapacity);
  if (capacity <= 0) capacity = DefaultFoundationCapacity;
  return CardCount(table_.piles.FoundationList.at(foundation)) == capacity;
}

void TableRenderer::HighlightFoundations(int foundation) {
  const int mark = HighlightMark();
  if (mark <= 0 || mark > LastHighlightMark || tableBuffer_.isNull()) return;
  const QColor colour =
      HighlightColour(static_cast<int>(NumberOr(Preference("HighLights_Foundations_Color"), 0)));
  const int count = PileCount(table_, PileGroup::Foundation);
  for (int i = 0; i < count; ++i) {
    if (foundation >= 0 && i != foundation) continue;
    if (!IsPileShown(table_, {PileGroup::Foundation, i}) || !IsFoundationComplete(i)) continue;
    MarkFoundation(i, mark, colour);
  }
}

void TableRenderer::MarkFoundation(int foundation, int mark, QColor colour) {
  const PileRef pile{PileGroup::Foundation, foundation};
  const PileString& cards = table_.piles.Pile(pile);
  const PilePoint at =
      CardPosition(table_, pile, CardCount(cards) - 1, cards_.CardWidth(), cards_.CardHeight());
  const QRect card = CardRectAt(at.x, at.y);
  const QRect inner = card.adjusted(1, 1, -1, -1);
  QPainter painter(&tableBuffer_);
  painter.setClipRect(inner);
  if (mark == HighlightSolidMark) {
    painter.fillRect(inner, colour);
  } else if (mark == HighlightLinesMark) {
    // 45-degree lines from every second pixel of the left and the top edge.
    painter.setPen(colour);
    for (int d = 0; d < inner.width() + inner.height(); d += 2) {
      painter.drawLine(inner.left() + d, inner.top(), inner.left() + d - inner.height(),
                       inner.top() + inner.height());
    }
  } else {
    static constexpr std::array<Qt::BrushStyle, 3> Hatches = {Qt::BDiagPattern, Qt::CrossPattern,
                                                              Qt::DiagCrossPattern};
    painter.fillRect(inner, QBrush(colour, Hatches.at(static_cast<std::size_t>(mark - 3))));
  }
  painter.end();
  Present(card);
}

}  // namespace quillon
