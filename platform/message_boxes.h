#pragma once
// Modal boxes the player answers, and the beep of a refused action.
#include <QString>

class QWidget;

namespace quillon::platform {

// An information box with one OK button.
void InformationBox(QWidget* parent, const QString& title, const QString& text);
// A box with the error icon and one OK button.
void ErrorBox(QWidget* parent, const QString& title, const QString& text);
// A question with OK and Cancel; true for OK.
bool ConfirmOkCancel(QWidget* parent, const QString& title, const QString& text);
void Beep();

}  // namespace quillon::platform
