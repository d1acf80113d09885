#include "ui/dialog_message_sink.h"

#include <QString>

#include "platform/message_boxes.h"

namespace quillon {

namespace {
// Texts keep "\r" as their line break; the box breaks lines on "\n".
QString BoxText(const std::string& text) {
  QString result = QString::fromStdString(text);
  result.replace("\r\n", "\n");
  result.replace('\r', '\n');
  return result;
}
}  // namespace

void DialogMessageSink::InfoMessage(const std::string& text) {
  platform::InformationBox(parent_, QStringLiteral("Quillon 2004"), BoxText(text));
}

void DialogMessageSink::ErrorMessage(const std::string& title, const std::string& text) {
  platform::ErrorBox(parent_, QString::fromStdString(title), BoxText(text));
}

}  // namespace quillon
