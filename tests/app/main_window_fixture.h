#pragma once
// The main window on the offscreen platform, with the catalogue and SOL.RGF of this build and
// a fresh data folder, started as the program starts it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "core/pile_string.h"
#include "games/game_catalogue.h"
#include "platform/event_wait.h"
#include "store/advice.h"

namespace quillon {

using namespace std::chrono_literals;

class MainWindowTest : public ::testing::Test {
 protected:
  std::filesystem::path DataFolder() const { return dataDir_.path().toStdString() + "/"; }
  ProfileFile Profile() const { return ProfileFile(DataFolder() / "Cfg.dat"); }
  std::string Stored(std::string_view section, std::string_view key) const {
    return Profile().ReadString(section, key, "<none>");
  }

  // Opens the window as the program does and waits until its first deal is drawn.
  bool Start(const std::filesystem::path& program = QUILLON_OUTPUT_DIR) {
    table_ = std::make_unique<Table>();
    // Deals show at once unless a test wants to watch them fly.
    if (!animateDeal_) Profile().WriteString("Preference", "Deal_Animation", "N");
    // The offscreen screen is 800 x 600: the card size notices would wait for an answer.
    ProfileFile profile = Profile();
    for (std::string_view key : {advice::CardsMedium640x480, advice::CardsMedium800x600})
      SilenceAdvice(profile, key);
    MainWindowSetup setup;
    setup.program = ProgramFolder::At(program);
    setup.dataFolder = DataFolder();
    setup.ask = [this](const std::string& question) {
      questions_.push_back(question);
      return answer_;
    };
    setup.chooseGame = [this](const TMainGame&, int) {
      ++choosings_;
      return choice_;
    };
    setup.askPlayers = [this] {
      ++playersAsked_;
      return false;
    };
    setup.askDealNumber = [this]() -> std::optional<std::string> {
      if (typedDeals_.empty()) return std::nullopt;
      const std::string typed = typedDeals_.front();
      typedDeals_.erase(typedDeals_.begin());
      return typed;
    };
    setup.runCustomize = [this](TfrmCustomize_Freeware& dialog) {
      ++customizeRuns_;
      return customize_ ? customize_(dialog) : (dialog.reject(), 0);
    };
    setup.chooseColour = [this](long long) { return colour_; };
    form_ = std::make_unique<TfrmMain>(*table_, setup);
    if (!form_->Initialise()) return false;
    form_->RestoreAndShow();
    platform::WaitWithMessages([this] { return form_->FirstTableDrawn(); }, 20s);
    return form_->FirstTableDrawn();
  }
  void Close() {
    form_->close();
    form_.reset();
  }
  Table& T() { return *table_; }
  std::string Deal() { return T().Read(pos::DealNumber); }
  int Game() { return std::atoi(T().Read(pos::GameNumber).c_str()); }
  // A catalogue game other than Spider.
  ChosenGame OtherGame() {
    for (const std::string& line : T().mainGame.GameCatalogue) {
      const int number = CatalogueLineNumber(line);
      if (number != 18 && number >= 0 && number < FirstNonCatalogueNumber) {
        return {number, GameName(T().mainGame, number)};
      }
    }
    ADD_FAILURE() << "the catalogue offers no game but Spider";
    return {};
  }
  int CardsOnTable() {
    int cards = 0;
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      for (const PileString& pile : T().piles.List(group)) cards += CardCount(pile);
    }
    return cards;
  }

  QTemporaryDir dataDir_;
  std::unique_ptr<Table> table_;
  std::unique_ptr<TfrmMain> form_;
  std::vector<std::string> questions_;
  bool answer_ = true;
  bool animateDeal_ = false;
  // The first start chooses the default game in the choose-a-game dialog.
  std::optional<ChosenGame> choice_ = ChosenGame{18, "Spider"};
  int choosings_ = 0;
  int playersAsked_ = 0;
  std::vector<std::string>
      typedDeals_;  // what "Select a game number" is given, one entry at a time
  // What the customize dialog does when a command opens it; empty: Cancel.
  std::function<int(TfrmCustomize_Freeware&)> customize_;
  int customizeRuns_ = 0;
  std::optional<long long> colour_;  // the colour dialog's answer
};

}  // namespace quillon
