/*
 * Checks the scoring of six dice in twenty categories against two independent expectations. One is
 * a table of sets with their scores written out by hand; the other is expectedOf, which works from
 * face counts and is applied to all 46656 ordered rolls. Dice hold values 0 to 5 for faces 1 to 6,
 * and diceOf and facesOf convert between these and digit strings. Most comparisons go through
 * describe, so that a failure names the categories that differ.
 */
#include "evaluation.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>

using evaluation::Dice;
using Candidates = std::array<std::int16_t, evaluation::categoryCount>;
using Scores = QMap<int, int>; // category index to candidate

namespace
{

// The order is the category index that evaluation::score takes, so it must follow the order there.
// Faces 1 to 6 sit at 0 to 5, which lets the code below use f - 1 as the category of face f. The
// enum is unscoped so that its names can index arrays directly.
enum : int {
    ones,
    twos,
    threes,
    fours,
    fives,
    sixes,
    onePair,
    twoPairs,
    threePairs,
    threeAlike,
    fourAlike,
    fiveAlike,
    smallStraight,
    largeStraight,
    fullStraight,
    fullHouse23,
    fullHouse33,
    fullHouse42,
    chance,
    dorvu,
};

// Faces as digits by die position, e.g. "666622".
Dice diceOf(const QByteArray& faces)
{
    // The string needs at least six digits from 1 to 6. '6' is stored as 5.
    Dice dice{};
    for (int position = 0; position < evaluation::diceCount; ++position)
        dice[position] = static_cast<std::int16_t>(faces.at(position) - '1');
    return dice;
}

// What the evaluation pass does: all 20 categories in index order.
Candidates candidatesOf(const Dice& dice)
{
    // A new array for each call, so a score left over from an earlier set could only come from the
    // evaluation itself.
    Candidates candidates{};
    for (int k = 0; k < evaluation::categoryCount; ++k)
        candidates[k] = evaluation::score(k, dice);
    return candidates;
}

// The rules by their outcome, from how many dice show each face alone.
Candidates expectedOf(const Dice& dice)
{
    // Element 0 stays unused so that the face itself is the index.
    std::array<int, 7> n{}; // by face 1..6
    int sum = 0;
    for (std::int16_t value : dice) {
        ++n[value + 1];
        sum += value + 1;
    }
    // Gives the faces whose count meets the condition. With the highest first, element 0 is the
    // one that scores most.
    const auto facesWith = [&](auto holds) {
        QList<int> faces; // highest first
        for (int f = 6; f >= 1; --f) {
            if (holds(n[f]))
                faces.append(f);
        }
        return faces;
    };
    // The lists for at least n dice serve categories that may leave dice over; those for exactly n
    // serve the ones that use all six. A face on four dice is in atLeast2 but not in exactly2.
    const QList<int> atLeast2 = facesWith([](int c) { return c >= 2; });
    const QList<int> atLeast3 = facesWith([](int c) { return c >= 3; });
    const QList<int> atLeast4 = facesWith([](int c) { return c >= 4; });
    const QList<int> atLeast5 = facesWith([](int c) { return c >= 5; });
    const QList<int> exactly2 = facesWith([](int c) { return c == 2; });
    const QList<int> exactly3 = facesWith([](int c) { return c == 3; });
    const QList<int> exactly4 = facesWith([](int c) { return c == 4; });
    const QList<int> exactly6 = facesWith([](int c) { return c == 6; });
    // Both ends are included, and repeated faces do no harm.
    const auto shows = [&](int from, int to) {
        for (int f = from; f <= to; ++f) {
            if (n[f] == 0)
                return false;
        }
        return true;
    };

    Candidates e{};
    // Upper categories: the face times its count, at most 36.
    for (int f = 1; f <= 6; ++f)
        e[f - 1] = f * n[f];
    e[onePair] = atLeast2.isEmpty() ? 0 : 2 * atLeast2[0];
    // Needs two different faces, so 666666 scores 0 here, while 666622 gives 2 * (6 + 2) = 16.
    e[twoPairs] = atLeast2.size() < 2 ? 0 : 2 * (atLeast2[0] + atLeast2[1]);
    // Three faces on exactly two dice each take up all six dice, so the sum is the score: 112233
    // gives 12.
    e[threePairs] = exactly2.size() == 3 ? sum : 0;
    e[threeAlike] = atLeast3.isEmpty() ? 0 : 3 * atLeast3[0];
    e[fourAlike] = atLeast4.isEmpty() ? 0 : 4 * atLeast4[0];
    e[fiveAlike] = atLeast5.isEmpty() ? 0 : 5 * atLeast5[0];
    // A straight has a fixed score and the spare die adds nothing: 123455 gives 15 although its
    // dice sum to 20.
    e[smallStraight] = shows(1, 5) ? 15 : 0;
    e[largeStraight] = shows(2, 6) ? 20 : 0;
    e[fullStraight] = shows(1, 6) ? 21 : 0;
    // Tries each triple with each pair of another face and keeps the best. For 333444, fours as
    // the triple give 12 + 6 = 18 and threes give 9 + 8 = 17, so 18 stands. The test p != t stops
    // five of a kind from serving as both parts.
    for (int t : atLeast3) {
        for (int p : atLeast2) {
            if (p != t)
                e[fullHouse23] = std::max<int>(e[fullHouse23], 3 * t + 2 * p);
        }
    }
    // Both of these use all six dice, so the sum is the score: 333444 gives 21 and 666622 gives
    // 28.
    e[fullHouse33] = exactly3.size() == 2 ? sum : 0;
    e[fullHouse42] = exactly4.size() == 1 && exactly2.size() == 1 ? sum : 0;
    e[chance] = sum;
    // Indexed by face, with element 0 unused. Six ones score highest at 100; the others rise by 5
    // from 60 for twos to 80 for sixes.
    static constexpr std::array<int, 7> sixOfAKind{0, 100, 60, 65, 70, 75, 80};
    e[dorvu] = exactly6.isEmpty() ? 0 : sixOfAKind[exactly6[0]];
    return e;
}

QString caption(int category)
{
    // The length is passed along because a string_view need not end in a zero byte.
    const std::string_view text = evaluation::captions[category];
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The reverse of diceOf, for failure messages.
QByteArray facesOf(const Dice& dice)
{
    QByteArray faces;
    for (std::int16_t value : dice)
        faces.append(char('1' + value));
    return faces;
}

// The nonzero candidates by caption; equal texts mean equal candidates.
QString describe(const Candidates& c)
{
    // Zero scores are left out, so a category that scores when it should not shows up as an extra
    // entry.
    QStringList nonzero;
    for (int k = 0; k < evaluation::categoryCount; ++k) {
        if (c[k] != 0)
            nonzero << QStringLiteral("%1 %2").arg(caption(k)).arg(c[k]);
    }
    return nonzero.join(QStringLiteral(", "));
}

// The typed parameter lets the calls pass a plain braced list, which the stream operator could not
// turn into a map by itself. The digits double as the row's name.
void addRow(const char* faces, const Scores& nonzero)
{
    QTest::newRow(faces) << QByteArray(faces) << nonzero;
}

} // namespace

class tst_evaluation : public QObject
{
    Q_OBJECT

private slots:
    void candidates_data();
    void candidates();
    void passKeepsNothingFromThePassBefore();
    void hintColours();
    void everySetScoresByItsRule();
};

void tst_evaluation::candidates_data()
{
    QTest::addColumn<QByteArray>("faces");
    QTest::addColumn<Scores>("nonzero"); // every other category scores 0

    // Used for a sorted and a mixed order, as the position of the dice must not matter. All three
    // straights score at once.
    const Scores sixDifferent{
        {ones, 1},  {twos, 2},           {threes, 3},         {fours, 4},         {fives, 5},
        {sixes, 6}, {smallStraight, 15}, {largeStraight, 20}, {fullStraight, 21}, {chance, 21}};
    addRow("123456", sixDifferent);
    addRow("365124", sixDifferent);

    static constexpr std::array<int, 7> sixOfAKind{0, 100, 60, 65, 70, 75, 80};
    // Six of a kind also fills the smaller kinds: for sixes 12, 18, 24 and 30. Two pairs and the
    // full houses stay at 0, because they need a second face.
    for (int f = 1; f <= 6; ++f) {
        const QByteArray faces(6, char('0' + f));
        QTest::newRow(faces.constData())
            << faces << Scores{{f - 1, 6 * f},        {onePair, 2 * f},   {threeAlike, 3 * f},
                               {fourAlike, 4 * f},    {fiveAlike, 5 * f}, {chance, 6 * f},
                               {dorvu, sixOfAKind[f]}};
    }

    // Pairs, triples and full houses, where a face on four dice must not
    // count twice and the higher face is not always the one counted.
    addRow("666622", {{twos, 4},
                      {sixes, 24},
                      {onePair, 12},
                      {twoPairs, 16},
                      {threeAlike, 18},
                      {fourAlike, 24},
                      {fullHouse23, 22},
                      {fullHouse42, 28},
                      {chance, 28}});
    // Either face could be the triple; the fours win with 12 + 6 = 18 over 9 + 8 = 17.
    addRow("333444", {{threes, 9},
                      {fours, 12},
                      {onePair, 8},
                      {twoPairs, 14},
                      {threeAlike, 12},
                      {fullHouse23, 18},
                      {fullHouse33, 21},
                      {chance, 21}});
    // The same dice interleaved, so the scores must be the same as in the row above.
    addRow("434343", {{threes, 9},
                      {fours, 12},
                      {onePair, 8},
                      {twoPairs, 14},
                      {threeAlike, 12},
                      {fullHouse23, 18},
                      {fullHouse33, 21},
                      {chance, 21}});
    // The triple is the lower face here: 3 * 1 + 2 * 6 = 15, since only two dice show a six.
    addRow("111166", {{ones, 4},
                      {sixes, 12},
                      {onePair, 12},
                      {twoPairs, 14},
                      {threeAlike, 3},
                      {fourAlike, 4},
                      {fullHouse23, 15},
                      {fullHouse42, 16},
                      {chance, 16}});
    addRow("161161", {{ones, 4},
                      {sixes, 12},
                      {onePair, 12},
                      {twoPairs, 14},
                      {threeAlike, 3},
                      {fourAlike, 4},
                      {fullHouse23, 15},
                      {fullHouse42, 16},
                      {chance, 16}});
    // A single two is no pair, so five fives make no full house and no two pairs.
    addRow("552555", {{twos, 2},
                      {fives, 25},
                      {onePair, 10},
                      {threeAlike, 15},
                      {fourAlike, 20},
                      {fiveAlike, 25},
                      {chance, 27}});
    // Four alike with two different singles is not a full house of four and two.
    addRow("666612", {{ones, 1},
                      {twos, 2},
                      {sixes, 24},
                      {onePair, 12},
                      {threeAlike, 18},
                      {fourAlike, 24},
                      {chance, 27}});
    // Three, two and one: the full house gives 15 + 4 = 19 and leaves the one out, while chance
    // adds it for 20.
    addRow("525125", {{ones, 1},
                      {twos, 4},
                      {fives, 15},
                      {onePair, 10},
                      {twoPairs, 14},
                      {threeAlike, 15},
                      {fullHouse23, 19},
                      {chance, 20}});
    addRow("444123", {{ones, 1},
                      {twos, 2},
                      {threes, 3},
                      {fours, 12},
                      {onePair, 8},
                      {threeAlike, 12},
                      {chance, 18}});
    // The six is the highest die but stands alone, so the pair comes from the twos and scores 4.
    addRow("232621", {{ones, 1},
                      {twos, 6},
                      {threes, 3},
                      {sixes, 6},
                      {onePair, 4},
                      {threeAlike, 6},
                      {chance, 16}});
    addRow("111234", {{ones, 3},
                      {twos, 2},
                      {threes, 3},
                      {fours, 4},
                      {onePair, 2},
                      {threeAlike, 3},
                      {chance, 12}});
    // Three pairs are also two pairs, for which the best two count: 6 + 4 = 10.
    addRow("112233", {{ones, 2},
                      {twos, 4},
                      {threes, 6},
                      {onePair, 6},
                      {twoPairs, 10},
                      {threePairs, 12},
                      {chance, 12}});
    addRow("665544", {{fours, 8},
                      {fives, 10},
                      {sixes, 12},
                      {onePair, 12},
                      {twoPairs, 22},
                      {threePairs, 30},
                      {chance, 30}});
    // Three pairs out of order: two pairs take fives and threes for 16, and three pairs take all
    // for 20.
    addRow("525323", {{twos, 4},
                      {threes, 6},
                      {fives, 10},
                      {onePair, 10},
                      {twoPairs, 16},
                      {threePairs, 20},
                      {chance, 20}});
    // Two pairs and two singles must not pass as three pairs, and the run from 1 to 4 is too short
    // for a straight.
    addRow(
        "112234",
        {{ones, 2}, {twos, 4}, {threes, 3}, {fours, 4}, {onePair, 4}, {twoPairs, 6}, {chance, 13}});
    // Sixes as the triple give 18 + 2 = 20, ahead of 3 + 12 = 15 with the ones.
    addRow("611661", {{ones, 3},
                      {sixes, 18},
                      {onePair, 12},
                      {twoPairs, 14},
                      {threeAlike, 18},
                      {fullHouse23, 20},
                      {fullHouse33, 21},
                      {chance, 21}});
    addRow("121212", {{ones, 3},
                      {twos, 6},
                      {onePair, 4},
                      {twoPairs, 6},
                      {threeAlike, 6},
                      {fullHouse23, 8},
                      {fullHouse33, 9},
                      {chance, 9}});
    // The closest choice among the high faces: 18 + 10 = 28 against 15 + 12 = 27.
    addRow("555666", {{fives, 15},
                      {sixes, 18},
                      {onePair, 12},
                      {twoPairs, 22},
                      {threeAlike, 18},
                      {fullHouse23, 28},
                      {fullHouse33, 33},
                      {chance, 33}});
    // Only the twos can be the triple, so the full house is 6 + 10 = 16, while four and two count
    // all dice for 18.
    addRow("252252", {{twos, 8},
                      {fives, 10},
                      {onePair, 10},
                      {twoPairs, 14},
                      {threeAlike, 6},
                      {fourAlike, 8},
                      {fullHouse23, 16},
                      {fullHouse42, 18},
                      {chance, 18}});
    addRow("556666", {{fives, 10},
                      {sixes, 24},
                      {onePair, 12},
                      {twoPairs, 22},
                      {threeAlike, 18},
                      {fourAlike, 24},
                      {fullHouse23, 28},
                      {fullHouse42, 34},
                      {chance, 34}});
    addRow("111122", {{ones, 4},
                      {twos, 4},
                      {onePair, 4},
                      {twoPairs, 6},
                      {threeAlike, 3},
                      {fourAlike, 4},
                      {fullHouse23, 7},
                      {fullHouse42, 8},
                      {chance, 8}});
    // The lowest full house, 3 + 4 = 7, with a higher single that must not be added.
    addRow("221113", {{ones, 3},
                      {twos, 4},
                      {threes, 3},
                      {onePair, 4},
                      {twoPairs, 6},
                      {threeAlike, 3},
                      {fullHouse23, 7},
                      {chance, 10}});
    addRow("666115", {{ones, 2},
                      {fives, 5},
                      {sixes, 18},
                      {onePair, 12},
                      {twoPairs, 14},
                      {threeAlike, 18},
                      {fullHouse23, 20},
                      {chance, 25}});
    addRow("123313", {{ones, 2},
                      {twos, 2},
                      {threes, 9},
                      {onePair, 6},
                      {twoPairs, 8},
                      {threeAlike, 9},
                      {fullHouse23, 11},
                      {chance, 13}});

    // Straights: a free sixth die, and a gap that leaves the others' faces found.
    addRow("541321", {{ones, 2},
                      {twos, 2},
                      {threes, 3},
                      {fours, 4},
                      {fives, 5},
                      {onePair, 2},
                      {smallStraight, 15},
                      {chance, 16}});
    // The doubled two is the free die. With no one among the dice, the small straight stays at 0.
    addRow("623452", {{twos, 4},
                      {threes, 3},
                      {fours, 4},
                      {fives, 5},
                      {sixes, 6},
                      {onePair, 4},
                      {largeStraight, 20},
                      {chance, 22}});
    addRow("234566", {{twos, 2},
                      {threes, 3},
                      {fours, 4},
                      {fives, 5},
                      {sixes, 12},
                      {onePair, 12},
                      {largeStraight, 20},
                      {chance, 26}});
    // This row and the next two lack a 5, a 2 and a 4. Both five-dice straights need each of these
    // faces, so neither scores.
    addRow(
        "123466",
        {{ones, 1}, {twos, 2}, {threes, 3}, {fours, 4}, {sixes, 12}, {onePair, 12}, {chance, 22}});
    addRow(
        "134566",
        {{ones, 1}, {threes, 3}, {fours, 4}, {fives, 5}, {sixes, 12}, {onePair, 12}, {chance, 25}});
    addRow(
        "123566",
        {{ones, 1}, {twos, 2}, {threes, 3}, {fives, 5}, {sixes, 12}, {onePair, 12}, {chance, 23}});
}

void tst_evaluation::candidates()
{
    QFETCH(QByteArray, faces);
    QFETCH(Scores, nonzero);

    // Starts at zero, so a category missing from the row is expected to score nothing.
    Candidates expected{};
    for (auto it = nonzero.cbegin(); it != nonzero.cend(); ++it)
        expected[it.key()] = static_cast<std::int16_t>(it.value());
    QCOMPARE(describe(candidatesOf(diceOf(faces))), describe(expected));
}

void tst_evaluation::passKeepsNothingFromThePassBefore()
{
    // Each pass must give what that set gives alone, after sets that score high
    // where it scores low or nothing.
    const char* turns[] = {"666666", "123456", "123455", "111111", "652222", "123456"};
    // The order matters: 123455 loses the full straight of the set before it, and 652222 loses the
    // 100 points of six ones.
    for (const char* faces : turns) {
        const Dice dice = diceOf(faces);
        QCOMPARE(describe(candidatesOf(dice)), describe(expectedOf(dice)));
    }
    // Written as plain numbers, so that this check does not rest on expectedOf.
    QCOMPARE(candidatesOf(diceOf("666666"))[dorvu], 80);
    QCOMPARE(candidatesOf(diceOf("123456"))[dorvu], 0);
}

void tst_evaluation::hintColours()
{
    QCOMPARE(evaluation::scoresHint, (evaluation::Rgb{0, 255, 0}));
    QCOMPARE(evaluation::zeroHint, (evaluation::Rgb{255, 0, 0}));
    QCOMPARE(evaluation::closedHint, (evaluation::Rgb{0, 255, 255}));
    // 0 and 1 lie on either side of the border between the two colours.
    QCOMPARE(evaluation::scorehint(0), evaluation::zeroHint);
    QCOMPARE(evaluation::scorehint(1), evaluation::scoresHint);
}

void tst_evaluation::everySetScoresByItsRule()
{
    // Counts, for each category, the rolls that score above 0.
    std::array<int, evaluation::categoryCount> scoring{};
    int smallAndLarge = 0;
    std::map<Dice, Candidates> bySortedFaces;

    // Each code is read as six digits in base 6, lowest first, so each ordered roll comes up
    // exactly once. Code 7 has the digits 1, 1, 0, 0, 0, 0 and stands for the faces 221111.
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6 * 6; ++code) {
        Dice dice{};
        for (int position = 0, rest = code; position < evaluation::diceCount; ++position, rest /= 6)
            dice[position] = static_cast<std::int16_t>(rest % 6);

        const Candidates actual = candidatesOf(dice);
        const Candidates expected = expectedOf(dice);
        for (int k = 0; k < evaluation::categoryCount; ++k) {
            // The hint is worked out from the expected score, so a wrong score can't bring a
            // matching wrong colour with it.
            const evaluation::Rgb hint =
                expected[k] > 0 ? evaluation::scoresHint : evaluation::zeroHint;
            QVERIFY2(actual[k] == expected[k] && evaluation::scorehint(actual[k]) == hint,
                     qPrintable(QStringLiteral("%1 on %2: %3, by its rule %4")
                                    .arg(caption(k), facesOf(dice))
                                    .arg(actual[k])
                                    .arg(expected[k])));
            scoring[k] += actual[k] > 0;
        }
        smallAndLarge += actual[smallStraight] > 0 && actual[largeStraight] > 0;
        // Faces 1 to 5 together with 2 to 6 are all six faces.
        if (actual[smallStraight] > 0 && actual[largeStraight] > 0)
            QVERIFY(actual[fullStraight] > 0);

        // Rolls with the same faces share one sorted key. The first one stores its scores, and
        // try_emplace leaves them in place for later rolls, which must then match: order has no
        // effect on the score.
        Dice sorted = dice;
        std::ranges::sort(sorted);
        const auto [first, isNew] = bySortedFaces.try_emplace(sorted, actual);
        if (!isNew)
            QCOMPARE(describe(actual), describe(first->second));
    }

    // 720 orders of six different faces, plus 5 choices of the doubled face times 360 orders, make
    // 2520. The large straight has the same count.
    QCOMPARE(scoring[smallStraight], 2520);
    QCOMPARE(scoring[largeStraight], 2520);
    QCOMPARE(scoring[fullStraight], 720);
    QCOMPARE(smallAndLarge, 720);
    // A roll without a pair has six different faces, so 6! = 720.
    QCOMPARE(46656 - scoring[onePair], 720);
    // Rolls with at most one repeated face: 720 with none, then 10800, 7200, 1800, 180 and 6 for a
    // face on two to six dice.
    QCOMPARE(46656 - scoring[twoPairs], 20706);
    // 20 choices of three faces times 90 orders.
    QCOMPARE(scoring[threePairs], 1800);
    // 15 choices of two faces times 20 orders.
    QCOMPARE(scoring[fullHouse33], 300);
    // 30 choices of the four and the two times 15 orders.
    QCOMPARE(scoring[fullHouse42], 450);
    // The lowest sum is 6, so chance scores on each roll.
    QCOMPARE(scoring[chance], 46656);
}

// The tests work on plain values and strings, so no application object is needed.
QTEST_APPLESS_MAIN(tst_evaluation)
#include "tst_evaluation.moc"
