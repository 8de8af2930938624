#include "evaluation.h"

#include "patterns.h"

#include <algorithm>
#include <cassert>

namespace evaluation
{

namespace
{

using patterns::Pattern;

// A straight's run: the face that each slot of the face flags stands for.
struct Run {
    int slots;
    std::array<std::int16_t, diceCount> faces;
    std::int16_t score;
};

constexpr Run smallStraight{5, {1, 2, 3, 4, 5}, 15};
constexpr Run largeStraight{5, {2, 3, 4, 5, 6}, 20};
constexpr Run fullStraight{6, {1, 2, 3, 4, 5, 6}, 21};

// Six of a kind by value; not sums of faces, six ones are worth the most.
constexpr std::array<std::int16_t, 6> sixOfAKindScores{100, 60, 65, 70, 75, 80};

template <std::size_t n> bool oneFace(const std::array<std::int8_t, n>& group, const Dice& dice)
{
    for (std::size_t i = 1; i < n; ++i) {
        if (dice[group[i]] != dice[group[0]])
            return false;
    }
    return true;
}

template <std::size_t a, std::size_t b, std::size_t c>
bool matches(const Pattern<a, b, c>& pattern, const Dice& dice)
{
    if (!oneFace(pattern.a, dice))
        return false;
    if constexpr (b > 0) {
        if (!oneFace(pattern.b, dice) || dice[pattern.b[0]] == dice[pattern.a[0]])
            return false;
    }
    if constexpr (c > 0) {
        if (!oneFace(pattern.c, dice) || dice[pattern.c[0]] == dice[pattern.a[0]] ||
            dice[pattern.c[0]] == dice[pattern.b[0]])
            return false;
    }
    return true;
}

template <std::size_t n> int faces(const std::array<std::int8_t, n>& group, const Dice& dice)
{
    int sum = 0;
    for (std::int8_t position : group)
        sum += dice[position] + 1;
    return sum;
}

template <std::size_t a, std::size_t b, std::size_t c>
std::int16_t sumOfFaces(const Pattern<a, b, c>& pattern, const Dice& dice)
{
    return std::int16_t(faces(pattern.a, dice) + faces(pattern.b, dice) + faces(pattern.c, dice));
}

// The evaluation modes, one function template each.

template <std::int16_t face> std::int16_t addPerDie(const Dice& dice)
{
    std::int16_t candidate = 0;
    for (std::int16_t value : dice) {
        if (value + 1 == face)
            candidate += face;
    }
    return candidate;
}

template <const auto& patterns> std::int16_t keepHighest(const Dice& dice)
{
    std::int16_t candidate = 0;
    for (const auto& pattern : patterns) {
        if (matches(pattern, dice))
            candidate = std::max(candidate, sumOfFaces(pattern, dice));
    }
    return candidate;
}

template <const auto& patterns> std::int16_t storeEvery(const Dice& dice)
{
    std::int16_t candidate = 0;
    for (const auto& pattern : patterns) {
        if (matches(pattern, dice))
            candidate = sumOfFaces(pattern, dice);
    }
    return candidate;
}

template <const Run& run> std::int16_t straight(const Dice& dice)
{
    // The flags are working storage of this one straight: cleared before use,
    // so nothing found by an earlier straight or pass can leak in.
    std::array<std::int16_t, diceCount> flags;
    for (int slot = 0; slot < run.slots; ++slot)
        flags[slot] = 0;
    for (int slot = 0; slot < run.slots; ++slot) {
        for (std::int16_t value : dice) {
            if (value + 1 == run.faces[slot])
                flags[slot] = 1;
        }
    }
    for (int slot = 0; slot < run.slots; ++slot) {
        if (flags[slot] == 0)
            return 0;
    }
    return run.score;
}

std::int16_t chance(const Dice& dice)
{
    std::int16_t candidate = 0;
    for (std::int16_t value : dice)
        candidate += value + 1;
    return candidate;
}

std::int16_t sixOfAKind(const Dice& dice)
{
    for (int position = 1; position < diceCount; ++position) {
        if (dice[position] != dice[0])
            return 0;
    }
    return sixOfAKindScores[dice[0]];
}

// Each category's rule, by category index: its mode and what it looks for.
using Rule = std::int16_t (*)(const Dice&);
constexpr std::array<Rule, categoryCount> rules{
    addPerDie<1>,                            // Ones
    addPerDie<2>,                            // Twos
    addPerDie<3>,                            // Threes
    addPerDie<4>,                            // Fours
    addPerDie<5>,                            // Fives
    addPerDie<6>,                            // Sixes
    keepHighest<patterns::pairs>,            // 1 Pair
    keepHighest<patterns::pairCombinations>, // 2 Pairs
    storeEvery<patterns::threePairs>,        // 3 Pairs
    keepHighest<patterns::triples>,          // 3 Alike
    storeEvery<patterns::quadruples>,        // 4 Alike
    storeEvery<patterns::quintuples>,        // 5 Alike
    straight<smallStraight>,                 // Small Straight
    straight<largeStraight>,                 // Large Straight
    straight<fullStraight>,                  // Full Straight
    keepHighest<patterns::pairTriples>,      // Full House 2+3
    storeEvery<patterns::twoTriples>,        // Full House 3+3
    storeEvery<patterns::pairQuadruples>,    // Full House 4+2
    chance,                                  // Chance (no test)
    sixOfAKind,                              // Dorvu (one test)
};

} // namespace

std::int16_t score(int category, const Dice& dice)
{
    assert(category >= 0 && category < categoryCount);
    assert(std::ranges::all_of(dice, [](std::int16_t value) { return value >= 0 && value < 6; }));
    return rules[category](dice);
}

} // namespace evaluation
