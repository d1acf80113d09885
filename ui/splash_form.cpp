#include "ui/splash_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace quillon {

namespace {
constexpr int PlainWidth = 480;
constexpr int PlainHeight = 300;
}  // namespace

TfrmSplashForm::TfrmSplashForm(QImage picture)
    : C_TAdvancedForm<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(std::move(picture)) {
  setObjectName(QStringLiteral("TfrmSplashForm"));
  const QSize size = picture_.isNull() ? QSize(PlainWidth, PlainHeight) : picture_.size();
  setFixedSize(size);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void TfrmSplashForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), QColor(0, 96, 0));
  } else {
    painter.drawImage(0, 0, picture_);
  }
  painter.setPen(Qt::white);
  const QRect textArea = rect().adjusted(12, 0, -12, -10);
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Freeware version"));
  painter.drawText(textArea, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Version 5.20"));
}

}  // namespace quillon
