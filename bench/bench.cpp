// Costs of the game's hot paths: the evaluation of every possible throw, one
// tick of the rolling timer, and one whole turn of clicks through the window.

#include "evaluation.h"
#include "frmdorvu.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

// All 6^6 = 46,656 throws of six dice.
std::vector<evaluation::Dice> everyThrow()
{
    std::vector<evaluation::Dice> all;
    for (int n = 0; n < 46656; ++n) {
        evaluation::Dice dice{};
        for (int d = 0, rest = n; d < evaluation::diceCount; ++d, rest /= 6)
            dice[d] = static_cast<std::int16_t>(rest % 6);
        all.push_back(dice);
    }
    return all;
}

// One iteration scores every throw in all 20 categories; "per_pass" is the
// time of one pass, 20 categories of one throw.
void BM_evaluation_pass(benchmark::State& state)
{
    const std::vector<evaluation::Dice> all = everyThrow();
    for (auto _ : state) {
        for (const evaluation::Dice& dice : all) {
            for (int category = 0; category < evaluation::categoryCount; ++category)
                benchmark::DoNotOptimize(evaluation::score(category, dice));
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_pass"] = benchmark::Counter(static_cast<double>(all.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_evaluation_pass)->Unit(benchmark::kMillisecond);

// The private slots are reached the way the toolkit reaches them.
QMetaMethod slot(const QObject& object, const char* signature)
{
    const QMetaObject* meta = object.metaObject();
    return meta->method(meta->indexOfSlot(signature));
}

template <typename T> T* control(QWidget& form, const QString& name)
{
    return form.findChild<T*>(name);
}

void BM_timer_tick(benchmark::State& state)
{
    frmdorvu form;
    const QMetaMethod tick = slot(form, "Timer1_Timer()");
    if (!tick.isValid()) {
        state.SkipWithError("no Timer1_Timer slot");
        return;
    }
    for (auto _ : state)
        tick.invoke(&form, Qt::DirectConnection);
}
BENCHMARK(BM_timer_tick);

// A turn as a player clicks it: throw, lock two dice, throw, lock a third,
// throw, score. Turn k of a game scores category k, so twenty turns make a
// game; starting the next one is not timed. With shown:1 the window is on
// screen and the toolkit repaints each pressed button at once; shown:0 leaves
// the window hidden, which keeps the game's own work and the event delivery.
void BM_full_turn(benchmark::State& state)
{
    frmdorvu form;
    if (state.range(0)) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            state.SkipWithError("the window was never exposed");
            return;
        }
    }
    const QMetaMethod tick = slot(form, "Timer1_Timer()");
    auto* cmdthrow = control<QPushButton>(form, "Cmdthrow");
    auto* cmdstart = control<QPushButton>(form, "cmdstart");
    auto* cmdnew = control<QPushButton>(form, "cmdnew");
    QList<QPushButton*> lock, score;
    for (int d = 0; d < evaluation::diceCount; ++d)
        lock.push_back(control<QPushButton>(form, QString("Cmd1(%1)").arg(d)));
    for (int i = 0; i < evaluation::categoryCount; ++i)
        score.push_back(control<QPushButton>(form, QString("cmdscore(%1)").arg(i)));
    if (!tick.isValid() || !cmdthrow || !cmdstart || !cmdnew || lock.contains(nullptr) ||
        score.contains(nullptr)) {
        state.SkipWithError("the form lacks a control");
        return;
    }

    const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
    click(cmdstart);
    int category = 0;
    for (auto _ : state) {
        tick.invoke(&form, Qt::DirectConnection);
        click(cmdthrow);
        click(lock[0]);
        click(lock[1]);
        tick.invoke(&form, Qt::DirectConnection);
        click(cmdthrow);
        click(lock[2]);
        tick.invoke(&form, Qt::DirectConnection);
        click(cmdthrow);
        click(score[category]);
        if (!score[category]->isHidden()) {
            state.SkipWithError("the score click wrote nothing");
            break;
        }
        if (++category == evaluation::categoryCount) {
            state.PauseTiming();
            click(cmdnew);
            click(cmdstart);
            category = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_full_turn)->ArgName("shown")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
