#pragma once
// The layout of GAMES.DAT, shared by the reader and by the tool that writes the file.
#include <string>
#include <string_view>
#include <vector>

#include "core/parameter_positions.h"

namespace quillon::gamesdat {

inline constexpr std::string_view CatalogueSection = "[Sect1]";
inline constexpr std::string_view ParameterSection = "[Sect2]";
inline constexpr std::string_view SelectionSection = "[SectS]";
// The last section holds one line: a check of every line before it. Readers that do not know
// the section skip it.
inline constexpr std::string_view CheckSection = "[SectC]";
inline constexpr std::string_view LineEnd = "\r\n";

// Fields of a plain catalogue line (character 4 is not read).
inline constexpr Field TypeCode{1, 3};
inline constexpr Field GameNumber{5, 3};
inline constexpr Field Availability{8, 1};
inline constexpr Field WideScreen{9, 1};
inline constexpr Field NewMark{10, 1};
inline constexpr Field Name{11, 50};

// Availability characters: "0" or "2" offer the game, anything else hides it.
inline constexpr char Offered = '0';
inline constexpr char NotOffered = '1';
inline constexpr char NeedsWideScreen = '1';
inline constexpr int WideScreenMinimum = 650;

// A parameter line: the number, filler, then one scrambled value and a separator per game.
inline constexpr Field ParameterNumber{1, 4};
inline constexpr int ParameterFillerWidth = 12;
inline constexpr int ValueWidth = 10;
inline constexpr int FirstParameter = 1;
inline constexpr int LastParameter = 503;

// The value field of catalogue column c within a parameter line.
constexpr Field ValueField(int catalogueIndex) { return {17 + 11 * catalogueIndex, ValueWidth}; }

constexpr bool IsOffered(char availability) { return availability == '0' || availability == '2'; }

// The characters of a field, shorter (or empty) where the line ends early.
std::string_view FieldText(std::string_view line, Field field);

// The check line of the stored lines before the check section: eight hexadecimal digits of a
// 32-bit FNV-1a hash of the lines, each followed by a line feed.
std::string CheckLine(const std::vector<std::string>& linesBefore);

}  // namespace quillon::gamesdat
