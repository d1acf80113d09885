#pragma once
// What the customize dialog edits, read from the parameter block and Cfg.dat when it opens and
// written back, all at once, when the player presses OK.
#include <string>
#include <vector>

#include "core/table.h"
#include "store/profile_file.h"

namespace quillon {

// Background tree tags: 0 or less the default cloth, 1 a colour from the colour dialog, 2 to
// 1000 a library picture, above 1000 a fixed colour whose value is the tag itself.
inline constexpr long long DefaultBackgroundTag = 0;
inline constexpr long long ChosenColourTag = 1;
inline constexpr long long LastPictureTag = 1000;

// The four background fields a tag stands for.
struct BackgroundFields {
  std::string picture = "0";  // position 43
  bool useDefault = false;    // position 27
  long long colour = 0;       // position 28
  long long fixedColour = 0;  // position 47
  bool operator==(const BackgroundFields&) const = default;
};
// `remembered` is the colour the parameter block held, `chosen` the colour dialog's.
BackgroundFields BackgroundFromTag(long long tag, long long remembered, long long chosen);

enum class CardSetKind { BuiltIn, Additional, Custom };
struct CardSetChoice {
  CardSetKind kind = CardSetKind::BuiltIn;
  std::string name = "001";  // the set number, the add-on resource or the custom file's name
  bool operator==(const CardSetChoice&) const = default;
};

enum class DeckKind { BuiltIn, Additional, Custom };
struct DeckChoice {
  DeckKind kind = DeckKind::BuiltIn;
  std::string name = "011";  // the back number, the add-on resource or the custom file's name
  bool operator==(const DeckChoice&) const = default;
};

// An add-on background (resource name) replaces the tag's choice when set.
struct BackgroundChoiceState {
  long long tag = DefaultBackgroundTag;
  long long chosenColour = 0;  // what the colour dialog gave (tag 1)
  std::string additional;      // resource of plus/b01.rgf; empty: none
  bool operator==(const BackgroundChoiceState&) const = default;
};

// The card size: fitted to the window, or a fixed class letter.
inline constexpr char FitToWindowSize = 'F';

struct CustomizeChoices {
  bool largeButtons = true;
  bool flatButtons = true;
  bool showTime = true;
  bool showScore = true;
  bool confirmQuitGame = false;
  bool confirmExit = false;
  bool winningAnimation = true;
  bool disableSounds = false;
  bool fadeBackground = true;
  DeckChoice deck;
  BackgroundChoiceState background;
  CardSetChoice cardSet;
  char cardSize = FitToWindowSize;
  bool operator==(const CustomizeChoices&) const = default;
};

// "Fit_Cards_To_Window": "Y" fits the cards to the window, "N" keeps "Card_Size". Without it a
// new player (no "Card_Size" either) gets fitted cards, a player of an older version the size
// they chose.
bool FitsCardsToWindow(const ProfileFile& profile);
// Writes the choice down for a new player, so that a size written later (after a card set
// failed to load) does not turn it into a fixed size. False when the file could not be written.
bool SettleCardSizeChoice(ProfileFile& profile);

// The background tag that stands for the fields 27, 43, 28 and 47.
long long BackgroundTagOf(const Table& table);

CustomizeChoices ReadCustomizeChoices(const Table& table, const ProfileFile& profile);

// Writes every choice into the parameter block and Cfg.dat; false when Cfg.dat could not be
// written (the parameter block holds the choices all the same).
bool WriteCustomizeChoices(const CustomizeChoices& choices, Table& table, ProfileFile& profile);

// The fields the dialog may change, copied when it opens so that Cancel can put them back.
class CustomizeSnapshot {
 public:
  explicit CustomizeSnapshot(const Table& table);
  void Restore(Table& table) const;

 private:
  std::vector<std::pair<Field, std::string>> fields_;
};

}  // namespace quillon
