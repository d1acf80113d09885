// The configuration file: any text parses; a value that Set accepts reads back, also after the
// text has been written out and read again; ProfileFile saves and reads the same.
#include <string>

#include "fuzz/fuzz_folder.h"
#include "store/line_breaks.h"
#include "store/profile_document.h"
#include "store/profile_file.h"

using namespace quillon;

namespace {
std::string Trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find_last_not_of(" \t") - start + 1));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitInput(data, size, '\x01');
  parts.resize(4);
  const std::string_view text = parts[0], section = parts[1], key = parts[2], value = parts[3];

  ProfileDocument document(text);
  document.Value(section, key);
  const auto keys = document.Keys(section);
  QUILLON_FUZZ_CHECK(ProfileDocument(document.Text()).Keys(section) == keys);
  const std::string expected = Trimmed(WithoutLineBreaks(value));
  if (document.Set(section, key, value)) {
    QUILLON_FUZZ_CHECK(document.Value(section, key) == expected);
    QUILLON_FUZZ_CHECK(ProfileDocument(document.Text()).Value(section, key) == expected);
  }
  document.Remove(section, key);

  ProfileFile file(fuzz::PutFile("Cfg.dat", text));
  file.ReadInteger(section, key, 7);
  file.ReadSectionKeys(section);
  if (file.WriteString(section, key, value)) {
    QUILLON_FUZZ_CHECK(file.ReadString(section, key, "\x02") == expected);
    QUILLON_FUZZ_CHECK(ProfileFile(file.FileName()).ReadString(section, key, "\x02") == expected);
  }
  return 0;
}
