#pragma once
// The advice box the player may silence ("Don't show this message box again"): the window
// shows it unless the advice's key was silenced; tests record it.
#include <string>
#include <string_view>

namespace quillon {

class AdviceSink {
 public:
  virtual ~AdviceSink() = default;
  virtual void ShowAdvice(std::string_view key, const std::string& text) = 0;
};

}  // namespace quillon
