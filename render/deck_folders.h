#pragma once
// Which installed SVG card deck each card set is drawn from: the art builder renders the
// library sheets from them, and the program renders crisp faces from them at any size when
// the decks are installed (package kdegames-card-data-kf5, /usr/share/carddecks).
#include <string_view>

namespace quillon {

inline constexpr std::string_view InstalledDecksFolder = "/usr/share/carddecks";

// The built-in sets: 001 is the default, 003 is the set used at the medium size and for the
// mini faces of the game previews, so it is the deck that reads best when small.
struct BuiltInDeck {
  const char* number;
  const char* folder;
};
inline constexpr BuiltInDeck BuiltInDecks[] = {{"001", "svg-standard"},
                                               {"002", "svg-gm-paris"},
                                               {"003", "svg-nicu-white"},
                                               {"004", "svg-penguins"}};

// The joker of every size comes from a deck that has one.
inline constexpr const char* JokerDeckFolder = "svg-nicu-white";
inline constexpr const char* JokerElement = "red_joker";

struct AddOnDeck {
  const char* stem;  // resource name part: "CARDS_" + stem + "_B" and "_X", "BACK_" + stem
  const char* folder;
  const char* displayName;
};
// Every other deck whose licence lets us ship it (not svg-konqi-modern, whose grant covers
// one project's members only).
inline constexpr AddOnDeck AddOnCardDecks[] = {
    {"ANCIENT_EGYPTIANS", "svg-ancient-egyptians", "Ancient Egyptians"},
    {"DONDORF", "svg-dondorf", "Dondorf"},
    {"FUTURE", "svg-future", "Future"},
    {"JOLLY_ROYAL", "svg-jolly-royal", "Jolly Royal"},
    {"NICU_ORNAMENTAL", "svg-nicu-ornamental", "Nicu Ornamental"},
    {"OXYGEN", "svg-oxygen", "Oxygen"},
    {"OXYGEN_AIR", "svg-oxygen-air", "Oxygen Air"},
    {"OXYGEN_WHITE", "svg-oxygen-white", "Oxygen White"},
    {"TIGULLIO_INTERNATIONAL", "svg-tigullio-international", "Tigullio International"},
    {"XSKAT_FRENCH", "svg-xskat-french", "XSkat French"},
    {"XSKAT_GERMAN", "svg-xskat-german", "XSkat German"},
};

// The deck element of a card: "1_heart" ... "king_spade"; suit 0..3 hearts, diamonds, clubs,
// spades, rank 1..13.
inline constexpr const char* DeckSuitIds[] = {"heart", "diamond", "club", "spade"};
inline constexpr const char* DeckCourtIds[] = {"jack", "queen", "king"};

}  // namespace quillon
