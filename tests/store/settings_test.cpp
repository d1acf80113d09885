/*
 * Tests how settings travel between Cfg.dat and the running program. LoadSettings reads the
 * profile file, corrects bad values and fills the Table, whose fields are text and whose state
 * words are numbers, and it also writes to the file by counting the start and creating players on
 * a first run. SaveSettingsAtClose carries values the other way. The last tests cover window
 * placements and silenced advice, which use the same file without the Table.
 */
#include "store/settings.h"

#include "store/advice.h"
#include "store/window_placement.h"
#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

class SettingsTest : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    file_ = Path("Cfg.dat");
  }
  // An empty cfg writes nothing, so the file stays as it was, which is missing in a fresh test.
  // The table is not reset between calls, and loading can change the file.
  LoadedSettings Load(const std::string& cfg, DisplayFacts display = {}) {
    if (!cfg.empty()) Put(file_, cfg);
    ProfileFile profile(file_);
    return LoadSettings(profile, table_, display);
  }
  std::filesystem::path file_;
  Table table_;
};

// One field of the table and the text expected in it. Numbers are compared as text too, so leading
// zeros count.
struct FieldCase {
  Field field;
  std::string expected;
};

TEST_F(SettingsTest, AMissingFileGivesEveryDefault) {
  Load("");
  // Some numbers fill their field with zeros, such as 011 and 0018, while others are stored as
  // they are, such as 10 and 32768.
  const std::vector<FieldCase> cases{
      {pos::BackCard, "011"},
      {pos::CardSet, "001"},
      {pos::BackgroundDefault, "N"},
      {pos::BackgroundColour, "-2147483633"},
      {pos::BackgroundPicture, "0"},
      {pos::BackgroundFixedColour, "32768"},
      {pos::GameNumber, "0018"},
      {pos::ShowTime, "Y"},
      {pos::CardsAnimate, "Y"},
      {pos::LanguageBase, "20000"},
      {pos::CardMoveSpeed, "10"},
      {pos::StatusBarShown, "N"},
      {pos::PlayerName, "Player 1"},
      {pos::ScoringCode, "01"},
      {pos::CardSizeClass, "B"},
      {pos::FadeBackground, "Y"},
      {pos::ShowScore, "Y"},
      {pos::UndoMode, "0"},
      {pos::SoundsEnabled, "Y"},
      {pos::SoundsNewGame, "N"},
      {pos::SoundsRedealWithoutAnimation, "Y"},
      {pos::SoundsUndo, "Y"},
      {pos::RandomBackground, "N"},
      {pos::CursorChoice, "10"},
      {pos::CardsShadowed, "Y"},
      {pos::PileTooltips, "N"},
      {pos::ConfirmQuitGame, "N"},
      {pos::ConfirmEnterHiScores, "Y"},
      {pos::RandomCardSet, "N"},
      {pos::RandomCardBack, "N"},
      {pos::GameName, "Spider"},
      {pos::AutomaticFaceUp, "Y"},
      {pos::DealAnimation, "Y"},
      {pos::RedealAnimation, "Y"},
      {pos::VertScrollBar, "Y"},
      {pos::ShowToolTips, "Y"},
      {pos::ShowPilesSize, "N"},
      {pos::CustomizedBackground, "N"},
      {pos::RightClickToFoundations, "N"},
      {pos::RightClickToTableaus, "N"},
      {pos::DoubleClickToFoundations, "Y"},
      {pos::DoubleClickToTableaus, "N"},
      {pos::ShowMainPopupMenu, "Y"},
      {pos::ShowLowMemoryWarning, "Y"},
      {pos::ShowPartialHiddenCard, "Y"},
      {pos::CustomizedDeck, "N"},
      {pos::CustomizedCardSet, "N"},
      {pos::AdditionalCardSet, "N"},
      {pos::AdditionalDeck, "N"},
      {pos::AdditionalBackground, "N"},
      {{168, 1}, "1"},
      {{169, 2}, "0"},
      {{111, 1}, "N"},
      {{112, 4}, "0000"},
      {{116, 4}, "0000"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(table_.Read(c.field), c.expected) << "position " << c.field.position;
  }
  // These values are kept as numbers outside the text fields, so they are read through Word
  // instead of Read.
  EXPECT_EQ(table_.mainGame.Word(word::HighlightFoundationsMark), 0);
  EXPECT_EQ(table_.mainGame.Word(word::RandomGameType), 2);
  EXPECT_EQ(table_.mainGame.Word(word::AutoplayAllGames), 1);
  EXPECT_EQ(table_.mainGame.Word(word::GamesFastSearchType), 0);
  EXPECT_EQ(table_.mainGame.Word(word::StatisticsDisabled), 0);
}

TEST_F(SettingsTest, StoredValuesAndTheRulesThatCorrectThem) {
  struct Case {
    std::string lines;  // of section Preference
    Field field;
    std::string expected;
  };
  // Out of range values do not always give the default of a missing key. A missing Back_Card gives
  // 011, but 0, -3 and 1234 give 001. Without a Cards_Shadowed line the shadow follows
  // Cards_Animate, and its own line wins when there is one. A deck or card set name becomes the
  // flag Y when it is not empty, and Yes is cut to the one character its field holds.
  const std::vector<Case> cases{
      {"Back_Card=5", pos::BackCard, "005"},
      {"Back_Card=0", pos::BackCard, "001"},
      {"Back_Card=-3", pos::BackCard, "001"},
      {"Back_Card=1234", pos::BackCard, "001"},
      {"Card=4", pos::CardSet, "004"},
      {"Card=junk", pos::CardSet, "001"},
      {"Background_Col=0", pos::BackgroundColour, "-2147483633"},
      {"Background_Col=255", pos::BackgroundColour, "255"},
      {"Background_bmp=", pos::BackgroundPicture, "0"},
      {"Background_bmp=12", pos::BackgroundPicture, "12"},
      {"Background_Def=Y", pos::BackgroundDefault, "Y"},
      {"Game=7", pos::GameNumber, "0007"},
      {"Game=123456", pos::GameNumber, "0018"},
      {"Speed_Move_Card=150", pos::CardMoveSpeed, "10"},
      {"Cards_Animate=N", pos::CardsShadowed, "N"},
      {"Cards_Animate=N\r\nCards_Shadowed=Y", pos::CardsShadowed, "Y"},
      {"Customized_Deck=my back", pos::CustomizedDeck, "Y"},
      {"Additional_Cards_Set=Dondorf", pos::AdditionalCardSet, "Y"},
      {"Customized_Background=", pos::CustomizedBackground, "N"},
      {"UserDefault=Ann", pos::PlayerName, "Ann"},
      {"UserDefault=", pos::PlayerName, "Player 1"},
      {"Show_Time=Yes", pos::ShowTime, "Y"},
      {"RightClick_To_Tableaus=Y", pos::RightClickToTableaus, "N"},
      {"Game_name=A game name longer than the fifty characters of its field", pos::GameName,
       "A game name longer than the fifty characters of it"},
  };
  for (const Case& c : cases) {
    // Without a new table a field that loading failed to set would still hold the text of the case
    // before it.
    table_ = Table();
    Load("[Preference]\r\n" + c.lines + "\r\n");
    EXPECT_EQ(table_.Read(c.field), c.expected) << c.lines;
  }
}

TEST_F(SettingsTest, StateWordsComeFromTheirSections) {
  // The five words come from two sections, Preference and Settings. The Y of Disable_Statistics
  // turns into the number 1.
  Load(
      "[Preference]\r\nHighLights_Foundations_Mark=1\r\nAutoPlay_All_Games=2\r\n"
      "Disable_Statistics=Y\r\n[Settings]\r\nRandom_Game_Type=1\r\n"
      "Games_Fast_Search_Type=99999\r\n");
  EXPECT_EQ(table_.mainGame.Word(word::HighlightFoundationsMark), 1);
  EXPECT_EQ(table_.mainGame.Word(word::AutoplayAllGames), 2);
  EXPECT_EQ(table_.mainGame.Word(word::StatisticsDisabled), 1);
  EXPECT_EQ(table_.mainGame.Word(word::RandomGameType), 1);
  EXPECT_EQ(table_.mainGame.Word(word::GamesFastSearchType), 0) << "out of a word's range";
}

TEST_F(SettingsTest, AFewColoursScreenStartsWithCardSetThree) {
  // There is no file, so the usual default 001 would apply. The display fact replaces it with 003.
  Load("", DisplayFacts{false});
  EXPECT_EQ(table_.Read(pos::CardSet), "003");
}

TEST_F(SettingsTest, AFirstRunCreatesThreePlayersAndCountsTheStart) {
  const LoadedSettings loaded = Load("");
  EXPECT_TRUE(loaded.playersCreated);
  EXPECT_TRUE(loaded.saved);
  // Read through a new object, so the values are those in the file and not just those in the
  // table.
  ProfileFile profile(file_);
  // The default name is also saved, so the next start finds a known player and creates none.
  EXPECT_EQ(profile.ReadString("Preference", "UserDefault", ""), "Player 1");
  EXPECT_EQ(profile.ReadString("Users", "User001", ""), "Player 1");
  EXPECT_EQ(profile.ReadString("Users", "User002", ""), "Player 2");
  EXPECT_EQ(profile.ReadString("Users", "User003", ""), "Player 3");
  // The file had no count, which is taken as 0, so the first start is stored as 1. The -1 would
  // show a missing key.
  EXPECT_EQ(profile.ReadInteger("Parameters", "Run_Exe", -1), 1);
}

TEST_F(SettingsTest, AKnownPlayerIsKeptAndTheRunCountStopsAt51) {
  // The count goes up while it is below 51, so 50 becomes 51 and 51 stays. A larger stored number
  // such as 70 is neither raised nor lowered.
  const std::vector<std::pair<int, int>> counts{{0, 1}, {50, 51}, {51, 51}, {70, 70}};
  for (const auto& [before, after] : counts) {
    const LoadedSettings loaded = Load(
        "[Preference]\r\nUserDefault=Ann\r\n[Parameters]\r\nRun_Exe=" + std::to_string(before) +
        "\r\n");
    EXPECT_FALSE(loaded.playersCreated);
    ProfileFile profile(file_);
    EXPECT_EQ(profile.ReadInteger("Parameters", "Run_Exe", -1), after) << before;
    // UserDefault alone decides that the player is known. The file has no Users section, and none
    // is made.
    EXPECT_EQ(profile.ReadString("Users", "User001", "none"), "none");
  }
}

TEST_F(SettingsTest, TheAutoplaySwitchIsReadAndSavedOnlyWhenItServesEveryGame) {
  // autoplay is optional, so comparing it with false also proves that it holds a value. An empty
  // one would not be equal.
  EXPECT_EQ(Load("[Preference]\r\nAutoPlay=N\r\n").autoplay, false);
  EXPECT_EQ(Load("[Preference]\r\nAutoPlay=Y\r\n").autoplay, true);
  ProfileFile profile(file_);
  table_.mainGame.SetWord(word::RandomGameType, 3);
  // The file says Y from the load before, so reading N afterwards shows that the switch was saved.
  ASSERT_TRUE(SaveSettingsAtClose(profile, table_, false));
  EXPECT_EQ(profile.ReadString("Preference", "AutoPlay", ""), "N");
  // The word set in the table goes to the Settings section, while the switch goes to Preference.
  EXPECT_EQ(profile.ReadInteger("Settings", "Random_Game_Type", 0), 3);

  // With AutoPlay_All_Games=2 there is no single switch for all games, so the stored N is not
  // passed on and the result is empty.
  EXPECT_EQ(Load("[Preference]\r\nAutoPlay_All_Games=2\r\nAutoPlay=N\r\n").autoplay, std::nullopt);
  // The call is given true, but N stays in the file. The save still succeeds, as leaving the
  // switch out is not a failure.
  ASSERT_TRUE(SaveSettingsAtClose(profile, table_, true));
  EXPECT_EQ(profile.ReadString("Preference", "AutoPlay", ""), "N");
}

TEST_F(SettingsTest, OldFlagValuesAreUpgraded) {
  // S is the old way to store a yes in these flags, and both have to become Y in the file itself.
  Put(file_, "[Preference]\r\nCards_Animate=S\r\nConfirmQuit=S\r\n");
  ProfileFile profile(file_);
  ASSERT_TRUE(UpgradeOldFlagValues(profile));
  EXPECT_EQ(profile.ReadString("Preference", "Cards_Animate", ""), "Y");
  EXPECT_EQ(profile.ReadString("Preference", "ConfirmQuit", ""), "Y");
}

TEST_F(SettingsTest, WindowPlacementKeepsTheNormalSizeWhileMaximised) {
  ProfileFile profile(file_);
  // Nothing is stored yet, so the placement comes from the screen size. It starts at 50, 50 and is
  // 150 smaller each way: 1920 - 150 = 1770 and 1080 - 150 = 930.
  const WindowPlacement fresh = LoadWindowPlacement(profile, 1920, 1080);
  EXPECT_EQ(fresh.left, 50);
  EXPECT_EQ(fresh.top, 50);
  EXPECT_EQ(fresh.width, 1770);
  EXPECT_EQ(fresh.height, 930);
  EXPECT_FALSE(fresh.maximized);

  ASSERT_TRUE(SaveWindowPlacement(profile, {10, 20, 800, 600, false, false}));
  // Saving a maximised window updates the two flags only. Storing its 1920 x 1080 would lose the
  // size to go back to when it is no longer maximised.
  ASSERT_TRUE(SaveWindowPlacement(profile, {0, 0, 1920, 1080, true, true}));
  const WindowPlacement restored = LoadWindowPlacement(profile, 1920, 1080);
  EXPECT_EQ(restored.left, 10);
  EXPECT_EQ(restored.top, 20);
  EXPECT_EQ(restored.width, 800);
  EXPECT_EQ(restored.height, 600);
  EXPECT_TRUE(restored.maximized);
  EXPECT_TRUE(restored.fullScreen);
}

// A placement of a larger screen (2900 x 1700 saved, an 800 x 500 screen now: a 1600 x 1000
// screen at twice the density) comes back on the screen, no larger than it.
TEST_F(SettingsTest, AWindowPlacementLargerThanTheScreenIsBroughtOntoIt) {
  ProfileFile profile(file_);
  ASSERT_TRUE(SaveWindowPlacement(profile, {100, 90, 2900, 1700, false, false}));
  // The size is cut to the screen first. With a width of 800 on a screen of 800 the only left edge
  // that fits is 0, and the same holds for the top.
  const WindowPlacement onScreen = LoadWindowPlacement(profile, 800, 500);
  EXPECT_EQ(onScreen.width, 800);
  EXPECT_EQ(onScreen.height, 500);
  EXPECT_EQ(onScreen.left, 0);
  EXPECT_EQ(onScreen.top, 0);
  // This window fits the screen but hangs over its edges, as 700 + 400 is 1100 and 450 + 300 is
  // 750. It is moved and not shrunk, to 800 - 400 = 400 and 500 - 300 = 200.
  ASSERT_TRUE(SaveWindowPlacement(profile, {700, 450, 400, 300, false, false}));
  const WindowPlacement moved = LoadWindowPlacement(profile, 800, 500);
  EXPECT_EQ(moved.width, 400);
  EXPECT_EQ(moved.left, 400);
  EXPECT_EQ(moved.top, 200);
}

TEST_F(SettingsTest, SilencedAdviceStaysSilentUntilItsKeyIsDeleted) {
  {
    // The block ends this object before the next one is made, as if the program had been closed.
    // The silence can then only come from the file.
    ProfileFile profile(file_);
    EXPECT_TRUE(ShouldShowAdvice(profile, advice::CardsLarge));
    ASSERT_TRUE(SilenceAdvice(profile, advice::CardsLarge));
  }
  ProfileFile restarted(file_);
  EXPECT_FALSE(ShouldShowAdvice(restarted, advice::CardsLarge));
  // Each advice has its own key, so silencing one leaves the other on.
  EXPECT_TRUE(ShouldShowAdvice(restarted, advice::ExtraLargeCards));
  // A missing key means that the advice is shown, so deleting it is enough to bring the advice
  // back.
  ASSERT_TRUE(restarted.DeleteKey("Show_Messages", advice::CardsLarge));
  EXPECT_TRUE(ShouldShowAdvice(restarted, advice::CardsLarge));
}

}  // namespace
}  // namespace quillon
