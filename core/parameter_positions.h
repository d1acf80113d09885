#pragma once
// Positions and widths of the fields of the parameter block.
namespace quillon {

struct Field {
  int position;
  int width;
};

namespace pos {
inline constexpr Field ConfigFileName{1, 20};
inline constexpr Field BackCard{21, 3};
inline constexpr Field CardSet{24, 3};
inline constexpr Field BackgroundDefault{27, 1};
inline constexpr Field BackgroundColour{28, 15};
inline constexpr Field BackgroundPicture{43, 4};
inline constexpr Field BackgroundFixedColour{47, 15};
inline constexpr Field GameNumber{62, 4};
inline constexpr Field ShowTime{66, 1};
inline constexpr Field CardsAnimate{67, 1};
inline constexpr Field LanguageBase{68, 6};
inline constexpr Field CardMoveSpeed{74, 2};
inline constexpr Field StatusBarShown{76, 1};
inline constexpr Field PlayerName{77, 30};
// Two counters of the current player, reset when another player takes over.
inline constexpr Field PlayerCounterA{112, 4};
inline constexpr Field PlayerCounterB{116, 4};
inline constexpr Field ScoringCode{120, 2};
inline constexpr Field Score{122, 6};
inline constexpr Field CardSizeClass{128, 1};
inline constexpr Field SavedCardSet{129, 3};
inline constexpr Field FadeBackground{135, 1};
inline constexpr Field ShowScore{136, 1};
inline constexpr Field UndoMode{137, 1};
inline constexpr Field StateField138{138, 1};
inline constexpr Field StateField139{139, 1};
inline constexpr Field SoundsEnabled{141, 1};
inline constexpr Field SoundsAbout{142, 1};
inline constexpr Field SoundsAutoplay{143, 1};
inline constexpr Field SoundsGameWon{144, 1};
inline constexpr Field SoundsNewGame{145, 1};
inline constexpr Field SoundsRedo{146, 1};
inline constexpr Field SoundsRestart{147, 1};
inline constexpr Field SoundsSplash{148, 1};
inline constexpr Field SoundsShuffle{149, 1};
inline constexpr Field SoundsUndo{151, 1};
inline constexpr Field RandomBackground{152, 1};
inline constexpr Field DealNumber{153, 15};
inline constexpr Field SoundsHiScores{171, 1};
inline constexpr Field CursorChoice{172, 2};
inline constexpr Field SoundsNewHiScores{174, 1};
inline constexpr Field SoundsPairing{175, 1};
inline constexpr Field SoundsStock{176, 1};
inline constexpr Field SoundsTableau{177, 1};
inline constexpr Field CardsShadowed{178, 1};
inline constexpr Field PileTooltips{179, 1};
inline constexpr Field SoundsFaceUp{180, 1};
inline constexpr Field SoundsCardDown{181, 1};
inline constexpr Field SoundsCardUp{182, 1};
inline constexpr Field SoundsRedeal{183, 1};
inline constexpr Field SoundsFoundation{184, 1};
inline constexpr Field ConfirmQuitGame{185, 1};
inline constexpr Field ConfirmEnterHiScores{186, 1};
inline constexpr Field RandomCardSet{187, 1};
inline constexpr Field RandomCardBack{188, 1};
inline constexpr Field GameName{189, 50};
inline constexpr Field AutomaticFaceUp{239, 1};
inline constexpr Field SavedCardSizeClass{240, 1};
inline constexpr Field DealAnimation{241, 1};
inline constexpr Field RedealAnimation{242, 1};
inline constexpr Field VertScrollBar{243, 1};
inline constexpr Field ShowToolTips{244, 1};
inline constexpr Field ShowPilesSize{245, 1};
inline constexpr Field CustomizedBackground{246, 1};
inline constexpr Field RightClickToFoundations{247, 1};
inline constexpr Field RightClickToTableaus{248, 1};
inline constexpr Field DoubleClickToFoundations{249, 1};
inline constexpr Field DoubleClickToTableaus{251, 1};
inline constexpr Field SoundsRedealWithoutAnimation{252, 1};
inline constexpr Field ShowMainPopupMenu{253, 1};
inline constexpr Field ShowLowMemoryWarning{254, 1};
inline constexpr Field ShowPartialHiddenCard{255, 1};
inline constexpr Field CustomizedDeck{256, 1};
inline constexpr Field CustomizedCardSet{257, 1};
inline constexpr Field AdditionalCardSet{258, 1};
inline constexpr Field AdditionalDeck{259, 1};
inline constexpr Field AdditionalBackground{260, 1};
inline constexpr Field SavedCustomizedCardSet{261, 1};
inline constexpr Field SavedAdditionalCardSet{262, 1};
inline constexpr Field FileToDeleteAtEnd{701, 200};
}  // namespace pos

}  // namespace quillon
