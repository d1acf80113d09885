#pragma once
// The messages of the engine and the card loaders, shown in modal boxes over a window.
#include "render/error_message_sink.h"

class QWidget;

namespace quillon {

class DialogMessageSink : public ErrorMessageSink {
 public:
  explicit DialogMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void InfoMessage(const std::string& text) override;
  void ErrorMessage(const std::string& title, const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace quillon
