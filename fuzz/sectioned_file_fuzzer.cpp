// The sectioned-file engine, and the exact-key lines the statistics keep per player, on any
// file, section, key and value (cut at byte 0x01). What a write accepts reads back as written
// and leaves the other sections alone; a refused write leaves the file as it was.
#include <string>

#include "core/text.h"
#include "fuzz/fuzz_folder.h"
#include "store/keyed_lines.h"
#include "store/line_breaks.h"
#include "store/sectioned_file.h"

using namespace quillon;

namespace {
class QuietSink : public MessageSink {
 public:
  void InfoMessage(const std::string&) override {}
};

std::vector<std::string> WithAppended(std::vector<std::string> names, std::string_view section) {
  names.emplace_back(section);
  return names;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitInput(data, size, '\x01');
  parts.resize(4);
  const std::string_view content = parts[0], section = parts[1], key = parts[2], value = parts[3];
  const std::string cleanValue = WithoutLineBreaks(value);
  const auto file = fuzz::PutFile("STAT.DAT", content);
  QuietSink messages;
  SectionedFile engine(messages);

  engine.ReadKeys(file, section, {std::string(key), "Won"}, {"a", "b"});
  const auto sections = engine.ListSections(file);
  for (const std::string& name : sections) engine.ReadSectionLines(file, name);

  // A write of one key. (A damaged header line "[0022_" is listed as "0022" but is no header.)
  const bool hadSection = engine.FindSection(file, "[" + std::string(section) + "]").has_value();
  if (engine.WriteValue(file, section, key, value)) {
    const ValueLookup got = engine.ReadValue(file, section, "\x02", key);
    QUILLON_FUZZ_CHECK(got.found && got.value == TrimRightBlanks(cleanValue));
    QUILLON_FUZZ_CHECK(engine.ListSections(file) ==
                       (hadSection ? sections : WithAppended(sections, section)));
  } else {
    QUILLON_FUZZ_CHECK(fuzz::GetFile(file) == content);
  }

  // A whole section.
  const std::string before = fuzz::GetFile(file);
  const auto sectionsBefore = engine.ListSections(file);
  if (engine.ReplaceSection(file, section,
                            {{std::string(key), std::string(value)}, {"Other", "x"}})) {
    const std::vector<std::string> expected{std::string(key) + "=" + cleanValue, "Other=x"};
    QUILLON_FUZZ_CHECK(engine.ReadSectionLines(file, section) == expected);
    QUILLON_FUZZ_CHECK(engine.ListSections(file) == sectionsBefore);
  } else {
    QUILLON_FUZZ_CHECK(fuzz::GetFile(file) == before);
  }

  engine.ReplaceInLines(file, static_cast<int>(size % 7), key, value);

  // A key matched exactly, as the counters of a player are.
  const std::string keyed = fuzz::GetFile(file);
  if (WriteKeyValue(file, section, key, value, messages)) {
    QUILLON_FUZZ_CHECK(ReadKeyValue(file, section, key) == cleanValue);
  } else {
    QUILLON_FUZZ_CHECK(fuzz::GetFile(file) == keyed);
  }
  return 0;
}
