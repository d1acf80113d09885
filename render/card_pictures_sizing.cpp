// Cards of sizes the library has no pictures for: the size class's pictures scaled to the
// card, then, where an SVG source serves the chosen cards, drawn afresh at the card's size.
#include <QSize>

#include "core/text.h"
#include "render/card_graphics.h"

namespace quillon {
namespace {

QImage Scaled(const QImage& image, int width, int height) {
  if (image.isNull() || (image.width() == width && image.height() == height)) return image;
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The edge strips keep their depth (one row or column per card below) and stretch along the card.
constexpr int EdgeOverhang = 13;

}  // namespace

void CardGraphics::FitPicturesToCard(LoadScope scope) {
  const bool own = cardWidth_ == cellWidth_ && cardHeight_ == cellHeight_;
  scaled_ = !own;
  if (own) return;
  const int w = cardWidth_;
  const int h = cardHeight_;
  for (QImage& face : images_.faces) face = Scaled(face, w, h);
  if (scope == LoadScope::FacesOnly) return;
  images_.back = Scaled(images_.back, w, h);
  images_.emptyJqk = Scaled(images_.emptyJqk, w, h);
  images_.shadowRight = Scaled(images_.shadowRight, images_.shadowRight.width(), h);
  images_.shadowBottom = Scaled(images_.shadowBottom, w, images_.shadowBottom.height());
  images_.borderRight = Scaled(images_.borderRight, images_.borderRight.width(), h + EdgeOverhang);
  images_.borderBottom = Scaled(images_.borderBottom, w + EdgeOverhang, images_.borderBottom.height());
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
  const QSize pixels(cardWidth_, cardHeight_);
  const int suitCount = table_.Param(gp::CardSetSwitch);
  for (int suit = 0; suit < SuitCount; ++suit) {
    for (int k = 0; k < CardsPerSuit; ++k) {
      QImage face = svg_->Face(set, PictureSuit(suit, suitCount), k + 1, pixels);
      if (!face.isNull()) images_.faces[static_cast<std::size_t>(suit * CardsPerSuit + k)] = std::move(face);
    }
  }
  if (QImage joker = svg_->Joker(pixels); !joker.isNull()) images_.faces[JokerImageIndex] = std::move(joker);
  if (!Flag(pos::CustomizedDeck) && !Flag(pos::AdditionalDeck)) {
    if (QImage back = svg_->Back(DeckNumber(), pixels); !back.isNull()) {
      images_.back = std::move(back);
      RoundBackCorners();
    }
  }
  images_.spare = images_.faces[0].copy();
  scaled_ = false;
  return true;
}

}  // namespace quillon
