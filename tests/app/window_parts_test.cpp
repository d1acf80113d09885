// The advice box that can be silenced, and the waits that keep the window answering.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>

#include "modal_box_answerer.h"
#include "platform/event_wait.h"
#include "store/advice.h"
#include "ui/advice_dialog.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

TEST(AdviceDialog, ShowsUntilThePlayerTicksDontShowAgain) {
  QTemporaryDir folder;
  ProfileFile profile(folder.filePath("Cfg.dat").toStdString());
  AdviceDialog advice(profile);
  test::ModalBoxAnswerer answerer;

  advice.ShowAdvice(advice::CardsLarge, "first\rsecond");
  ASSERT_EQ(answerer.texts, QStringList{"first\nsecond"});
  EXPECT_TRUE(ShouldShowAdvice(profile, advice::CardsLarge));  // not ticked: shown again next time

  answerer.tickCheckBox = true;
  advice.ShowAdvice(advice::CardsLarge, "again");
  EXPECT_EQ(answerer.texts.size(), 2);
  EXPECT_FALSE(ShouldShowAdvice(profile, advice::CardsLarge));

  advice.ShowAdvice(advice::CardsLarge, "silenced");
  EXPECT_EQ(answerer.texts.size(), 2);
  advice.ShowAdvice(advice::ExtraLargeCards, "another key");  // other advice still shows
  EXPECT_EQ(answerer.texts.size(), 3);
}

TEST(WaitWithMessages, EndsWhenAnEventMakesItDoneOrAtItsLimit) {
  bool done = false;
  QTimer::singleShot(0, [&] { done = true; });
  EXPECT_TRUE(platform::WaitWithMessages([&] { return done; }, 10s));

  EXPECT_FALSE(platform::WaitWithMessages([] { return false; }, 20ms));
}

}  // namespace
}  // namespace quillon
