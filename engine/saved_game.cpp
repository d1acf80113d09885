#include "engine/saved_game.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/pile_string.h"
#include "core/text.h"
#include "store/replacement_file.h"

namespace quillon {

namespace {
constexpr std::string_view Header = "Quillon saved game 1";
constexpr std::string_view Closing = "end";
constexpr std::string_view EmptyWord = "-";
constexpr int CodeDigits = 3;
constexpr int SnapshotEntry = 4;

// Words this run has set from its own settings and layout; a saved game does not bring them back.
constexpr int WordsOfThisRun[] = {word::ClosePending,        word::CardSizeState,
                                  word::ScrollOffset,        word::HighlightFoundationsMark,
                                  word::RandomGameType,      word::AutoplayAllGames,
                                  word::GamesFastSearchType, word::StatisticsDisabled};
// The flags of the game itself; the clock, the start-up and the animation flags belong to the run.
constexpr int GameFlags[] = {GameInProgress, StockMoveState, EndCheckPending, StopAutoplay};
constexpr Field SavedFields[] = {pos::Score, pos::DealNumber, pos::StateField138,
                                 pos::StateField139};

constexpr PileGroup Groups[] = {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau,
                                PileGroup::Reserve};
constexpr std::string_view GroupNames[] = {"stock", "foundation", "tableau", "reserve"};

std::string Word(std::string_view text) {
  return text.empty() ? std::string(EmptyWord) : std::string(text);
}

template <typename Range>
std::string Numbers(const Range& values) {
  std::string text;
  for (const auto v : values) text += " " + std::to_string(v);
  return text;
}

std::string Words(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& v : values) text += " " + Word(v);
  return text;
}

std::string Hex(std::string_view text) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex = "#";
  for (unsigned char c : text) {
    hex += Digits[c >> 4];
    hex += Digits[c & 15];
  }
  return hex;
}

// The snapshot lines of one pile group.
template <typename Lines>
auto* Part(Lines& lines, std::size_t group) {
  decltype(&lines.stock) parts[] = {&lines.stock, &lines.foundation, &lines.tableau,
                                    &lines.reserve};
  return parts[group];
}

void AppendHistory(std::string& text, const char* name, const MoveHistory::Lines& lines) {
  for (std::size_t g = 0; g < 4; ++g)
    text += std::string(name) + "." + std::string(GroupNames[g]) + Words(*Part(lines, g)) + "\n";
  text += std::string(name) + ".log" + Words(lines.log) + "\n";
  text += std::string(name) + ".pass" + Numbers(lines.pass) + "\n";
  text += std::string(name) + ".clicks" + Numbers(lines.stockClicks) + "\n";
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Three-digit codes (of `entry` characters each) that all name a card or an empty slot.
bool IsCardText(std::string_view text, std::size_t entry) {
  if (text.size() % entry != 0 || !AllDigits(text)) return false;
  for (std::size_t at = 0; at < text.size(); at += entry) {
    if (ParseCardCode(text.substr(at, CodeDigits)) > CardCodeCount) return false;
  }
  return true;
}
}  // namespace

struct ParsedSavedGame {
  std::map<std::string, std::vector<std::string>> items;
  long long game = 0, seconds = 0;
  std::vector<long long> params, backup, words, flags, ticks;
  std::vector<std::string> fields, faces;
  std::vector<std::vector<std::string>> piles;  // per group
  MoveHistory::Lines main, redo;
  std::optional<int> bookmark;
};

std::string SavedGameText(const Engine& engine, long long seconds) {
  const Table& table = engine.table;
  std::string text = std::string(Header) + "\n";
  text += "game " + TrimRightBlanks(table.Read(pos::GameNumber)) + "\n";
  text += "seconds " + std::to_string(std::max(seconds, 0LL)) + "\n";
  text += "params" + Numbers(table.gameParams) + "\n";
  text += "backup" + Numbers(table.gameParamsBackup) + "\n";
  std::vector<int> words;
  for (int w = 0; w < word::Count; ++w) words.push_back(table.mainGame.Word(w));
  text += "words" + Numbers(words) + "\n";
  std::vector<int> flags;
  for (int f = 0; f < StateFlags::Count; ++f) flags.push_back(table.stateFlags.Get(f));
  text += "flags" + Numbers(flags) + "\n";
  text += "ticks" + Numbers(table.stateTicks) + "\n";
  text += "fields";
  for (Field field : SavedFields) text += " " + Hex(table.Read(field));
  text += "\nfaces ";
  for (int card = 1; card <= CardCodeCount; ++card)
    text += table.cardTable.FaceFlag(static_cast<CardCode>(card));
  text += "\n";
  for (std::size_t g = 0; g < 4; ++g)
    text += std::string(GroupNames[g]) + Words(table.piles.List(Groups[g])) + "\n";
  AppendHistory(text, "main", engine.history.Main());
  AppendHistory(text, "redo", engine.history.Redo());
  const auto bookmark = engine.history.Bookmark();
  text += "bookmark " + (bookmark ? std::to_string(*bookmark) : std::string(EmptyWord)) + "\n";
  return text + std::string(Closing) + "\n";
}

bool SaveGame(const Engine& engine, long long seconds, const std::filesystem::path& file) {
  return WriteFileReplacing(file, SavedGameText(engine, seconds));
}

namespace {
bool ReadNumbers(const std::vector<std::string>& words, std::size_t count,
                 std::vector<long long>& into) {
  if (count != 0 && words.size() != count) return false;
  into.clear();
  for (const std::string& w : words) {
    long long v = 0;
    if (!ParseInteger(w, v)) return false;
    into.push_back(v);
  }
  return true;
}

std::vector<std::string> Texts(const std::vector<std::string>& words) {
  std::vector<std::string> texts;
  for (const std::string& w : words) texts.push_back(w == EmptyWord ? std::string() : w);
  return texts;
}

std::optional<std::string> FromHex(std::string_view word) {
  if (!word.starts_with('#') || word.size() % 2 != 1) return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < word.size(); i += 2) {
    const std::string pair(word.substr(i, 2));
    if (pair.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    text += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return text;
}

// The history lists of one kind, "main" or "redo"; false when any is missing or malformed.
bool ReadHistory(const std::map<std::string, std::vector<std::string>>& items,
                 const std::string& name, MoveHistory::Lines& lines) {
  for (std::size_t g = 0; g < 4; ++g) {
    const auto found = items.find(name + "." + std::string(GroupNames[g]));
    if (found == items.end()) return false;
    *Part(lines, g) = Texts(found->second);
    for (const std::string& line : *Part(lines, g)) {
      if (!IsCardText(line, SnapshotEntry)) return false;
    }
  }
  const auto log = items.find(name + ".log");
  const auto pass = items.find(name + ".pass");
  const auto clicks = items.find(name + ".clicks");
  if (log == items.end() || pass == items.end() || clicks == items.end()) return false;
  lines.log = Texts(log->second);
  if (!std::all_of(lines.log.begin(), lines.log.end(),
                   [](const std::string& e) { return AllDigits(e); }))
    return false;
  std::vector<long long> numbers;
  if (!ReadNumbers(pass->second, 0, numbers)) return false;
  lines.pass.assign(numbers.begin(), numbers.end());
  if (!ReadNumbers(clicks->second, 0, numbers)) return false;
  lines.stockClicks.assign(numbers.begin(), numbers.end());
  return true;
}

std::string ParseInto(const std::string& text, ParsedSavedGame& p) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto end = text.find('\n', at);
    if (end == std::string::npos) return "the file ends in the middle of a line";
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (lines.empty() || lines.front() != Header) return "it is not a saved game of this program";
  if (lines.back() != Closing) return "the file is cut short";
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::vector<std::string> words;
    std::size_t from = 0;
    const std::string& line = lines[i];
    while (from <= line.size()) {
      const auto space = std::min(line.find(' ', from), line.size());
      words.push_back(line.substr(from, space - from));
      from = space + 1;
    }
    const std::string name = words.front();
    words.erase(words.begin());
    if (words.size() == 1 && words[0].empty()) words.clear();
    if (!p.items.emplace(name, std::move(words)).second) return "it holds \"" + name + "\" twice";
  }
  const auto item = [&p](const char* name) -> const std::vector<std::string>* {
    const auto found = p.items.find(name);
    return found == p.items.end() ? nullptr : &found->second;
  };
  for (const char* name :
       {"game", "seconds", "params", "backup", "words", "flags", "ticks", "fields", "faces",
        "stock", "foundation", "tableau", "reserve", "bookmark"}) {
    if (item(name) == nullptr) return std::string("it has no \"") + name + "\"";
  }
  std::vector<long long> one;
  if (!ReadNumbers(*item("game"), 1, one) || one[0] < 0) return "its game number is not a number";
  p.game = one[0];
  if (!ReadNumbers(*item("seconds"), 1, one) || one[0] < 0) return "its clock is not a number";
  p.seconds = one[0];
  if (!ReadNumbers(*item("params"), GameParamCount, p.params) ||
      !ReadNumbers(*item("backup"), GameParamCount, p.backup) ||
      !ReadNumbers(*item("words"), word::Count, p.words) ||
      !ReadNumbers(*item("flags"), StateFlags::Count, p.flags) ||
      !ReadNumbers(*item("ticks"), std::tuple_size_v<StateTicks>, p.ticks)) {
    return "its state is damaged";
  }
  const auto outside16 = [](long long v) { return v < -32768 || v > 32767; };
  if (std::any_of(p.params.begin(), p.params.end(), outside16) ||
      std::any_of(p.backup.begin(), p.backup.end(), outside16) ||
      std::any_of(p.words.begin(), p.words.end(), outside16) ||
      std::any_of(p.flags.begin(), p.flags.end(), [](long long v) { return v < 0 || v > 255; })) {
    return "its state is damaged";
  }
  const auto& fields = *item("fields");
  if (fields.size() != std::size(SavedFields)) return "its score or deal number is damaged";
  for (const std::string& w : fields) {
    const auto field = FromHex(w);
    if (!field) return "its score or deal number is damaged";
    p.fields.push_back(*field);
  }
  const auto& faces = *item("faces");
  if (faces.size() != 1 || faces[0].size() != static_cast<std::size_t>(CardCodeCount) ||
      !AllDigits(faces[0])) {
    return "its cards' faces are damaged";
  }
  p.faces = faces;
  const std::size_t sizes[] = {StockPileCount, MaxFoundations, MaxTableauColumns, MaxReserves};
  for (std::size_t g = 0; g < 4; ++g) {
    const auto& piles = *item(std::string(GroupNames[g]).c_str());
    if (piles.size() != sizes[g]) return "its piles are damaged";
    p.piles.push_back(Texts(piles));
    for (const std::string& pile : p.piles.back()) {
      if (!IsCardText(pile, CodeDigits)) return "its piles are damaged";
    }
  }
  if (!ReadHistory(p.items, "main", p.main) || !ReadHistory(p.items, "redo", p.redo))
    return "its move history is damaged";
  const auto& bookmark = *item("bookmark");
  if (bookmark.size() != 1) return "its bookmark is damaged";
  if (bookmark[0] != EmptyWord) {
    long long b = 0;
    if (!ParseInteger(bookmark[0], b)) return "its bookmark is damaged";
    p.bookmark = static_cast<int>(b);
  }
  return {};
}
}  // namespace

SavedGameReader::SavedGameReader(const std::string& text)
    : parsed_(std::make_unique<ParsedSavedGame>()) {
  error_ = ParseInto(text, *parsed_);
}

SavedGameReader::~SavedGameReader() = default;

int SavedGameReader::Game() const { return static_cast<int>(parsed_->game); }
long long SavedGameReader::Seconds() const { return parsed_->seconds; }

bool SavedGameReader::Restore(Engine& engine) {
  if (!Ok()) return false;
  Table& table = engine.table;
  const ParsedSavedGame& p = *parsed_;
  if (!std::equal(p.backup.begin(), p.backup.end(), table.gameParamsBackup.begin())) {
    error_ = "the catalogue defines its game differently now";
    return false;
  }
  MoveHistory history;
  if (!history.Assign(p.main, p.redo, p.bookmark)) {
    error_ = "its move history is damaged";
    return false;
  }
  engine.history = std::move(history);
  for (int i = 0; i < GameParamCount; ++i)
    table.gameParams[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(p.params[static_cast<std::size_t>(i)]);
  for (int w = 0; w < word::Count; ++w) {
    if (std::find(std::begin(WordsOfThisRun), std::end(WordsOfThisRun), w) !=
        std::end(WordsOfThisRun))
      continue;
    table.mainGame.SetWord(w, static_cast<int>(p.words[static_cast<std::size_t>(w)]));
  }
  for (int f : GameFlags)
    table.stateFlags.Set(f, static_cast<std::uint8_t>(p.flags[static_cast<std::size_t>(f)]));
  for (std::size_t i = 0; i < table.stateTicks.size(); ++i)
    table.stateTicks[i] = static_cast<int>(p.ticks[i]);
  for (std::size_t i = 0; i < std::size(SavedFields); ++i) table.Write(SavedFields[i], p.fields[i]);
  for (int card = 1; card <= CardCodeCount; ++card) {
    table.cardTable.SetCardFace(static_cast<CardCode>(card),
                                p.faces[0][static_cast<std::size_t>(card - 1)]);
  }
  for (std::size_t g = 0; g < 4; ++g) {
    PileList& list = table.piles.List(Groups[g]);
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = p.piles[g][i];
  }
  return true;
}

}  // namespace quillon
