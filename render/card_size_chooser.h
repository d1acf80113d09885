#pragma once
// Fitting the card size to the game and the screen: a game too wide for the player's cards is
// played with smaller standard cards, and the player's own size and set come back with the
// next game that fits.
#include "core/table.h"
#include "render/advice_sink.h"
#include "render/card_graphics.h"
#include "render/preference_store.h"

namespace quillon {

// The notice state (TMainGame word CardSizeState): 0 explains a forced size, 1 has explained
// it or must not, 2 after start-up, so that the game restored at start-up never explains itself.
inline constexpr int CardSizeNoticeAllowed = 0;
inline constexpr int CardSizeNoticeGiven = 1;
inline constexpr int CardSizeNoticeAtStartUp = 2;

class CardSizeChooser {
 public:
  CardSizeChooser(Table& table, CardGraphics& graphics, PreferenceStore& preferences,
                  AdviceSink& advice);

  struct Result {
    bool enableCustomize = false;  // the game fits the player's size: Customize may be used
    bool applied = false;          // the card pictures were loaded again
  };
  // Run when a game is prepared, before its layout.
  Result ChooseCardSizeForGame(int screenWidth);

 private:
  enum class Notice { None, N640, N800, NL, NXL };

  void RestoreRemembered();
  void Remember(char current);
  void SetClass(char letter);
  Notice NoticeBySize() const;
  void GiveNotice(Notice notice);
  char Letter(Field field) const;

  Table& table_;
  CardGraphics& graphics_;
  PreferenceStore& preferences_;
  AdviceSink& advice_;
  bool n640Given_ = false;        // once per run
  bool sizeNoticeGiven_ = false;  // NL, N800 and NXL share one flag, once per run
};

}  // namespace quillon
