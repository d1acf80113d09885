#pragma once
// Texts of the window: the engine's single-byte texts as Qt strings, and the clock's display.
#include <QString>
#include <string_view>

namespace quillon {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "0:00:00" for a number of seconds.
inline QString ClockText(long long seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace quillon
