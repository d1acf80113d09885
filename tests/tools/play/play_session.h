#pragma once
// A game of the built catalogue, started in the scriptable player.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "tools/play/play_tool.h"

namespace quillon::test {

inline constexpr int KlondikeGame = 0;
inline constexpr int FreeCellGame = 6;

inline std::unique_ptr<PlaySession> StartGame(int game, long long deal) {
  auto session = std::make_unique<PlaySession>();
  const auto error = session->Start(QUILLON_GAMES_DAT, game, deal);
  EXPECT_FALSE(error.has_value()) << *error;
  return session;
}

// Runs one script line, failing the test when the player refuses it as a command.
inline void Play(PlaySession& session, const std::string& line) {
  std::ostringstream out;
  const auto error = session.Run(line, out);
  EXPECT_FALSE(error.has_value()) << line << ": " << *error;
}

}  // namespace quillon::test
