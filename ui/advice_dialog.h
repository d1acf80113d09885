#pragma once
// The advice box with "&Don't show this message box again": shown unless the player silenced
// its key; a checked box silences it in Cfg.dat.
#include "render/advice_sink.h"
#include "store/profile_file.h"

class QWidget;

namespace quillon {

class AdviceDialog : public AdviceSink {
 public:
  AdviceDialog(ProfileFile& profile, QWidget* parent = nullptr)
      : profile_(profile), parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowAdvice(std::string_view key, const std::string& text) override;

 private:
  ProfileFile& profile_;
  QWidget* parent_;
};

}  // namespace quillon
