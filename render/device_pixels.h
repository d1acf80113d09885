#pragma once
// Pictures at a device pixel ratio above 1 (high-density screens): an image holds ratio x its
// logical size in pixels, QPainter draws on it in logical pixels, and the few places that read
// or copy pixels directly turn logical rectangles into the image's own pixels here.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cmath>

namespace quillon {

// The image's size in logical pixels.
inline QSize LogicalSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

// The pixels of `image` that a rectangle in logical pixels covers.
inline QRect DeviceRect(const QImage& image, const QRect& logical) {
  const qreal r = image.devicePixelRatio();
  if (r == 1.0) return logical;
  const int left = static_cast<int>(std::floor(logical.left() * r));
  const int top = static_cast<int>(std::floor(logical.top() * r));
  const int right = static_cast<int>(std::ceil((logical.left() + logical.width()) * r));
  const int bottom = static_cast<int>(std::ceil((logical.top() + logical.height()) * r));
  return {left, top, right - left, bottom - top};
}

// A new image of `logical` size at the ratio.
inline QImage ImageAtRatio(QSize logical, qreal ratio, QImage::Format format) {
  QImage image(static_cast<int>(std::lround(logical.width() * ratio)),
               static_cast<int>(std::lround(logical.height() * ratio)), format);
  image.setDevicePixelRatio(ratio);
  return image;
}

// The picture scaled to `logical` size at the ratio (smoothly); unchanged when it has that size.
inline QImage ScaledToLogical(const QImage& picture, QSize logical, qreal ratio) {
  if (picture.isNull()) return picture;
  const QSize pixels(static_cast<int>(std::lround(logical.width() * ratio)),
                     static_cast<int>(std::lround(logical.height() * ratio)));
  QImage scaled = picture.size() == pixels
                      ? picture
                      : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

}  // namespace quillon
