#include "render/card_size_chooser.h"

#include "core/text.h"
#include "store/advice.h"

namespace quillon {
namespace {

constexpr int NarrowScreen = 650;
constexpr int MediumScreen = 810;
constexpr int WideScreen = 1100;

constexpr int OrdinaryTable = 1;
constexpr int WideTable = 2;

bool IsLargeOrStandard(char letter) { return letter == 'B' || letter == 'S' || letter == 'X'; }

}  // namespace

CardSizeChooser::CardSizeChooser(Table& table, CardGraphics& graphics, PreferenceStore& preferences,
                                 AdviceSink& advice)
    : table_(table), graphics_(graphics), preferences_(preferences), advice_(advice) {}

char CardSizeChooser::Letter(Field field) const {
  const std::string text = table_.Read(field);
  return text.empty() ? ' ' : text.front();
}

CardSizeChooser::Result CardSizeChooser::ChooseCardSizeForGame(int screenWidth) {
  const int w = screenWidth;
  const int g = table_.Param(gp::WidthClass);
  const char entry = Letter(pos::CardSizeClass);
  const char remembered = Letter(pos::SavedCardSizeClass);
  const bool s = entry == 'S' || remembered == 'S';
  const bool x = entry == 'X' || remembered == 'X';
  Result result;

  const bool fits = !(g == OrdinaryTable && w < NarrowScreen) &&
                    !(g == WideTable && w < WideScreen) && !(w < NarrowScreen && s) &&
                    !(w < MediumScreen && g == OrdinaryTable && s) && !(w < MediumScreen && x);
  if (fits) {
    if (!table_.Read(pos::SavedCardSet).empty()) RestoreRemembered();
    result.enableCustomize = true;
  } else {
    if (IsLargeOrStandard(entry) && remembered == ' ') {
      Remember(entry);
    } else {
      table_.mainGame.SetWord(word::CardSizeState, CardSizeNoticeGiven);
    }
    Notice notice = Notice::None;
    bool classSet = false;
    const auto set = [&](char letter, Notice why) {
      SetClass(letter);
      classSet = true;
      notice = why;
    };
    if (g == OrdinaryTable && w < NarrowScreen) {
      if (entry != 'M') set('M', Notice::N640);
    } else if (g == WideTable && w < MediumScreen) {
      if (entry != 'M') set('M', Notice::N800);
    } else if (g == WideTable && w < WideScreen) {
      if (entry == 'S' || entry == 'X') set('B', NoticeBySize());
    } else if (w >= NarrowScreen || !(s || x)) {
      if (w < MediumScreen && x) {
        set(g == OrdinaryTable ? 'B' : 'S', Notice::NXL);
      } else if (w < MediumScreen && g == OrdinaryTable && (s || x)) {
        set('B', NoticeBySize());
      }
    } else {
      set('B', NoticeBySize());
    }
    if (classSet) GiveNotice(notice);
  }

  if (Letter(pos::CardSizeClass) != entry ||
      table_.Param(gp::CardSetSwitch) != graphics_.LastSuitCount()) {
    graphics_.ApplyCardSize();
    result.applied = true;
  }
  return result;
}

void CardSizeChooser::RestoreRemembered() {
  table_.Write(pos::CardSizeClass, table_.Read(pos::SavedCardSizeClass));
  table_.Write(pos::CardSet, table_.Read(pos::SavedCardSet));
  table_.Write(pos::CustomizedCardSet, table_.Read(pos::SavedCustomizedCardSet));
  table_.Write(pos::AdditionalCardSet, table_.Read(pos::SavedAdditionalCardSet));
  preferences_.WritePreference("Customized_Cards_Set",
                               preferences_.ReadPreference("Customized_Cards_Set_Old_Big"));
  preferences_.WritePreference("Additional_Cards_Set",
                               preferences_.ReadPreference("Additional_Cards_Set_Old_Big"));
  preferences_.WritePreference("Customized_Cards_Set_Old_Big", "");
  preferences_.WritePreference("Additional_Cards_Set_Old_Big", "");
  for (Field field : {pos::SavedCardSizeClass, pos::SavedCardSet, pos::SavedCustomizedCardSet,
                      pos::SavedAdditionalCardSet}) {
    table_.Write(field, "");
  }
}

void CardSizeChooser::Remember(char current) {
  table_.Write(pos::SavedCardSizeClass, std::string(1, current));
  table_.Write(pos::SavedCardSet, table_.Read(pos::CardSet));
  table_.Write(pos::SavedCustomizedCardSet, table_.Read(pos::CustomizedCardSet));
  table_.Write(pos::SavedAdditionalCardSet, table_.Read(pos::AdditionalCardSet));
  preferences_.WritePreference("Customized_Cards_Set_Old_Big",
                               preferences_.ReadPreference("Customized_Cards_Set"));
  preferences_.WritePreference("Additional_Cards_Set_Old_Big",
                               preferences_.ReadPreference("Additional_Cards_Set"));
}

void CardSizeChooser::SetClass(char letter) {
  table_.Write(pos::CardSizeClass, std::string(1, letter));
  table_.Write(pos::CustomizedCardSet, "N");
  table_.Write(pos::AdditionalCardSet, "N");
  table_.Write(pos::CardSet, letter == 'M' ? "003" : graphics_.DefaultCardSet());
}

CardSizeChooser::Notice CardSizeChooser::NoticeBySize() const {
  return Letter(pos::SavedCardSizeClass) == 'S' ? Notice::NL : Notice::NXL;
}

void CardSizeChooser::GiveNotice(Notice notice) {
  if (table_.mainGame.Word(word::CardSizeState) != CardSizeNoticeAllowed) return;
  bool& givenThisRun = notice == Notice::N640 ? n640Given_ : sizeNoticeGiven_;
  if (givenThisRun) return;
  const std::string game = TrimRightBlanks(table_.Read(pos::GameName)) + " ";
  switch (notice) {
    case Notice::N640:
      advice_.ShowAdvice(advice::CardsMedium640x480,
                         "Your video card's display is 640x480 pixels. For the best graphics "
                         "display the screen resolution should be set to 800x600 pixels or "
                         "higher. However, it's possible to play " +
                             game + "using a predefined cards set.");
      break;
    case Notice::N800:
      advice_.ShowAdvice(advice::CardsMedium800x600,
                         "Your video card's display is 800x600 pixels. For the best graphics "
                         "display of this game the screen resolution should be set to 1024x768 "
                         "pixels or higher. However, it's possible to play " +
                             game + "using a predefined Cards set.");
      break;
    case Notice::NL:
      advice_.ShowAdvice(advice::CardsLarge,
                         "You have selected the Large size Cards Set. It's possible to play " +
                             game + "using a predefined Cards Set.");
      break;
    case Notice::NXL:
      advice_.ShowAdvice(advice::ExtraLargeCards,
                         "You have selected the Extra Large size Cards Set. It's possible to "
                         "play " +
                             game + "using a predefined Cards Set.");
      break;
    case Notice::None: return;
  }
  givenThisRun = true;
  table_.mainGame.SetWord(word::CardSizeState, CardSizeNoticeGiven);
}

}  // namespace quillon
