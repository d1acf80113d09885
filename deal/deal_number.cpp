#include "deal/deal_number.h"

#include "core/text.h"
#include "deal/random_generator.h"

namespace quillon {

namespace {
// A deal number is the product of a draw below each of these bounds.
constexpr int FirstFactorBound = 9999999;
constexpr int SecondFactorBound = 999999;
}  // namespace

std::string FormatDealNumber(std::uint64_t number) {
  return ZeroFilled(static_cast<long long>(number), DealNumberLength);
}

std::string DrawDealNumber(Engine& engine) {
  Table& table = engine.table;
  const auto first = static_cast<std::uint64_t>(RandomBelow(table.randomState, FirstFactorBound));
  const auto second = static_cast<std::uint64_t>(RandomBelow(table.randomState, SecondFactorBound));
  const std::string number = FormatDealNumber(first * second);
  table.Write(pos::DealNumber, number);
  engine.view.UpdateCaption();
  return number;
}

std::string DealDigits(const Table& table) {
  std::string digits = table.Read(pos::DealNumber);
  if (digits.size() < static_cast<std::size_t>(DealNumberLength)) {
    digits.insert(0, DealNumberLength - digits.size(), '0');
  }
  digits = RightChars(digits, DealNumberLength);
  for (char& c : digits) {
    if (c < '0' || c > '9') c = '0';
  }
  return digits;
}

}  // namespace quillon
