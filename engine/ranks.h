#pragma once
// The ranks the rules name.
namespace quillon {

inline constexpr int Ace = 1;
inline constexpr int Two = 2;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
inline constexpr int RanksPerSuit = 13;
inline constexpr int JokerBaseRank = -2;  // the base rank a joker settles

}  // namespace quillon
