#include "ui/customize_choices.h"

#include <array>

#include "core/text.h"
#include "store/settings.h"
#include "store/settings_keys.h"

namespace quillon {
namespace {

constexpr std::string_view FitKey = "Fit_Cards_To_Window";

bool Flag(const Table& table, Field field) { return table.Read(field) == "Y"; }
std::string YesNo(bool on) { return on ? "Y" : "N"; }

long long Number(const std::string& text) {
  long long value = 0;
  return ParseInteger(TrimLeftBlanks(TrimRightBlanks(text)), value) ? value : 0;
}

std::string Preference(const ProfileFile& profile, std::string_view key) {
  return profile.ReadString(section::Preference, key, "");
}

// The fields a customize session may change (the size-shrinking memory included).
constexpr std::array SnapshotFields{pos::CardSizeClass,
                                    pos::CardSet,
                                    pos::FadeBackground,
                                    pos::BackCard,
                                    pos::BackgroundPicture,
                                    pos::BackgroundColour,
                                    pos::BackgroundFixedColour,
                                    pos::BackgroundDefault,
                                    pos::PileTooltips,
                                    pos::CustomizedDeck,
                                    pos::AdditionalDeck,
                                    pos::CustomizedCardSet,
                                    pos::AdditionalCardSet,
                                    pos::CustomizedBackground,
                                    pos::AdditionalBackground,
                                    pos::SoundsEnabled,
                                    pos::ShowTime,
                                    pos::ShowScore,
                                    pos::ConfirmQuitGame,
                                    pos::SavedCardSizeClass,
                                    pos::SavedCardSet,
                                    pos::SavedCustomizedCardSet,
                                    pos::SavedAdditionalCardSet};

DeckChoice ReadDeck(const Table& table, const ProfileFile& profile) {
  if (Flag(table, pos::CustomizedDeck))
    return {DeckKind::Custom, Preference(profile, "Customized_Deck")};
  if (Flag(table, pos::AdditionalDeck))
    return {DeckKind::Additional, Preference(profile, "Additional_Deck")};
  return {DeckKind::BuiltIn, ZeroFilled(Number(table.Read(pos::BackCard)), 3)};
}

CardSetChoice ReadCardSet(const Table& table, const ProfileFile& profile) {
  if (Flag(table, pos::CustomizedCardSet)) {
    return {CardSetKind::Custom, Preference(profile, "Customized_Cards_Set")};
  }
  if (Flag(table, pos::AdditionalCardSet)) {
    return {CardSetKind::Additional, Preference(profile, "Additional_Cards_Set")};
  }
  return {CardSetKind::BuiltIn, ZeroFilled(Number(table.Read(pos::CardSet)), 3)};
}

using Writes = std::vector<ProfileEntry>;

void Put(Writes& writes, std::string_view key, std::string value) {
  writes.push_back({std::string(section::Preference), std::string(key), std::move(value)});
}

void WriteDeck(const DeckChoice& deck, Table& table, Writes& writes) {
  table.Write(pos::CustomizedDeck, YesNo(deck.kind == DeckKind::Custom));
  table.Write(pos::AdditionalDeck, YesNo(deck.kind == DeckKind::Additional));
  Put(writes, "Customized_Deck", deck.kind == DeckKind::Custom ? deck.name : "");
  Put(writes, "Additional_Deck", deck.kind == DeckKind::Additional ? deck.name : "");
  if (deck.kind != DeckKind::BuiltIn) return;
  const long long number = Number(deck.name);
  table.Write(pos::BackCard, ZeroFilled(number, 3));
  Put(writes, "Back_Card", std::to_string(number));
}

void WriteBackground(const CustomizeChoices& choices, Table& table, Writes& writes) {
  const BackgroundChoiceState& b = choices.background;
  const long long remembered = Number(table.Read(pos::BackgroundColour));
  // An add-on picture is no node of the tree: the other fields only stop choosing.
  const BackgroundFields f = b.additional.empty()
                                 ? BackgroundFromTag(b.tag, remembered, b.chosenColour)
                                 : BackgroundFields{"0", false, remembered, 0};
  table.Write(pos::BackgroundPicture, f.picture);
  table.Write(pos::BackgroundColour, std::to_string(f.colour));
  table.Write(pos::BackgroundFixedColour, std::to_string(f.fixedColour));
  table.Write(pos::BackgroundDefault, YesNo(f.useDefault));
  Put(writes, "Background_bmp", f.picture);
  Put(writes, "Background_Col", std::to_string(f.colour));
  Put(writes, "Background_Fixed_Col", std::to_string(f.fixedColour));
  Put(writes, "Background_Def", YesNo(f.useDefault));
  // A choice of the dialog replaces a picture file of the player; an add-on picture is a choice.
  table.Write(pos::CustomizedBackground, "N");
  Put(writes, "Customized_Background", "");
  table.Write(pos::AdditionalBackground, YesNo(!b.additional.empty()));
  Put(writes, "Additional_Background", b.additional);
}

void ForgetShrunkCards(Table& table, Writes& writes) {
  for (Field field : {pos::SavedCardSizeClass, pos::SavedCardSet, pos::SavedCustomizedCardSet,
                      pos::SavedAdditionalCardSet}) {
    table.Write(field, "");
  }
  Put(writes, "Customized_Cards_Set_Old_Big", "");
  Put(writes, "Additional_Cards_Set_Old_Big", "");
}

void WriteCards(const CustomizeChoices& choices, Table& table, Writes& writes) {
  const CardSetChoice& set = choices.cardSet;
  table.Write(pos::CustomizedCardSet, YesNo(set.kind == CardSetKind::Custom));
  table.Write(pos::AdditionalCardSet, YesNo(set.kind == CardSetKind::Additional));
  Put(writes, "Customized_Cards_Set", set.kind == CardSetKind::Custom ? set.name : "");
  Put(writes, "Additional_Cards_Set", set.kind == CardSetKind::Additional ? set.name : "");
  if (set.kind == CardSetKind::BuiltIn) {
    const long long number = Number(set.name);
    table.Write(pos::CardSet, ZeroFilled(number, 3));
    Put(writes, "Card", std::to_string(number));
  }
  const bool fit = choices.cardSize == FitToWindowSize;
  Put(writes, FitKey, YesNo(fit));
  if (!fit) {
    table.Write(pos::CardSizeClass, std::string(1, choices.cardSize));
    Put(writes, "Card_Size", std::string(1, choices.cardSize));
  }
}

}  // namespace

BackgroundFields BackgroundFromTag(long long tag, long long remembered, long long chosen) {
  if (tag <= DefaultBackgroundTag) return {"0", true, remembered, 0};
  if (tag == ChosenColourTag) return {"0", false, chosen, 0};
  if (tag <= LastPictureTag) return {std::to_string(tag), false, 0, 0};
  return {"0", false, 0, tag};
}

bool FitsCardsToWindow(const ProfileFile& profile) {
  const std::string fit = profile.ReadString(section::Preference, FitKey, "");
  if (!fit.empty()) return fit != "N";
  // A player who chose a size before cards could fit the window keeps it.
  return profile.ReadString(section::Preference, setting::CardSize.key, "").empty();
}

bool SettleCardSizeChoice(ProfileFile& profile) {
  if (!profile.ReadString(section::Preference, FitKey, "").empty()) return true;
  return profile.WriteString(section::Preference, FitKey, YesNo(FitsCardsToWindow(profile)));
}

long long BackgroundTagOf(const Table& table) {
  if (Flag(table, pos::BackgroundDefault)) return DefaultBackgroundTag;
  if (const long long fixed = Number(table.Read(pos::BackgroundFixedColour)); fixed != 0)
    return fixed;
  if (const long long picture = Number(table.Read(pos::BackgroundPicture)); picture != 0)
    return picture;
  return ChosenColourTag;
}

CustomizeChoices ReadCustomizeChoices(const Table& table, const ProfileFile& profile) {
  CustomizeChoices c;
  c.fadeBackground = Flag(table, pos::FadeBackground);
  c.deck = ReadDeck(table, profile);
  c.background.tag = BackgroundTagOf(table);
  c.background.chosenColour = Number(table.Read(pos::BackgroundColour));
  if (Flag(table, pos::AdditionalBackground)) {
    c.background.additional = Preference(profile, "Additional_Background");
  }
  c.disableSounds = table.Read(pos::SoundsEnabled) != "Y";
  c.largeButtons = ReadSetting(profile, setting::ToolBarLarge) == "Y";
  // Buttons are always flat on this desktop.
  c.flatButtons = true;
  c.confirmExit = ReadSetting(profile, setting::ConfirmQuit) != "N";
  c.showTime = table.Read(pos::ShowTime) != "N";
  c.showScore = table.Read(pos::ShowScore) != "N";
  c.confirmQuitGame = table.Read(pos::ConfirmQuitGame) != "N";
  c.cardSet = ReadCardSet(table, profile);
  const std::string size = ReadSetting(profile, setting::CardSize);
  c.cardSize = FitsCardsToWindow(profile) ? FitToWindowSize : (size.empty() ? 'B' : size.front());
  return c;
}

bool WriteCustomizeChoices(const CustomizeChoices& choices, Table& table, ProfileFile& profile) {
  const CustomizeChoices before = ReadCustomizeChoices(table, profile);
  Writes writes;
  Put(writes, "Sounds_Enabled", YesNo(!choices.disableSounds));
  WriteDeck(choices.deck, table, writes);
  WriteBackground(choices, table, writes);
  table.Write(pos::FadeBackground, YesNo(choices.fadeBackground));
  Put(writes, "Fade_Background", YesNo(choices.fadeBackground));
  table.Write(pos::SoundsEnabled, YesNo(!choices.disableSounds));
  Put(writes, "ToolBar_Large", YesNo(choices.largeButtons));
  Put(writes, "ToolBar_Flat", YesNo(choices.flatButtons));
  Put(writes, "Show_Time", YesNo(choices.showTime));
  Put(writes, "Show_Score", YesNo(choices.showScore));
  Put(writes, "ConfirmQuit", YesNo(choices.confirmExit));
  Put(writes, "ConfirmQuitGame", YesNo(choices.confirmQuitGame));
  Put(writes, "Winning_Animation", YesNo(choices.winningAnimation));
  table.Write(pos::ShowTime, YesNo(choices.showTime));
  table.Write(pos::ShowScore, YesNo(choices.showScore));
  table.Write(pos::ConfirmQuitGame, YesNo(choices.confirmQuitGame));
  // A new choice of cards is the player's own: no smaller size kept for a game stands in for it.
  if (choices.cardSet != before.cardSet || choices.cardSize != before.cardSize) {
    ForgetShrunkCards(table, writes);
  }
  WriteCards(choices, table, writes);
  return profile.WriteEntries(writes);
}

CustomizeSnapshot::CustomizeSnapshot(const Table& table) {
  for (Field field : SnapshotFields) fields_.emplace_back(field, table.Read(field));
}

void CustomizeSnapshot::Restore(Table& table) const {
  for (const auto& [field, text] : fields_) table.Write(field, text);
}

}  // namespace quillon
