#pragma once
// "S&elect a game number...": asks for the thirteen digits of a deal.
#include <functional>
#include <optional>
#include <string>

#include "core/message_sink.h"

class QWidget;

namespace quillon {

inline constexpr std::string_view DealNumberRefusal =
    "A game number has exactly 13 digits, each 0 to 9.";

// True for exactly 13 decimal digits (blanks around them do not count).
bool IsTypedDealNumber(const std::string& typed);

// Asks until a deal number is typed or the player cancels; a wrong entry shows its message
// and the question again with the text kept. `ask` stands in for the box in tests (it gets the
// text to start from and returns the text typed, nothing for Cancel).
using AskText = std::function<std::optional<std::string>(const std::string& start)>;
std::optional<std::string> AskDealNumber(QWidget* parent, const std::string& current,
                                         MessageSink& messages, const AskText& ask = {});

}  // namespace quillon
