#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The score sheet's 20 categories and the rules that score six dice in them.
namespace evaluation
{

constexpr int diceCount = 6;
constexpr int categoryCount = 20;
constexpr int upperCount = 6; // categories 0..5 count one face each

// Die values 0..5 by position, left to right; the face shown is value + 1.
using Dice = std::array<std::int16_t, diceCount>;

inline constexpr std::array<std::string_view, categoryCount> captions{
    "Ones",           "Twos",           "Threes",         "Fours",          "Fives",
    "Sixes",          "1 Pair",         "2 Pairs",        "3 Pairs",        "3 Alike",
    "4 Alike",        "5 Alike",        "Small Straight", "Large Straight", "Full Straight",
    "Full House 2+3", "Full House 3+3", "Full House 4+2", "Chance",         "Dorvu"};

// The score that `category` would take for `dice`; 0 when it does not score.
// Precondition: 0 <= category < categoryCount and every value in 0..5.
std::int16_t score(int category, const Dice& dice);

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

// A score button's background: green when its category scores, red when it
// scores 0, cyan while no choice is open.
inline constexpr Rgb scoresHint{0, 255, 0};
inline constexpr Rgb zeroHint{255, 0, 0};
inline constexpr Rgb closedHint{0, 255, 255};

constexpr Rgb scorehint(std::int16_t candidate)
{
    return candidate < 1 ? zeroHint : scoresHint;
}

} // namespace evaluation
