#pragma once
// Settings and some per-game state held as fixed-column text fields, addressed by position.
#include <array>
#include <string>
#include <string_view>

namespace quillon {

class ParameterBlock {
 public:
  // Three blocks of 250 blanks; position 1 holds the configuration file's name.
  ParameterBlock();

  // Left-trims the text, pads or cuts it to `width` and writes it over the field.
  void WriteParameter(int position, int width, std::string_view text);
  // The field's characters with trailing blanks removed; empty for positions of 1000 or more.
  std::string ReadParameter(int position, int width) const;

 private:
  static constexpr int BlockLength = 250;
  std::array<std::string, 3> blocks_;
};

}  // namespace quillon
