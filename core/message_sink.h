#pragma once
// Where the engine's subsystems send the messages a player sees ("Error creating temp file.").
// The window shows them in an information box; tools print them; tests record them.
#include <string>
#include <vector>

namespace quillon {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A modal information box with one OK button.
  virtual void InfoMessage(const std::string& text) = 0;
};

// Keeps every message, for tests and for tools that print them afterwards.
class RecordingMessageSink : public MessageSink {
 public:
  void InfoMessage(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

}  // namespace quillon
