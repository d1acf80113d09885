#include "store/settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace quillon {

namespace {

// A text setting copied into its field (cut to the field's width).
struct TextField {
  TextKey key;
  Field field;
};

// A number setting copied into its field as decimal text. A value outside [minimum, maximum]
// (which keeps it inside the field) gives `substitute`.
struct NumberField {
  NumberKey key;
  Field field;
  long long minimum;
  long long maximum;
  int substitute;
  bool zeroFilled;
};

// A chosen name of a custom or add-on item; the field says whether one is chosen.
struct ChosenField {
  TextKey key;
  Field field;
};

// A number setting held in a state word of TMainGame.
struct WordSetting {
  NumberKey key;
  int word;
};

constexpr std::array kTextFields{
    TextField{setting::CardSize, pos::CardSizeClass},
    TextField{setting::BackgroundBmp, pos::BackgroundPicture},
    TextField{setting::BackgroundDef, pos::BackgroundDefault},
    TextField{setting::GameName, pos::GameName},
    TextField{setting::ShowTime, pos::ShowTime},
    TextField{setting::CardsAnimate, pos::CardsAnimate},
    TextField{setting::StatusBar, pos::StatusBarShown},
    TextField{setting::UserDefault, pos::PlayerName},
    TextField{setting::FadeBackground, pos::FadeBackground},
    TextField{setting::ShowScore, pos::ShowScore},
    TextField{setting::UndoEnabled, pos::UndoMode},
    TextField{setting::SoundsEnabled, pos::SoundsEnabled},
    TextField{setting::SoundsAbout, pos::SoundsAbout},
    TextField{setting::SoundsAutoplay, pos::SoundsAutoplay},
    TextField{setting::SoundsGameWon, pos::SoundsGameWon},
    TextField{setting::SoundsNewGame, pos::SoundsNewGame},
    TextField{setting::SoundsRedo, pos::SoundsRedo},
    TextField{setting::SoundsRestart, pos::SoundsRestart},
    TextField{setting::SoundsSplash, pos::SoundsSplash},
    TextField{setting::SoundsShuffle, pos::SoundsShuffle},
    TextField{setting::SoundsUndo, pos::SoundsUndo},
    TextField{setting::RandomBackground, pos::RandomBackground},
    TextField{setting::SoundsHiScores, pos::SoundsHiScores},
    TextField{setting::SoundsNewHiScores, pos::SoundsNewHiScores},
    TextField{setting::SoundsPairing, pos::SoundsPairing},
    TextField{setting::SoundsStock, pos::SoundsStock},
    TextField{setting::SoundsTableau, pos::SoundsTableau},
    TextField{setting::PilesTT, pos::PileTooltips},
    TextField{setting::SoundsFaceUp, pos::SoundsFaceUp},
    TextField{setting::SoundsCardDown, pos::SoundsCardDown},
    TextField{setting::SoundsCardUp, pos::SoundsCardUp},
    TextField{setting::SoundsRedeal, pos::SoundsRedeal},
    TextField{setting::SoundsFoundation, pos::SoundsFoundation},
    TextField{setting::ConfirmQuitGame, pos::ConfirmQuitGame},
    TextField{setting::ConfirmEnterHiScores, pos::ConfirmEnterHiScores},
    TextField{setting::RandomCard, pos::RandomCardSet},
    TextField{setting::RandomDeck, pos::RandomCardBack},
    TextField{setting::AutomaticFaceUp, pos::AutomaticFaceUp},
    TextField{setting::DealAnimation, pos::DealAnimation},
    TextField{setting::RedealAnimation, pos::RedealAnimation},
    TextField{setting::VertScrollBar, pos::VertScrollBar},
    TextField{setting::ShowToolTips, pos::ShowToolTips},
    TextField{setting::ShowPilesSize, pos::ShowPilesSize},
    TextField{setting::RightClickToFoundations, pos::RightClickToFoundations},
    TextField{setting::RightClickToTableaus, pos::RightClickToTableaus},
    TextField{setting::DoubleClickToFoundations, pos::DoubleClickToFoundations},
    TextField{setting::DoubleClickToTableaus, pos::DoubleClickToTableaus},
    TextField{setting::SoundsRedealWithoutAnimation, pos::SoundsRedealWithoutAnimation},
    TextField{setting::ShowMainPopupMenu, pos::ShowMainPopupMenu},
    TextField{setting::ShowPartialHiddenCard, pos::ShowPartialHiddenCard},
};

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// The card set is not in this table: its default depends on the display.
constexpr std::array kNumberFields{
    // A card back of 0 (or any number that names no back) is back 1.
    NumberField{setting::BackCard, pos::BackCard, 1, 999, 1, true},
    NumberField{setting::BackgroundFixedCol, pos::BackgroundFixedColour, kIntMin, kIntMax,
                setting::BackgroundFixedCol.defaultValue, false},
    NumberField{setting::Game, pos::GameNumber, -999, 9999, setting::Game.defaultValue, true},
    NumberField{setting::Language, pos::LanguageBase, 0, 999999, setting::Language.defaultValue,
                false},
    NumberField{setting::SpeedMoveCard, pos::CardMoveSpeed, 0, 99,
                setting::SpeedMoveCard.defaultValue, false},
    NumberField{setting::Cursor, pos::CursorChoice, 0, 99, setting::Cursor.defaultValue, false},
};

constexpr std::array kChosenFields{
    ChosenField{setting::CustomizedBackground, pos::CustomizedBackground},
    ChosenField{setting::CustomizedDeck, pos::CustomizedDeck},
    ChosenField{setting::CustomizedCardsSet, pos::CustomizedCardSet},
    ChosenField{setting::AdditionalCardsSet, pos::AdditionalCardSet},
    ChosenField{setting::AdditionalDeck, pos::AdditionalDeck},
    ChosenField{setting::AdditionalBackground, pos::AdditionalBackground},
};

constexpr std::array kWordSettings{
    WordSetting{setting::HighLightsFoundationsMark, word::HighlightFoundationsMark},
    WordSetting{setting::RandomGameType, word::RandomGameType},
    WordSetting{setting::AutoPlayAllGames, word::AutoplayAllGames},
    WordSetting{setting::GamesFastSearchType, word::GamesFastSearchType},
};

// Fields that every start begins with, whatever the file says.
struct FixedValue {
  Field field;
  std::string_view text;
};
constexpr std::array kFixedValues{
    FixedValue{{168, 1}, "1"},
    FixedValue{{169, 2}, "0"},
    FixedValue{pos::ShowLowMemoryWarning, "Y"},
    FixedValue{pos::ScoringCode, "01"},
    FixedValue{{111, 1}, "N"},
    FixedValue{{112, 4}, "0000"},
    FixedValue{{116, 4}, "0000"},
};

constexpr int kRunCountLimit = 51;
constexpr std::string_view kFirstPlayer = "Player 1";

std::string NumberText(long long value, const NumberField& row) {
  return row.zeroFilled ? ZeroFilled(value, row.field.width) : std::to_string(value);
}

void LoadNumberField(const ProfileFile& profile, Table& table, const NumberField& row) {
  long long value = ReadSetting(profile, row.key);
  if (value < row.minimum || value > row.maximum) value = row.substitute;
  table.Write(row.field, NumberText(value, row));
}

void LoadTextFields(const ProfileFile& profile, Table& table) {
  for (const TextField& row : kTextFields) table.Write(row.field, ReadSetting(profile, row.key));
  // The drag shadow follows the animation setting unless it has a value of its own.
  const std::string animate = ReadSetting(profile, setting::CardsAnimate);
  const TextKey shadowed{setting::CardsShadowed.section, setting::CardsShadowed.key, animate};
  table.Write(pos::CardsShadowed, ReadSetting(profile, shadowed));
  for (const ChosenField& row : kChosenFields) {
    table.Write(row.field, ReadSetting(profile, row.key).empty() ? "N" : "Y");
  }
}

void LoadNumberFields(const ProfileFile& profile, Table& table, DisplayFacts display) {
  for (const NumberField& row : kNumberFields) LoadNumberField(profile, table, row);
  const int cardSetDefault =
      display.moreThan256Colours ? setting::CardSet.defaultValue : setting::CardSetFewColours;
  LoadNumberField(profile, table,
                  {{setting::CardSet.section, setting::CardSet.key, cardSetDefault},
                   pos::CardSet,
                   1,
                   999,
                   cardSetDefault,
                   true});
  const int colour = ReadSetting(profile, setting::BackgroundCol);
  table.Write(pos::BackgroundColour, std::to_string(colour == 0 ? ButtonFaceColour : colour));
}

void LoadStateWords(const ProfileFile& profile, Table& table) {
  for (const WordSetting& row : kWordSettings) {
    const int value = ReadSetting(profile, row.key);
    const bool fits = value >= std::numeric_limits<std::int16_t>::min() &&
                      value <= std::numeric_limits<std::int16_t>::max();
    table.mainGame.SetWord(row.word, fits ? value : row.key.defaultValue);
  }
  table.mainGame.SetWord(word::StatisticsDisabled,
                         ReadSetting(profile, setting::DisableStatistics) == "Y" ? 1 : 0);
}

}  // namespace

std::string ReadSetting(const ProfileFile& profile, const TextKey& key) {
  return profile.ReadString(key.section, key.key, key.defaultValue);
}

int ReadSetting(const ProfileFile& profile, const NumberKey& key) {
  return profile.ReadInteger(key.section, key.key, key.defaultValue);
}

LoadedSettings LoadSettings(ProfileFile& profile, Table& table, DisplayFacts display) {
  LoadTextFields(profile, table);
  LoadNumberFields(profile, table, display);
  if (table.Read(pos::BackgroundPicture).empty()) table.Write(pos::BackgroundPicture, "0");
  // This edition gives right clicks no move, whatever the file says.
  table.Write(pos::RightClickToFoundations, "N");
  table.Write(pos::RightClickToTableaus, "N");
  for (const FixedValue& fixed : kFixedValues) table.Write(fixed.field, fixed.text);
  LoadStateWords(profile, table);

  LoadedSettings loaded;
  std::vector<ProfileEntry> writes;
  if (table.Read(pos::PlayerName).empty()) {
    loaded.playersCreated = true;
    table.Write(pos::PlayerName, kFirstPlayer);
    const std::string users(section::Users);
    writes.push_back({std::string(setting::UserDefault.section),
                      std::string(setting::UserDefault.key), std::string(kFirstPlayer)});
    writes.push_back({users, "User001", "Player 1"});
    writes.push_back({users, "User002", "Player 2"});
    writes.push_back({users, "User003", "Player 3"});
  }
  const int runs = ReadSetting(profile, setting::RunExe);
  if (runs < kRunCountLimit) {
    writes.push_back({std::string(setting::RunExe.section), std::string(setting::RunExe.key),
                      std::to_string(runs + 1)});
  }
  if (!writes.empty()) loaded.saved = profile.WriteEntries(writes);

  if (table.mainGame.Word(word::AutoplayAllGames) == 1) {
    loaded.autoplay = ReadSetting(profile, setting::AutoPlay) == "Y";
  }
  return loaded;
}

bool SaveSettingsAtClose(ProfileFile& profile, const Table& table, bool autoplayChecked) {
  std::vector<ProfileEntry> writes;
  if (table.mainGame.Word(word::AutoplayAllGames) == 1) {
    writes.push_back({std::string(setting::AutoPlay.section), std::string(setting::AutoPlay.key),
                      autoplayChecked ? "Y" : "N"});
  }
  writes.push_back({std::string(setting::RandomGameType.section),
                    std::string(setting::RandomGameType.key),
                    std::to_string(table.mainGame.Word(word::RandomGameType))});
  return profile.WriteEntries(writes);
}

bool UpgradeOldFlagValues(ProfileFile& profile) {
  std::vector<ProfileEntry> writes;
  for (const TextKey& key : {setting::CardsAnimate, setting::ConfirmQuit}) {
    if (ReadSetting(profile, key) == "S") {
      writes.push_back({std::string(key.section), std::string(key.key), "Y"});
    }
  }
  return writes.empty() || profile.WriteEntries(writes);
}

}  // namespace quillon
