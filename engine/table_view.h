#pragma once
// What the engine asks of the screen. The window implements it; tools and tests use the
// headless view, which only records what it was asked to show.
#include <string>
#include <vector>

#include "core/message_sink.h"

namespace quillon {

class TableView : public MessageSink {
 public:
  // The window caption shows the current deal number; called after a new one is drawn.
  virtual void UpdateCaption() = 0;
};

class HeadlessTableView : public TableView {
 public:
  void InfoMessage(const std::string& text) override { messages.push_back(text); }
  void UpdateCaption() override { ++captionUpdates; }

  std::vector<std::string> messages;
  int captionUpdates = 0;
};

}  // namespace quillon
