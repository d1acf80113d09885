/*
 * Tests for the checks on player names and for the lists kept in Cfg.dat. The name tests call
 * plain functions and touch no disk. The list tests put raw text in a scratch file or write
 * through a ProfileFile, then read back, so parsing and writing are checked against each other.
 * Names and game numbers go through the same file in separate sections.
 */
#include "store/players.h"

#include "store/game_lists.h"
#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

class PlayersTest : public testing::ScratchFolder {
 protected:
  // The base SetUp makes the folder that Path() joins to, so it has to run first. The file itself
  // is not created here.
  void SetUp() override {
    ScratchFolder::SetUp();
    file_ = Path("Cfg.dat");
  }
  std::filesystem::path file_;
};

TEST(PlayerNames, EachCheckGivesItsMessageInOrder) {
  const std::vector<std::string> players{"Anna", "Player 2"};
  const struct {
    // A case with no renamedFrom stands for a new player. With one, that name may be kept, but
    // another player's name is still taken.
    std::string typed;
    std::optional<std::string> renamedFrom;
    NameCheck expected;
  } cases[] = {
      {"", std::nullopt, NameCheck::Empty},
      {"   ", std::nullopt, NameCheck::Empty},
      {"A/B", std::nullopt, NameCheck::ForbiddenCharacter},
      {"who?", std::nullopt, NameCheck::ForbiddenCharacter},
      {"tab\there", std::nullopt, NameCheck::ForbiddenCharacter},
      {"line\nbreak", std::nullopt, NameCheck::ForbiddenCharacter},
      {"a=b", std::nullopt, NameCheck::ForbiddenCharacter},     // would end the key of his lines
      {"[0022]", std::nullopt, NameCheck::ForbiddenCharacter},  // would read as a section
      {"Ann [2]", std::nullopt, NameCheck::Accepted},
      {"Anna", std::nullopt, NameCheck::AlreadyExists},
      {"Anna   ", std::nullopt, NameCheck::AlreadyExists},  // trailing blanks do not count
      {"anna", std::nullopt, NameCheck::Accepted},          // compared exactly
      {" Anna", std::nullopt, NameCheck::Accepted},
      {"Player 2", std::string("Player 2"), NameCheck::Accepted},  // a rename to the same name
      {"Anna", std::string("Player 2"), NameCheck::AlreadyExists},
      {"P:2", std::string("P:2"), NameCheck::ForbiddenCharacter},  // a bad name must change
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckPlayerName(c.typed, players, c.renamedFrom), c.expected)
        << "'" << c.typed << "'";
  }
  EXPECT_EQ(NameCheckMessage(NameCheck::Empty), "Please enter at least 1 character.");
  EXPECT_EQ(NameCheckMessage(NameCheck::ForbiddenCharacter),
            "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |");
  EXPECT_EQ(NameCheckMessage(NameCheck::AlreadyExists), "This player name already exists.");
}

TEST(PlayerNames, ANameBecomesAFileOfTheDataFolderOrNothing) {
  const std::filesystem::path folder = "/home/u/.local/share/Quillon";
  EXPECT_EQ(PlayerFilePath(folder, "Stat_prg_", "Anna", ".dat"), folder / "Stat_prg_Anna.dat");
  EXPECT_EQ(PlayerFilePath(folder, "Stat_prg_", "..", ".dat"), folder / "Stat_prg_...dat");
  // The length 5 keeps the nul and the x after it. Without it the string would end at "nul" and be
  // a good name.
  const std::vector<std::string> bad_names{
      "../../etc/passwd",       "..\\x", "a/b", "/abs", "x:y", "", "a*", "q\"",
      std::string("nul\0x", 5), "cr\rlf"};
  for (const std::string& bad : bad_names) {
    EXPECT_FALSE(PlayerFilePath(folder, "Stat_prg_", bad, ".dat")) << bad;
  }
  // Without a prefix a name of dots would name the folder or its parent.
  EXPECT_FALSE(PlayerFilePath(folder, "", "..", ""));
  EXPECT_FALSE(PlayerFilePath(folder, "", ".", ""));
}

TEST_F(PlayersTest, TheListIsReadInKeyOrderAndOnlyTwentyNamesAreWritten) {
  // The keys are out of order, User002 is empty and User020 ends in blanks. The result is sorted
  // by key, without the empty entry and with the blanks cut.
  Put(file_, "[Users]\r\nUser003=Carla\r\nUser001=Bert\r\nUser002=\r\nUser020=Zed  \r\n");
  ProfileFile profile(file_);
  EXPECT_EQ(ReadPlayers(profile), (std::vector<std::string>{"Bert", "Carla", "Zed"}));
  std::vector<std::string> many;
  // Gives P10 to P30, which is 21 names, one more than the list stores.
  for (int i = 0; i < 21; ++i) many.push_back("P" + std::to_string(10 + i));
  // A shorter list must also clear User003 and User020, or Carla and Zed would come back on the
  // next read.
  ASSERT_TRUE(WritePlayers(profile, {"Anna"}));
  EXPECT_EQ(ReadPlayers(profile),
            (std::vector<std::string>{"Anna"}));  // the unused keys are emptied
  ASSERT_TRUE(WritePlayers(profile, many));
  const std::vector<std::string> stored = ReadPlayers(profile);
  ASSERT_EQ(stored.size(), 20u);
  // P10 is the first name, so the twentieth is P29. P30 is dropped while the write still reports
  // success.
  EXPECT_EQ(stored.back(), "P29");
}

TEST_F(PlayersTest, FavouritesAndRecentsAreKeptInCfgDat) {
  ProfileFile profile(file_);
  std::vector<int> recents;
  // The newest game goes to the front, so after this loop the list starts 11, 10, 9.
  for (int game = 0; game < 12; ++game) recents = WithRecent(recents, game);
  // Game 5 is already listed. It moves to the front instead of appearing twice, and with ten
  // entries kept, games 1 and 0 are gone.
  recents = WithRecent(recents, 5);
  ASSERT_TRUE(WriteGameList(profile, GameList::Recents, recents));
  const std::vector<int> read = ReadGameList(profile, GameList::Recents);
  EXPECT_EQ(read, (std::vector<int>{5, 11, 10, 9, 8, 7, 6, 4, 3, 2}));
  // Adding 18 to {6} gives {6, 18}. Adding 6 again changes nothing, as favourites keep the order
  // in which they were added.
  ASSERT_TRUE(WriteGameList(profile, GameList::Favorites, WithFavorite(WithFavorite({6}, 18), 6)));
  EXPECT_EQ(ReadGameList(profile, GameList::Favorites), (std::vector<int>{6, 18}));
  // What is not a game number is left out.
  Put(file_, "[Favorites]\r\nGames=6,x,,-3,18,6\r\n");
  // x, the empty item and -3 are dropped, and the second 6 is dropped as a duplicate.
  EXPECT_EQ(ReadGameList(ProfileFile(file_), GameList::Favorites), (std::vector<int>{6, 18}));
}

}  // namespace
}  // namespace quillon
