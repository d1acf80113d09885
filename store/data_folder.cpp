#include "store/data_folder.h"

#include <unistd.h>

#include <cstdlib>

#include "core/text.h"
#include "store/replacement_file.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderFile = "sol_fold.dat";
constexpr std::string_view kVersion = "1000";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

fs::path WithTrailingSlash(fs::path folder) {
  std::string text = folder.string();
  if (!text.ends_with('/')) text += '/';
  return fs::path(text);
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// An older installation kept its data in the program's "data" folder.
std::string FirstRunChoice(const ProgramFolder& program) {
  const fs::path data = program.path / "data";
  if (Exists(data / "cfg.dat") || Exists(data / "Cfg.dat")) {
    return WithTrailingSlash(data).string();
  }
  return std::string(DefaultDataFolderMarker);
}

std::string FirstLine(const fs::path& file) {
  std::string text;
  if (!ReadWholeFile(file, text)) return {};
  text = text.substr(0, text.find('\n'));
  if (text.ends_with('\r')) text.pop_back();
  return TrimRightBlanks(text);
}

// The folder named by sol_fold.dat's first line; empty for the default folder.
fs::path NamedFolder(const ProgramFolder& program, const std::string& line) {
  if (line.empty() || line.starts_with(DefaultDataFolderMarker)) return {};
  const fs::path named(line);
  return WithTrailingSlash(named.is_absolute() ? named : program.path / named);
}

}  // namespace

UserFolders UserFolders::FromEnvironment() {
  return {Environment("XDG_DATA_HOME"), Environment("HOME")};
}

ProgramFolder ProgramFolder::At(fs::path path) {
  const bool writable = ::access(path.c_str(), W_OK) == 0;
  return {std::move(path), writable};
}

fs::path DefaultDataFolder(const ProgramFolder& program, const UserFolders& user) {
  // The desktop's rules ignore a relative $XDG_DATA_HOME.
  if (!user.xdgDataHome.empty() && fs::path(user.xdgDataHome).is_absolute()) {
    return WithTrailingSlash(fs::path(user.xdgDataHome) / "Quillon");
  }
  if (!user.home.empty()) return WithTrailingSlash(fs::path(user.home) / ".local/share/Quillon");
  return WithTrailingSlash(program.path / "Data");
}

fs::path FindDataFolder(const ProgramFolder& program, const UserFolders& user,
                        MessageSink& messages) {
  const fs::path folderFile = program.path / kFolderFile;
  std::string line;
  if (Exists(folderFile)) {
    line = FirstLine(folderFile);
  } else if (program.writable) {
    line = FirstRunChoice(program);
    if (!WriteFileReplacing(folderFile, line + "\r\n")) {
      messages.InfoMessage("Error saving the file: " + folderFile.string() + "\r" +
                           "Note: In Windows XP, only the User designated as \"Administrator\" "
                           "has the right to save this file.");
      line.clear();
    }
  }
  fs::path folder = NamedFolder(program, line);
  if (folder.empty()) folder = DefaultDataFolder(program, user);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  RemoveStaleReplacementFiles(folder, fs::file_time_type::clock::now());
  return folder;
}

void WriteVersionMarker(const ProgramFolder& program) {
  const fs::path marker = program.path / ("SOLV" + std::string(kVersion) + ".DAT");
  if (!program.writable || Exists(marker)) return;
  const std::string line = "Brindle version: " + std::string(kVersion.substr(0, 2)) + "." +
                           std::string(kVersion.substr(2, 2));
  WriteFileReplacing(marker, line + "\r\n");
}

}  // namespace quillon
