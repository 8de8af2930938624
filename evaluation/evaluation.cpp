#include "evaluation.h"

#include "patterns.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace evaluation
{

namespace
{

using patterns::Group;
using patterns::Pattern;

enum class Mode { addPerDie, keepHighest, storeEvery, oneTest, noTest };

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

struct Category {
    Mode mode;
    std::int16_t face = 0;               // add per die: the face counted
    std::span<const Pattern> patterns{}; // keep the highest / store every match
    const Run* run = nullptr;            // one test: a straight, or six of a kind without one
};

constexpr std::array<Category, categoryCount> categories{{
    {.mode = Mode::addPerDie, .face = 1},                                // Ones
    {.mode = Mode::addPerDie, .face = 2},                                // Twos
    {.mode = Mode::addPerDie, .face = 3},                                // Threes
    {.mode = Mode::addPerDie, .face = 4},                                // Fours
    {.mode = Mode::addPerDie, .face = 5},                                // Fives
    {.mode = Mode::addPerDie, .face = 6},                                // Sixes
    {.mode = Mode::keepHighest, .patterns = patterns::pairs},            // 1 Pair
    {.mode = Mode::keepHighest, .patterns = patterns::pairCombinations}, // 2 Pairs
    {.mode = Mode::storeEvery, .patterns = patterns::threePairs},        // 3 Pairs
    {.mode = Mode::keepHighest, .patterns = patterns::triples},          // 3 Alike
    {.mode = Mode::storeEvery, .patterns = patterns::quadruples},        // 4 Alike
    {.mode = Mode::storeEvery, .patterns = patterns::quintuples},        // 5 Alike
    {.mode = Mode::oneTest, .run = &smallStraight},                      // Small Straight
    {.mode = Mode::oneTest, .run = &largeStraight},                      // Large Straight
    {.mode = Mode::oneTest, .run = &fullStraight},                       // Full Straight
    {.mode = Mode::keepHighest, .patterns = patterns::pairTriples},      // Full House 2+3
    {.mode = Mode::storeEvery, .patterns = patterns::twoTriples},        // Full House 3+3
    {.mode = Mode::storeEvery, .patterns = patterns::pairQuadruples},    // Full House 4+2
    {.mode = Mode::noTest},                                              // Chance
    {.mode = Mode::oneTest},                                             // Dorvu
}};

bool matches(const Pattern& pattern, const Dice& dice)
{
    for (int g = 0; g < pattern.count; ++g) {
        const Group& group = pattern.groups[g];
        for (int i = 1; i < group.size; ++i) {
            if (dice[group.at[i]] != dice[group.at[0]])
                return false;
        }
        for (int h = 0; h < g; ++h) {
            if (dice[pattern.groups[h].at[0]] == dice[group.at[0]])
                return false;
        }
    }
    return true;
}

std::int16_t sumOfFaces(const Pattern& pattern, const Dice& dice)
{
    std::int16_t sum = 0;
    for (int g = 0; g < pattern.count; ++g) {
        const Group& group = pattern.groups[g];
        for (int i = 0; i < group.size; ++i)
            sum += dice[group.at[i]] + 1;
    }
    return sum;
}

std::int16_t straight(const Run& run, const Dice& dice)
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

std::int16_t sixOfAKind(const Dice& dice)
{
    for (int position = 1; position < diceCount; ++position) {
        if (dice[position] != dice[0])
            return 0;
    }
    return sixOfAKindScores[dice[0]];
}

} // namespace

std::int16_t score(int category, const Dice& dice)
{
    assert(category >= 0 && category < categoryCount);
    assert(std::ranges::all_of(dice, [](std::int16_t value) { return value >= 0 && value < 6; }));

    const Category& rule = categories[category];
    std::int16_t candidate = 0;
    switch (rule.mode) {
    case Mode::addPerDie:
        for (std::int16_t value : dice) {
            if (value + 1 == rule.face)
                candidate += rule.face;
        }
        break;
    case Mode::keepHighest:
        for (const Pattern& pattern : rule.patterns) {
            if (matches(pattern, dice))
                candidate = std::max(candidate, sumOfFaces(pattern, dice));
        }
        break;
    case Mode::storeEvery:
        for (const Pattern& pattern : rule.patterns) {
            if (matches(pattern, dice))
                candidate = sumOfFaces(pattern, dice);
        }
        break;
    case Mode::oneTest:
        candidate = rule.run ? straight(*rule.run, dice) : sixOfAKind(dice);
        break;
    case Mode::noTest:
        for (std::int16_t value : dice)
            candidate += value + 1;
        break;
    }
    return candidate;
}

} // namespace evaluation
