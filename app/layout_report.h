#pragma once
// For tests and the start-up benchmark: with QUILLON_LAYOUT_REPORT set to a file name, the
// program writes there, once the first deal is drawn, what it shows: the game, the deal, the
// card size, the table's area, where the table lies on the screen and when it was drawn.
#include <QPoint>
#include <QString>

namespace quillon {

class TfrmMain;

inline constexpr const char* LayoutReportVariable = "QUILLON_LAYOUT_REPORT";

// Writes the report when the variable names a file; does nothing otherwise.
void WriteLayoutReport(TfrmMain& form);

// With QUILLON_PREVIEW_REPORT set to a file name: the game whose preview the choose-a-game
// dialog has just drawn and where the preview box lies on the screen.
inline constexpr const char* PreviewReportVariable = "QUILLON_PREVIEW_REPORT";
void WritePreviewReport(int game, QPoint boxOrigin);

}  // namespace quillon
