#pragma once
// The information boxes of the core's message sink, plus the box with the error icon that the
// card loaders show when a picture file vanished.
#include <string>

#include "core/message_sink.h"

namespace quillon {

class ErrorMessageSink : public MessageSink {
 public:
  // A box with the error icon and the given title.
  virtual void ErrorMessage(const std::string& title, const std::string& text) = 0;
};

// The line break inside a message box text.
inline constexpr char MessageLineBreak = '\n';

}  // namespace quillon
