#pragma once
// A data folder with a large statistics history: a 100 000-line game log and 1 000 games with
// two players each in STAT.DAT. Removed when it goes.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/text.h"
#include "store/statistics_files.h"

namespace quillon::bench {

namespace fs = std::filesystem;

inline FinishedGame Game(int number, bool won) {
  FinishedGame game;
  game.game = number;
  game.player = "Player 1";
  game.won = won;
  game.score = won ? 208 : -12;
  game.seconds = 240;
  game.moves = 150;
  game.dealNumber = "0000000123456";
  game.year = 2026;
  game.month = 12;
  game.day = 18;
  return game;
}

// A data folder holding the large history, removed at the end.
class History {
 public:
  History() {
    std::string pattern = (fs::temp_directory_path() / "quillon-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    std::ofstream counters(folder_ / "STAT.DAT", std::ios::binary);
    counters << "[Version]\r\nVersion=0300\r\n\r\n";
    for (int game = 0; game < 1000; ++game) {
      counters << "[" << ZeroFilled(game, 4) << "]\r\n";
      for (const char* player : {"Player 1", "Player 2"}) {
        counters << player << "=" << CountersText({40, 20, 1, 5, 3, 200, 9600, 208}) << "\r\n";
      }
      counters << "\r\n";
    }
    std::ofstream log(folder_ / "Stat_log.dat", std::ios::binary);
    for (int i = 0; i < 100000; ++i) log << LogLine(Game(i % 1000, i % 2 == 0)) << "\r\n";
  }
  ~History() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const fs::path& Folder() const { return folder_; }

 private:
  fs::path folder_;
};

}  // namespace quillon::bench
