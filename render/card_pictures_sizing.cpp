// Cards of sizes the library has no pictures for: the size class's pictures scaled to the
// card, then, where an SVG source serves the chosen cards, drawn afresh at the card's size.
#include <QSize>
#include <cmath>

#include "core/text.h"
#include "render/card_graphics.h"
#include "render/device_pixels.h"

namespace quillon {
namespace {

// The edge strips keep their depth (one row or column per card below) and stretch along the card.
constexpr int EdgeOverhang = 13;

// Faces and backs cover their whole card: held without an alpha channel they are copied, not
// blended, whenever the table is drawn.
QImage OpaqueCard(QImage picture) {
  if (picture.isNull()) return picture;
  return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void CardGraphics::FitPicturesToCard(LoadScope scope) {
  const bool own = cardWidth_ == cellWidth_ && cardHeight_ == cellHeight_ && ratio_ == 1.0;
  scaled_ = !own;
  if (own) return;
  const int w = cardWidth_;
  const int h = cardHeight_;
  const qreal r = ratio_;
  const QSize card(w, h);
  for (QImage& face : images_.faces) face = OpaqueCard(ScaledToLogical(face, card, r));
  if (scope == LoadScope::FacesOnly) return;
  images_.back = OpaqueCard(ScaledToLogical(images_.back, card, r));
  images_.emptyJqk = ScaledToLogical(images_.emptyJqk, card, r);
  images_.shadowRight =
      ScaledToLogical(images_.shadowRight, QSize(images_.shadowRight.width(), h), r);
  images_.shadowBottom =
      ScaledToLogical(images_.shadowBottom, QSize(w, images_.shadowBottom.height()), r);
  images_.borderRight =
      ScaledToLogical(images_.borderRight, QSize(images_.borderRight.width(), h + EdgeOverhang), r);
  images_.borderBottom = ScaledToLogical(images_.borderBottom,
                                         QSize(w + EdgeOverhang, images_.borderBottom.height()), r);
}

std::string CardGraphics::ChosenSetName() const {
  if (Flag(pos::CustomizedCardSet)) return {};  // the player's own sheet has no source
  if (Flag(pos::AdditionalCardSet)) return preferences_.ReadPreference("Additional_Cards_Set");
  return table_.Read(pos::CardSet);
}

bool CardGraphics::RenderFromSvg() {
  if (svg_ == nullptr || !scaled_) return false;
  const std::string set = ChosenSetName();
  if (set.empty() || !svg_->HasDeck(set)) return false;
  const QSize pixels(static_cast<int>(std::lround(cardWidth_ * ratio_)),
                     static_cast<int>(std::lround(cardHeight_ * ratio_)));
  const int suitCount = table_.Param(gp::CardSetSwitch);
  for (int suit = 0; suit < SuitCount; ++suit) {
    for (int k = 0; k < CardsPerSuit; ++k) {
      QImage face = OpaqueCard(svg_->Face(set, PictureSuit(suit, suitCount), k + 1, pixels));
      face.setDevicePixelRatio(ratio_);
      if (!face.isNull())
        images_.faces[static_cast<std::size_t>(suit * CardsPerSuit + k)] = std::move(face);
    }
  }
  if (QImage joker = OpaqueCard(svg_->Joker(pixels)); !joker.isNull()) {
    joker.setDevicePixelRatio(ratio_);
    images_.faces[JokerImageIndex] = std::move(joker);
  }
  if (!Flag(pos::CustomizedDeck) && !Flag(pos::AdditionalDeck)) {
    if (QImage back = OpaqueCard(svg_->Back(DeckNumber(), pixels)); !back.isNull()) {
      back.setDevicePixelRatio(ratio_);
      images_.back = std::move(back);
      RoundBackCorners();
    }
  }
  images_.spare = images_.faces[0].copy();
  scaled_ = false;
  svg_->Release();
  return true;
}

}  // namespace quillon
