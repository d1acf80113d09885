#include "ui/deal_number_dialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "core/text.h"
#include "deal/deal_number.h"

namespace quillon {

bool IsTypedDealNumber(const std::string& typed) {
  const std::string digits = TrimLeftBlanks(TrimRightBlanks(typed));
  return digits.size() == static_cast<std::size_t>(DealNumberLength) &&
         digits.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<std::string> AskDealNumber(QWidget* parent, const std::string& current,
                                         MessageSink& messages, const AskText& ask) {
  std::string text = current;
  for (;;) {
    std::optional<std::string> typed;
    if (ask) {
      typed = ask(text);
    } else {
      bool ok = false;
      const QString entered =
          QInputDialog::getText(parent, QStringLiteral("Select a game number"),
                                QStringLiteral("&Game number (13 digits):"), QLineEdit::Normal,
                                QString::fromStdString(text), &ok);
      if (ok) typed = entered.toStdString();
    }
    if (!typed) return std::nullopt;
    if (IsTypedDealNumber(*typed)) return TrimLeftBlanks(TrimRightBlanks(*typed));
    messages.InfoMessage(std::string(DealNumberRefusal));
    text = *typed;
  }
}

}  // namespace quillon
