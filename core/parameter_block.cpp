#include "core/parameter_block.h"

#include "core/text.h"

namespace quillon {

namespace {
constexpr int kLimit = 1000;
// Block and character index (0-based) of a position; block -1 for positions that address nothing.
std::pair<int, int> Locate(int position) {
  if (position < 1 || position >= kLimit) return {-1, 0};
  const int block = position < 250 ? 0 : (position < 500 ? 1 : 2);
  const int index = position - (block == 0 ? 0 : (block == 1 ? 250 : 500));
  // Positions 250 and 500 would address character 0 of their block, which does not exist.
  if (index == 0) return {-1, 0};
  return {block, index};
}
}  // namespace

ParameterBlock::ParameterBlock() {
  for (auto& block : blocks_) block.assign(BlockLength, ' ');
  WriteParameter(1, 20, "Cfg.dat");
}

// Positions address characters 1-based inside their block; character 0 is never used.
void ParameterBlock::WriteParameter(int position, int width, std::string_view text) {
  const auto [block, index] = Locate(position);
  if (block < 0 || width <= 0) return;
  std::string& target = blocks_[block];
  const std::size_t start = static_cast<std::size_t>(index) - 1;
  if (target.size() < start + width) target.resize(start + width, ' ');
  target.replace(start, static_cast<std::size_t>(width), PadRight(TrimLeftBlanks(text), width));
}

std::string ParameterBlock::ReadParameter(int position, int width) const {
  const auto [block, index] = Locate(position);
  if (block < 0 || width <= 0) return {};
  const std::string& source = blocks_[block];
  const std::size_t start = static_cast<std::size_t>(index) - 1;
  if (start >= source.size()) return {};
  return TrimRightBlanks(std::string_view(source).substr(start, static_cast<std::size_t>(width)));
}

}  // namespace quillon
