#pragma once
// The sections and keys of Cfg.dat with their defaults, spelled exactly as the file holds them.
#include <string_view>

namespace quillon {

namespace section {
inline constexpr std::string_view Preference = "Preference";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Parameters = "Parameters";
inline constexpr std::string_view Users = "Users";
inline constexpr std::string_view ShowMessages = "Show_Messages";
inline constexpr std::string_view Autoplay = "Autoplay";
}  // namespace section

struct TextKey {
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
};

struct NumberKey {
  std::string_view section;
  std::string_view key;
  int defaultValue;
};

// Buttons' face colour of the system, stored where a background colour is 0 or missing.
inline constexpr int ButtonFaceColour = -2147483633;

namespace setting {
inline constexpr std::string_view P = section::Preference;

inline constexpr TextKey ShowToolTips{P, "Show_ToolTips", "Y"};
inline constexpr TextKey ToolBarFlat{P, "ToolBar_Flat", "Y"};
inline constexpr TextKey ToolBarLarge{P, "ToolBar_Large", "Y"};
inline constexpr TextKey ToolBarVisible{P, "ToolBar_Visible", "Y"};
inline constexpr TextKey ToolBarXp{P, "ToolBar_XP", "Y"};
inline constexpr NumberKey BackCard{P, "Back_Card", 11};
// Card set 1 on screens of more than 256 colours, 3 otherwise.
inline constexpr NumberKey CardSet{P, "Card", 1};
inline constexpr int CardSetFewColours = 3;
inline constexpr TextKey CardSize{P, "Card_Size", "B"};
inline constexpr TextKey CustomizedCardsSet{P, "Customized_Cards_Set", ""};
inline constexpr TextKey AdditionalCardsSet{P, "Additional_Cards_Set", ""};
inline constexpr TextKey CustomizedCardsSetOldBig{P, "Customized_Cards_Set_Old_Big", ""};
inline constexpr TextKey AdditionalCardsSetOldBig{P, "Additional_Cards_Set_Old_Big", ""};
inline constexpr TextKey CustomizedDeck{P, "Customized_Deck", ""};
inline constexpr TextKey AdditionalDeck{P, "Additional_Deck", ""};
inline constexpr TextKey CustomizedBackground{P, "Customized_Background", ""};
inline constexpr TextKey AdditionalBackground{P, "Additional_Background", ""};
inline constexpr TextKey BackgroundBmp{P, "Background_bmp", ""};
inline constexpr NumberKey BackgroundFixedCol{P, "Background_Fixed_Col", 32768};
inline constexpr NumberKey BackgroundCol{P, "Background_Col", ButtonFaceColour};
inline constexpr TextKey BackgroundDef{P, "Background_def", "N"};
inline constexpr TextKey FadeBackground{P, "Fade_Background", "Y"};
inline constexpr TextKey RandomBackground{P, "Random_Background", "N"};
inline constexpr TextKey RandomCard{P, "Random_Card", "N"};
inline constexpr TextKey RandomDeck{P, "Random_Deck", "N"};
inline constexpr NumberKey Game{P, "Game", 18};
inline constexpr TextKey GameName{P, "Game_name", "Spider"};
inline constexpr NumberKey GameTreeNum{P, "Game_TreeNum", -30};
inline constexpr NumberKey GameTreeType{P, "Game_TreeType", 0};
inline constexpr TextKey OpenPreviewGame{P, "Open_Preview_Game", "Y"};
inline constexpr TextKey OpenShowWonLost{P, "Open_Show_Won_Lost", "N"};
inline constexpr TextKey ShowTime{P, "Show_Time", "Y"};
inline constexpr TextKey ShowScore{P, "Show_Score", "Y"};
inline constexpr TextKey CardsAnimate{P, "Cards_Animate", "Y"};
// Defaults to the value read for Cards_Animate.
inline constexpr TextKey CardsShadowed{P, "Cards_Shadowed", ""};
inline constexpr TextKey PilesTT{P, "Piles_TT", "N"};
inline constexpr TextKey AutomaticFaceUp{P, "Automatic_FaceUp", "Y"};
inline constexpr TextKey DealAnimation{P, "Deal_Animation", "Y"};
inline constexpr TextKey RedealAnimation{P, "Redeal_Animation", "Y"};
inline constexpr NumberKey Language{P, "Language", 20000};
inline constexpr NumberKey SpeedMoveCard{P, "Speed_Move_Card", 10};
inline constexpr TextKey StatusBar{P, "StatusBar", "N"};
inline constexpr TextKey UserDefault{P, "UserDefault", ""};
inline constexpr TextKey UndoEnabled{P, "Undo_Enabled", "0"};
inline constexpr TextKey ConfirmQuitGame{P, "ConfirmQuitGame", "N"};
inline constexpr TextKey ConfirmQuit{P, "ConfirmQuit", "N"};
inline constexpr TextKey ConfirmSaveAndExit{P, "ConfirmSaveAndExit", "N"};
inline constexpr NumberKey ConfirmSaveAndExitType{P, "ConfirmSaveAndExitType", 0};
inline constexpr TextKey ConfirmEnterHiScores{P, "ConfirmEnterHiScores", "Y"};
inline constexpr TextKey SoundsEnabled{P, "Sounds_Enabled", "Y"};
inline constexpr TextKey SoundsAbout{P, "Sounds_About", "Y"};
inline constexpr TextKey SoundsAutoplay{P, "Sounds_Autoplay", "Y"};
inline constexpr TextKey SoundsCardDown{P, "Sounds_CardDown", "Y"};
inline constexpr TextKey SoundsCardUp{P, "Sounds_CardUp", "Y"};
inline constexpr TextKey SoundsNewHiScores{P, "Sounds_NewHiScores", "Y"};
inline constexpr TextKey SoundsFaceUp{P, "Sounds_FaceUp", "Y"};
inline constexpr TextKey SoundsGameWon{P, "Sounds_GameWon", "Y"};
inline constexpr TextKey SoundsHiScores{P, "Sounds_HiScores", "Y"};
inline constexpr TextKey SoundsPairing{P, "Sounds_Pairing", "Y"};
inline constexpr TextKey SoundsRedeal{P, "Sounds_Redeal", "Y"};
inline constexpr TextKey SoundsRedealWithoutAnimation{P, "Sounds_Redeal_Without_Animation", "Y"};
inline constexpr TextKey SoundsRedo{P, "Sounds_Redo", "Y"};
inline constexpr TextKey SoundsRestart{P, "Sounds_Restart", "Y"};
inline constexpr TextKey SoundsShuffle{P, "Sounds_Shuffle", "Y"};
inline constexpr TextKey SoundsSplash{P, "Sounds_Splash", "Y"};
inline constexpr TextKey SoundsStock{P, "Sounds_Stock", "Y"};
inline constexpr TextKey SoundsFoundation{P, "Sounds_Foundation", "Y"};
inline constexpr TextKey SoundsTableau{P, "Sounds_Tableau", "Y"};
inline constexpr TextKey SoundsUndo{P, "Sounds_Undo", "Y"};
inline constexpr TextKey SoundsNewGame{P, "Sounds_NewGame", "N"};
inline constexpr TextKey VertScrollBar{P, "VertScrollBar", "Y"};
inline constexpr TextKey ShowPilesSize{P, "ShowPilesSize", "N"};
inline constexpr TextKey ShowMainPopupMenu{P, "Show_Main_Popup_Menu", "Y"};
inline constexpr TextKey ShowPartialHiddenCard{P, "Show_Partial_Hidden_Card", "Y"};
inline constexpr TextKey RightClickToFoundations{P, "RightClick_To_Foundations", "Y"};
inline constexpr TextKey RightClickToTableaus{P, "RightClick_To_Tableaus", "Y"};
inline constexpr TextKey DoubleClickToFoundations{P, "DoubleClick_To_Foundations", "Y"};
inline constexpr TextKey DoubleClickToTableaus{P, "DoubleClick_To_Tableaus", "N"};
inline constexpr TextKey DisableStatistics{P, "Disable_Statistics", "N"};
// "Y": closing keeps the game in progress and the next start resumes it; "N": closing ends it.
inline constexpr TextKey ResumeGame{P, "Resume_Game", "Y"};
inline constexpr NumberKey Cursor{P, "Cursor", 10};
inline constexpr NumberKey HighLightsFoundationsMark{P, "HighLights_Foundations_Mark", 0};
inline constexpr NumberKey HighLightsFoundationsColor{P, "HighLights_Foundations_Color", 0};
inline constexpr NumberKey AutoPlayAllGames{P, "AutoPlay_All_Games", 1};
inline constexpr TextKey AutoPlay{P, "AutoPlay", "Y"};
inline constexpr TextKey WinningAnimations{P, "Winning_Animations", "(Random)"};
inline constexpr NumberKey WinningAnimationsTime{P, "Winning_Animations_Time", 30};
inline constexpr TextKey TipsStartUp{P, "Tips_StartUp", "N"};

inline constexpr NumberKey GamesFastSearchType{section::Settings, "Games_Fast_Search_Type", 0};
inline constexpr NumberKey RandomGameType{section::Settings, "Random_Game_Type", 2};
inline constexpr NumberKey RunExe{section::Parameters, "Run_Exe", 0};
inline constexpr TextKey PlayersNamesV01{section::Parameters, "Players_Names_V01", "N"};
}  // namespace setting

}  // namespace quillon
