#pragma once
// The picture that marks an empty pile, by the keyword the layout gives the pile.
// Plain C++: nothing here needs a display.
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The resource name for `keyword` (any case) at class `sizeLetter`; `deckNumber` ("011") is
// used by "deck", which shows the card back. Nothing for a keyword the table does not know.
std::optional<std::string> MarkerResourceName(std::string_view keyword, char sizeLetter,
                                              std::string_view deckNumber);

}  // namespace quillon
