#include "tools/catalogue/game_definition.h"

#include <algorithm>
#include <cctype>

#include "core/game_params.h"
#include "tools/catalogue/value_list.h"

namespace quillon::catalogue {

namespace {

constexpr std::string_view kExtends = "extends";
constexpr std::string_view kBaseExtension = ".base";
constexpr std::string_view kGameExtension = ".game";

struct ParameterRun {
  std::string name;
  int first = 0;
  int count = 0;
};

std::optional<ParameterRun> FindParameterRun(const std::string& key, std::string& error) {
  for (const ParameterName& named : ParameterNames()) {
    if (named.name == key) return ParameterRun{key, named.first, named.count};
  }
  if (key.size() < 2 || key[0] != 'p' ||
      !std::all_of(key.begin() + 1, key.end(),
                   [](unsigned char c) { return std::isdigit(c) != 0; })) {
    error = "unknown key '" + key + "'";
    return std::nullopt;
  }
  const auto number =
      ParseBoundedInteger(std::string_view(key).substr(1), 1, GameParamCount - 1, error);
  if (!number) {
    error = "parameter number " + key.substr(1) + " is outside 1.." +
            std::to_string(GameParamCount - 1);
    return std::nullopt;
  }
  return ParameterRun{key, *number, 1};
}

std::optional<bool> YesNo(const std::string& text, std::string& error) {
  if (text == "yes") return true;
  if (text == "no") return false;
  error = "'" + text + "' is neither yes nor no";
  return std::nullopt;
}

bool IsPrintable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::optional<std::string> GameName(const std::string& text, std::string& error) {
  if (text.empty())
    error = "the name is empty";
  else if (text.size() > LongestName)
    error = "the name is longer than 50 characters";
  else if (!IsPrintable(text))
    error = "the name may hold only printable ASCII characters";
  else
    return text;
  return std::nullopt;
}

std::optional<char> NewMark(const std::string& text, std::string& error) {
  if (text.empty()) return ' ';
  if (text.size() == 1 && IsPrintable(text)) return text[0];
  error = "'new_mark' takes one printable ASCII character or nothing";
  return std::nullopt;
}

// A field given with a bad value still counts as given, so it is not also reported missing.
template <typename T>
void Store(Given<T>& field, std::optional<T> value, const Location& where) {
  field.where = where;
  if (value) field.value = *value;
}

// Per-file bookkeeping that catches a key or parameter given twice in one file.
class FirstUses {
 public:
  // The earlier line when the name was given before.
  std::optional<int> Note(const std::string& name, int line) {
    const auto [it, fresh] = lines_.emplace(name, line);
    if (fresh) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, int> lines_;
};

std::string TwiceMessage(const std::string& what, int firstLine) {
  return what + " is already given on line " + std::to_string(firstLine);
}

}  // namespace

Location GameDefinition::Anchor() const {
  if (number.IsSet() && number.where.file == sourceFile) return number.where;
  return {sourceFile, 1};
}

Location GameDefinition::Origin(int parameter) const {
  const Location& where = origins[static_cast<std::size_t>(parameter)];
  return where.file.empty() ? Anchor() : where;
}

namespace {

// One spelling per file, however it was reached; the path as given when it cannot be resolved.
std::string FileKey(const std::filesystem::path& file) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(file, error);
  return error ? file.lexically_normal().string() : canonical.string();
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<GameDefinition> SourceResolver::Resolve(const std::filesystem::path& file) {
  const std::string key = FileKey(file);
  if (const auto done = resolved_.find(key); done != resolved_.end()) return done->second;
  const auto source = ReadSourceFile(file, diagnostics_);
  if (!source) return resolved_[key] = std::nullopt;
  chain_.push_back(key);
  std::optional<GameDefinition> game = Start(*source, file);
  chain_.pop_back();
  if (game) Apply(*source, *game);
  return resolved_[key] = std::move(game);
}

// The values the file starts from: its base's, or all zero.
std::optional<GameDefinition> SourceResolver::Start(const SourceFile& source,
                                                    const std::filesystem::path& file) {
  const SourceEntry* extends = nullptr;
  for (const SourceEntry& entry : source.entries) {
    if (entry.key != kExtends) continue;
    if (extends) {
      diagnostics_.Add({source.path, entry.line}, TwiceMessage("'extends'", extends->line));
      return std::nullopt;
    }
    extends = &entry;
  }
  GameDefinition fresh;
  fresh.sourceFile = source.path;
  if (!extends) return fresh;
  const Location where{source.path, extends->line};
  const std::string& slug = extends->value;
  if (slug.empty() || slug.find_first_of("/\\") != std::string::npos || slug.starts_with('.')) {
    diagnostics_.Add(where, "'extends' takes the name of a .base or .game file in the same folder");
    return std::nullopt;
  }
  std::filesystem::path parent = file.parent_path() / (slug + std::string(kBaseExtension));
  if (!IsFile(parent)) parent = file.parent_path() / (slug + std::string(kGameExtension));
  if (!IsFile(parent)) {
    diagnostics_.Add(where, "cannot find '" + slug + "' (" + slug + ".base or " + slug + ".game)");
    return std::nullopt;
  }
  const std::string parentKey = FileKey(parent);
  if (std::find(chain_.begin(), chain_.end(), parentKey) != chain_.end()) {
    diagnostics_.Add(where, "'extends = " + slug + "' makes a cycle");
    return std::nullopt;
  }
  std::optional<GameDefinition> base = Resolve(parent);
  if (base) base->sourceFile = source.path;
  return base;
}

namespace {

// The catalogue fields; false when the key is none of them.
bool ApplyCatalogueKey(const SourceEntry& entry, const Location& where, GameDefinition& game,
                       std::string& error) {
  const std::string& text = entry.value;
  if (entry.key == "number") {
    Store(game.number, ParseBoundedInteger(text, 0, HighestGameNumber, error), where);
  } else if (entry.key == "type") {
    Store(game.type, ParseBoundedInteger(text, 0, HighestTypeCode, error), where);
  } else if (entry.key == "name") {
    Store(game.name, GameName(text, error), where);
  } else if (entry.key == "wide_screen") {
    Store(game.wideScreen, YesNo(text, error), where);
  } else if (entry.key == "available") {
    Store(game.available, YesNo(text, error), where);
  } else if (entry.key == "new_mark") {
    Store(game.newMark, NewMark(text, error), where);
  } else {
    return false;
  }
  return true;
}

// Fills the run from its first parameter; `setOnLine` catches a parameter set twice in one file.
void ApplyParameters(const SourceEntry& entry, const ParameterRun& run, const Location& where,
                     GameDefinition& game, std::array<int, GameParamCount>& setOnLine,
                     std::string& error) {
  const auto values = ParseValueList(entry.value, error);
  if (!values) return;
  if (static_cast<int>(values->size()) > run.count) {
    const std::string most =
        run.count == 1 ? "one value" : "at most " + std::to_string(run.count) + " values";
    error = "'" + run.name + "' takes " + most + ", got " + std::to_string(values->size());
    return;
  }
  for (std::size_t i = 0; i < values->size(); ++i) {
    const auto number = static_cast<std::size_t>(run.first) + i;
    if (setOnLine[number] != 0) {
      error = "parameter " + std::to_string(number) + " is already set on line " +
              std::to_string(setOnLine[number]);
      return;
    }
    setOnLine[number] = entry.line;
    game.params[number] = static_cast<std::int16_t>((*values)[i]);
    game.origins[number] = where;
  }
}

}  // namespace

void SourceResolver::Apply(const SourceFile& source, GameDefinition& game) {
  FirstUses keys;
  std::array<int, GameParamCount> setOnLine{};
  for (const SourceEntry& entry : source.entries) {
    const Location where{source.path, entry.line};
    if (entry.key == kExtends) continue;
    if (const auto first = keys.Note(entry.key, entry.line)) {
      diagnostics_.Add(where, TwiceMessage("'" + entry.key + "'", *first));
      continue;
    }
    std::string error;
    if (!ApplyCatalogueKey(entry, where, game, error)) {
      if (const auto run = FindParameterRun(entry.key, error)) {
        ApplyParameters(entry, *run, where, game, setOnLine, error);
      }
    }
    if (!error.empty()) diagnostics_.Add(where, error);
  }
}

}  // namespace quillon::catalogue
