#pragma once
// Small text helpers shared by every subsystem. Positions are 1-based, as in the stored fields.
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

std::string RightChars(std::string_view text, int n);
std::string CharString(char c, int n);
std::string PadRight(std::string_view text, int width);
// Right-aligned with leading zeros; a minus sign stays in front; too long gives asterisks.
std::string ZeroFilled(long long number, int width);
std::string ReplaceAt(std::string_view text, int position, int count, std::string_view replacement);
std::string ReplaceChar(std::string_view text, char c, std::string_view replacement);
std::string TrimRightBlanks(std::string_view text);
std::string TrimLeftBlanks(std::string_view text);
// The lines after every line starting with `header`, up to the next line starting with "[".
std::vector<std::string> SectionLines(const std::vector<std::string>& lines,
                                      std::string_view header);
// True when the name contains none of \ / : * ? " < > |.
bool IsValidFileName(std::string_view name);
// Whole-text integer conversion: the value, or false when the text is not a decimal integer.
bool ParseInteger(std::string_view text, long long& value);

}  // namespace quillon
