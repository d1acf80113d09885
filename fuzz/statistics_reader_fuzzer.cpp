// The statistics shown to the player, read from any STAT.DAT and STAT_SCR.DAT for any player
// and game (cut at byte 0x01).
#include <charconv>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "store/statistics_reader.h"

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitInput(data, size, '\x01');
  parts.resize(4);
  fuzz::PutFile(std::string(stat_file::Counters), parts[0]);
  fuzz::PutFile(std::string(stat_file::Scores), parts[1]);
  const std::string player(parts[2]);
  int game = 0;
  std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), game);
  const auto& folder = fuzz::ScratchFolder();
  ReadGameCounters(folder, game, player);
  for (const PlayedGame& played : ReadPlayedGames(folder, player))
    ReadHiScores(folder, played.game);
  ReadHiScores(folder, game);
  return 0;
}
