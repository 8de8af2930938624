#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The die-position patterns that the pattern categories try. Each list is kept
// in the order in which its category visits it: with "keep the highest match"
// the order cannot change a result, but it is part of how the rules are read.
namespace evaluation::patterns
{

// Groups of die positions, of the sizes that the pattern's kind fixes. The
// dice of a group must all show the face of its first (lowest) position, and
// the groups pairwise different faces; a match scores the sum of the faces of
// all its dice. Sizes are part of the type, so each kind's matcher unrolls.
template <std::size_t first, std::size_t second = 0, std::size_t third = 0> struct Pattern {
    std::array<std::int8_t, first> a;
    std::array<std::int8_t, second> b{};
    std::array<std::int8_t, third> c{};
};

// "1 Pair": the position pairs, lexicographic.
inline constexpr Pattern<2> pairs[] = {
    {{0, 1}}, {{0, 2}}, {{0, 3}}, {{0, 4}}, {{0, 5}}, {{1, 2}}, {{1, 3}}, {{1, 4}},
    {{1, 5}}, {{2, 3}}, {{2, 4}}, {{2, 5}}, {{3, 4}}, {{3, 5}}, {{4, 5}},
};

// "2 Pairs": two pairs without a common position, the first holding the lowest.
inline constexpr Pattern<2, 2> pairCombinations[] = {
    {{0, 1}, {2, 3}}, {{0, 1}, {2, 4}}, {{0, 1}, {2, 5}}, {{0, 1}, {3, 4}},
    {{0, 1}, {3, 5}}, {{0, 1}, {4, 5}},

    {{0, 2}, {3, 4}}, {{0, 2}, {3, 5}}, {{0, 2}, {4, 5}}, {{0, 2}, {1, 3}},
    {{0, 2}, {1, 4}}, {{0, 2}, {1, 5}},

    {{0, 3}, {1, 2}}, {{0, 3}, {1, 4}}, {{0, 3}, {1, 5}}, {{0, 3}, {2, 4}},
    {{0, 3}, {2, 5}}, {{0, 3}, {4, 5}},

    {{0, 4}, {1, 2}}, {{0, 4}, {1, 3}}, {{0, 4}, {1, 5}}, {{0, 4}, {2, 3}},
    {{0, 4}, {2, 5}}, {{0, 4}, {3, 5}},

    {{0, 5}, {1, 2}}, {{0, 5}, {1, 3}}, {{0, 5}, {1, 4}}, {{0, 5}, {2, 3}},
    {{0, 5}, {2, 4}}, {{0, 5}, {3, 4}},

    {{1, 2}, {3, 4}}, {{1, 2}, {3, 5}}, {{1, 2}, {4, 5}}, {{1, 3}, {2, 4}},
    {{1, 3}, {2, 5}}, {{1, 3}, {4, 5}}, {{1, 4}, {2, 3}}, {{1, 4}, {2, 5}},
    {{1, 4}, {3, 5}}, {{1, 5}, {2, 3}}, {{1, 5}, {2, 4}}, {{1, 5}, {3, 4}},

    {{2, 3}, {4, 5}}, {{2, 4}, {3, 5}}, {{2, 5}, {3, 4}},
};

// "3 Alike": every triple of positions, lexicographic.
inline constexpr Pattern<3> triples[] = {
    {{0, 1, 2}}, {{0, 1, 3}}, {{0, 1, 4}}, {{0, 1, 5}}, {{0, 2, 3}}, {{0, 2, 4}}, {{0, 2, 5}},
    {{0, 3, 4}}, {{0, 3, 5}}, {{0, 4, 5}}, {{1, 2, 3}}, {{1, 2, 4}}, {{1, 2, 5}}, {{1, 3, 4}},
    {{1, 3, 5}}, {{1, 4, 5}}, {{2, 3, 4}}, {{2, 3, 5}}, {{2, 4, 5}}, {{3, 4, 5}},
};

// "4 Alike": every quadruple of positions, lexicographic.
inline constexpr Pattern<4> quadruples[] = {
    {{0, 1, 2, 3}}, {{0, 1, 2, 4}}, {{0, 1, 2, 5}}, {{0, 1, 3, 4}}, {{0, 1, 3, 5}},
    {{0, 1, 4, 5}}, {{0, 2, 3, 4}}, {{0, 2, 3, 5}}, {{0, 2, 4, 5}}, {{0, 3, 4, 5}},
    {{1, 2, 3, 4}}, {{1, 2, 3, 5}}, {{1, 2, 4, 5}}, {{1, 3, 4, 5}}, {{2, 3, 4, 5}},
};

// "5 Alike": the six dice less one, leaving out position 5 down to 0.
inline constexpr Pattern<5> quintuples[] = {
    {{0, 1, 2, 3, 4}}, {{0, 1, 2, 3, 5}}, {{0, 1, 2, 4, 5}},
    {{0, 1, 3, 4, 5}}, {{0, 2, 3, 4, 5}}, {{1, 2, 3, 4, 5}},
};

// "Full House 2+3": each pair, lexicographic, with the four triples of the
// positions outside it, lexicographic.
inline constexpr Pattern<2, 3> pairTriples[] = {
    {{0, 1}, {2, 3, 4}}, {{0, 1}, {2, 3, 5}}, {{0, 1}, {2, 4, 5}}, {{0, 1}, {3, 4, 5}},
    {{0, 2}, {1, 3, 4}}, {{0, 2}, {1, 3, 5}}, {{0, 2}, {1, 4, 5}}, {{0, 2}, {3, 4, 5}},
    {{0, 3}, {1, 2, 4}}, {{0, 3}, {1, 2, 5}}, {{0, 3}, {1, 4, 5}}, {{0, 3}, {2, 4, 5}},
    {{0, 4}, {1, 2, 3}}, {{0, 4}, {1, 2, 5}}, {{0, 4}, {1, 3, 5}}, {{0, 4}, {2, 3, 5}},
    {{0, 5}, {1, 2, 3}}, {{0, 5}, {1, 2, 4}}, {{0, 5}, {1, 3, 4}}, {{0, 5}, {2, 3, 4}},
    {{1, 2}, {0, 3, 4}}, {{1, 2}, {0, 3, 5}}, {{1, 2}, {0, 4, 5}}, {{1, 2}, {3, 4, 5}},
    {{1, 3}, {0, 2, 4}}, {{1, 3}, {0, 2, 5}}, {{1, 3}, {0, 4, 5}}, {{1, 3}, {2, 4, 5}},
    {{1, 4}, {0, 2, 3}}, {{1, 4}, {0, 2, 5}}, {{1, 4}, {0, 3, 5}}, {{1, 4}, {2, 3, 5}},
    {{1, 5}, {0, 2, 3}}, {{1, 5}, {0, 2, 4}}, {{1, 5}, {0, 3, 4}}, {{1, 5}, {2, 3, 4}},
    {{2, 3}, {0, 1, 4}}, {{2, 3}, {0, 1, 5}}, {{2, 3}, {0, 4, 5}}, {{2, 3}, {1, 4, 5}},
    {{2, 4}, {0, 1, 3}}, {{2, 4}, {0, 1, 5}}, {{2, 4}, {0, 3, 5}}, {{2, 4}, {1, 3, 5}},
    {{2, 5}, {0, 1, 3}}, {{2, 5}, {0, 1, 4}}, {{2, 5}, {0, 3, 4}}, {{2, 5}, {1, 3, 4}},
    {{3, 4}, {0, 1, 2}}, {{3, 4}, {0, 1, 5}}, {{3, 4}, {0, 2, 5}}, {{3, 4}, {1, 2, 5}},
    {{3, 5}, {0, 1, 2}}, {{3, 5}, {0, 1, 4}}, {{3, 5}, {0, 2, 4}}, {{3, 5}, {1, 2, 4}},
    {{4, 5}, {0, 1, 2}}, {{4, 5}, {0, 1, 3}}, {{4, 5}, {0, 2, 3}}, {{4, 5}, {1, 2, 3}},
};

// "3 Pairs": by the partner of position 0; then, of the remaining a < b < c < d,
// {a,b}+{c,d}, {a,c}+{b,d}, {a,d}+{b,c}.
inline constexpr Pattern<2, 2, 2> threePairs[] = {
    {{0, 1}, {2, 3}, {4, 5}}, {{0, 1}, {2, 4}, {3, 5}}, {{0, 1}, {2, 5}, {3, 4}},
    {{0, 2}, {1, 3}, {4, 5}}, {{0, 2}, {1, 4}, {3, 5}}, {{0, 2}, {1, 5}, {3, 4}},
    {{0, 3}, {1, 2}, {4, 5}}, {{0, 3}, {1, 4}, {2, 5}}, {{0, 3}, {1, 5}, {2, 4}},
    {{0, 4}, {1, 2}, {3, 5}}, {{0, 4}, {1, 3}, {2, 5}}, {{0, 4}, {1, 5}, {2, 3}},
    {{0, 5}, {1, 2}, {3, 4}}, {{0, 5}, {1, 3}, {2, 4}}, {{0, 5}, {1, 4}, {2, 3}},
};

// "Full House 3+3": the triple holding position 0, lexicographic, and the rest.
inline constexpr Pattern<3, 3> twoTriples[] = {
    {{0, 1, 2}, {3, 4, 5}}, {{0, 1, 3}, {2, 4, 5}}, {{0, 1, 4}, {2, 3, 5}}, {{0, 1, 5}, {2, 3, 4}},
    {{0, 2, 3}, {1, 4, 5}}, {{0, 2, 4}, {1, 3, 5}}, {{0, 2, 5}, {1, 3, 4}}, {{0, 3, 4}, {1, 2, 5}},
    {{0, 3, 5}, {1, 2, 4}}, {{0, 4, 5}, {1, 2, 3}},
};

// "Full House 4+2": the pair, lexicographic, and the four remaining positions.
inline constexpr Pattern<2, 4> pairQuadruples[] = {
    {{0, 1}, {2, 3, 4, 5}}, {{0, 2}, {1, 3, 4, 5}}, {{0, 3}, {1, 2, 4, 5}}, {{0, 4}, {1, 2, 3, 5}},
    {{0, 5}, {1, 2, 3, 4}}, {{1, 2}, {0, 3, 4, 5}}, {{1, 3}, {0, 2, 4, 5}}, {{1, 4}, {0, 2, 3, 5}},
    {{1, 5}, {0, 2, 3, 4}}, {{2, 3}, {0, 1, 4, 5}}, {{2, 4}, {0, 1, 3, 5}}, {{2, 5}, {0, 1, 3, 4}},
    {{3, 4}, {0, 1, 2, 5}}, {{3, 5}, {0, 1, 2, 4}}, {{4, 5}, {0, 1, 2, 3}},
};

static_assert(std::size(pairs) == 15 && std::size(pairCombinations) == 45);
static_assert(std::size(triples) == 20 && std::size(quadruples) == 15);
static_assert(std::size(quintuples) == 6 && std::size(pairTriples) == 60);
static_assert(std::size(threePairs) == 15 && std::size(twoTriples) == 10);
static_assert(std::size(pairQuadruples) == 15);

} // namespace evaluation::patterns
