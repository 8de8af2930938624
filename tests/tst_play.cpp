#include "frmdorvu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <numeric>

// Whole games played with random input: mouse clicks at the places of all
// buttons, shown or not, access keys, Enter, Esc, Tab, the arrows, Space and
// ticks. A model of the game follows every click that acts, and after every
// event the window must show exactly what the model says.
namespace
{

using evaluation::categoryCount;
using evaluation::diceCount;
using evaluation::upperCount;

enum class Screen { Start, Game, Over };

QString numberText(int n)
{
    return n < 0 ? QString::number(n) : " " + QString::number(n);
}

// What the player has done so far, as far as it counts.
struct Model {
    Screen screen = Screen::Start;
    int throws = 0;
    std::array<int, diceCount> rolling{}; // values 0..5
    std::array<int, diceCount> dice{};
    std::array<bool, diceCount> locked{};
    std::array<int, categoryCount> scores{};
    std::array<bool, categoryCount> written{};

    int writtenCount() const { return int(std::count(written.begin(), written.end(), true)); }
    bool upperDone() const
    {
        return std::all_of(written.begin(), written.begin() + upperCount, [](bool w) { return w; });
    }
    int upperSum() const { return std::accumulate(scores.begin(), scores.begin() + upperCount, 0); }
    int bonus() const { return upperDone() && upperSum() >= 84 ? 100 : 0; }
};

class Player
{
public:
    explicit Player(quint32 seed)
        : input(seed), source(seed ^ 0x5eed5eedu), form([this] { return draw(); })
    {
        // Ticks come from the test alone, so a seed replays the same game.
        form.findChild<QTimer*>("Timer1")->stop();
        const auto find = [this](auto& controls, const char* name) {
            using Control = std::remove_pointer_t<std::decay_t<decltype(controls[0])>>;
            for (int k = 0; k < int(controls.size()); ++k)
                controls[k] = form.findChild<Control*>(QStringLiteral("%1(%2)").arg(name).arg(k));
        };
        start = form.findChild<QPushButton*>("cmdstart");
        quit = form.findChild<QPushButton*>("cmdquit");
        newGame = form.findChild<QPushButton*>("cmdnew");
        throwButton = form.findChild<QPushButton*>("Cmdthrow");
        find(locks, "Cmd1");
        find(marks, "lbllocked");
        find(indicators, "lblheitto");
        find(pictures, "pic1");
        find(scoreButtons, "cmdscore");
        find(captions, "lblscores");
        find(values, "lblscores2");
        bonusLine = form.findChild<QLabel*>("lblbonus2");
        totalLine = form.findChild<QLabel*>("lbltotal2");
        for (const char* name : {"lblotsikko", "lblruv", "lblwritten"})
            always.push_back(form.findChild<QLabel*>(name));
        for (const char* name : {"lblbonus", "lblbonus2", "lbltotal", "lbltotal2"})
            sheetLines.push_back(form.findChild<QLabel*>(name));
        for (QPushButton* button : form.findChildren<QPushButton*>()) {
            buttons.append(button);
            QObject::connect(button, &QPushButton::clicked, button,
                             [this, button] { clicked(button); });
        }
        form.show();
        // Nothing here looks at pixels, and repainting the buttons at every
        // click would cost more than half of the run.
        form.setUpdatesEnabled(false);
    }

    bool open()
    {
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        remember();
        return true;
    }

    // One random event, then the check.
    void act()
    {
        int roll = int(input.bounded(totalWeight()));
        const Action* action = actions.begin();
        while (roll >= action->weight)
            roll -= (action++)->weight;
        (this->*action->run)();
        check();
    }

    QString error;
    int finished = 0;
    int quits = 0;
    int events = 0;
    QStringList recent; // the last events, for the report of a failure

private:
    double draw()
    {
        const double r = source.generateDouble();
        drawn[draws++ % diceCount] = int(std::floor(6 * r));
        return r;
    }

    void did(const QString& what)
    {
        ++events;
        note(what);
    }

    void note(const QString& what)
    {
        recent.append(what);
        if (recent.size() > 16)
            recent.removeFirst();
    }

    void tick()
    {
        did("tick");
        QMetaObject::invokeMethod(&form, "Timer1_Timer", Qt::DirectConnection);
        model.rolling = drawn;
    }

    // Anywhere a button stands, shown or not; "Quit" has its own rare turn.
    void clickAnywhere()
    {
        QPushButton* button = buttons[int(input.bounded(buttons.size()))];
        if (button != quit)
            click(button);
    }

    void accessKey()
    {
        static const std::array keys{Qt::Key_S, Qt::Key_T, Qt::Key_N, Qt::Key_1, Qt::Key_2,
                                     Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_X};
        key(keys[input.bounded(int(keys.size()))], Qt::AltModifier);
    }

    void plainKey()
    {
        static const std::array keys{Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Escape,
                                     Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,
                                     Qt::Key_Right,  Qt::Key_Up,      Qt::Key_Down};
        key(keys[input.bounded(int(keys.size()))], Qt::NoModifier);
    }

    void space() { key(Qt::Key_Space, Qt::NoModifier); }
    void clickQuit() { click(quit); }
    void quitKey() { key(Qt::Key_Q, Qt::AltModifier); }

    struct Action {
        int weight;
        void (Player::*run)();
    };
    static const std::array<Action, 8> actions;
    static int totalWeight()
    {
        int sum = 0;
        for (const Action& action : actions)
            sum += action.weight;
        return sum;
    }

    // A click on a button that the player can use, mostly a throw.
    void clickOpen()
    {
        QList<QPushButton*> open;
        for (QPushButton* button : buttons) {
            if (acts.value(button) && button != quit) {
                const int weight = button == throwButton ? 6 : 1;
                for (int k = 0; k < weight; ++k)
                    open.append(button);
            }
        }
        if (!open.isEmpty())
            click(open[int(input.bounded(open.size()))]);
    }

    // A mouse click where the button stands, routed by the window to whatever
    // is shown there.
    void click(QPushButton* button)
    {
        did("click at " + button->objectName());
        quitChosen |= button == quit;
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&form, button->rect().center()));
    }

    // The keys with which the player moves the focus.
    static constexpr std::array moves{Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,
                                      Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down};

    // An access key clicks its button before the next event, if it acts.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        const QKeySequence sequence(key | modifiers);
        did(sequence.toString());
        const auto owner = std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* button) {
            return button->shortcut() == sequence;
        });
        const bool opens = owner != buttons.end() && acts.value(*owner);
        const int before = clicks;
        quitChosen |= std::find(moves.begin(), moves.end(), key) != moves.end();
        QTest::keyClick(form.windowHandle(), key, modifiers);
        if (opens && clicks != before + 1)
            fail(sequence.toString() + " did not click " + (*owner)->objectName() + " at once");
    }

    // Whether each button acts on a click now: shown and enabled.
    void remember()
    {
        for (QPushButton* button : buttons)
            acts[button] = button->isVisibleTo(&form) && button->isEnabled();
    }

    void fail(const QString& message)
    {
        if (error.isEmpty())
            error = message;
    }

    // Runs after the form has handled the click.
    void clicked(QPushButton* button)
    {
        ++clicks;
        const bool acted = acts.value(button);
        note(QStringLiteral("  %1 clicked%2")
                 .arg(button->objectName(), acted ? "" : ", hidden or disabled"));
        if (acted)
            follow(button->objectName());
        check();
    }

    void follow(const QString& name)
    {
        const auto expect = [this, &name](bool condition) {
            if (!condition)
                fail(name + " acted out of turn");
        };
        if (name == "cmdstart") {
            expect(model.screen == Screen::Start);
            model.screen = Screen::Game;
            model.throws = 0;
            model.locked = {};
            model.scores = {};
            model.written = {};
        } else if (name == "Cmdthrow") {
            expect(model.screen == Screen::Game && model.throws < 3);
            for (int d = 0; d < diceCount; ++d) {
                if (!model.locked[d])
                    model.dice[d] = model.rolling[d];
            }
            ++model.throws;
        } else if (name.startsWith("Cmd1(")) {
            expect(model.screen == Screen::Game && (model.throws == 1 || model.throws == 2));
            const int d = name.mid(5, 1).toInt();
            model.locked[d] = !model.locked[d];
        } else if (name.startsWith("cmdscore(")) {
            const int i = name.mid(9).chopped(1).toInt();
            expect(model.screen == Screen::Game && model.throws == 3 && !model.written[i]);
            evaluation::Dice dice{};
            std::copy(model.dice.begin(), model.dice.end(), dice.begin());
            model.scores[i] = evaluation::score(i, dice);
            model.written[i] = true;
            if (model.writtenCount() == categoryCount) {
                model.screen = Screen::Over;
                ++finished;
            } else {
                model.throws = 0;
                model.locked = {};
            }
        } else if (name == "cmdquit") {
            expect(model.screen == Screen::Game);
            model.screen = Screen::Start;
            ++quits;
        } else if (name == "cmdnew") {
            expect(model.screen == Screen::Over);
            model.screen = Screen::Start;
        }
    }

    void expectShown(QWidget* control, bool shown)
    {
        if (control->isVisibleTo(&form) != shown)
            fail(QStringLiteral("%1 should be %2")
                     .arg(control->objectName(), shown ? "shown" : "hidden"));
    }

    // The window against the model.
    void check()
    {
        const Screen screen = model.screen;
        const bool game = screen == Screen::Game;
        const bool sheet = screen != Screen::Start;
        const bool between = game && (model.throws == 1 || model.throws == 2);

        expectShown(start, screen == Screen::Start);
        expectShown(quit, game);
        expectShown(newGame, screen == Screen::Over);
        expectShown(throwButton, game && model.throws < 3);
        for (QLabel* indicator : indicators)
            expectShown(indicator, game && model.throws > 0);
        for (int d = 0; d < diceCount; ++d) {
            expectShown(locks[d], between);
            expectShown(marks[d], between && model.locked[d]);
        }

        // One picture per die at most: the start faces, the dice, or none.
        for (int d = 0; d < diceCount; ++d) {
            int face = -1;
            if (screen == Screen::Start)
                face = d;
            else if (screen == Screen::Over || model.throws > 0)
                face = model.dice[d];
            for (int v = 0; v < 6; ++v)
                expectShown(pictures[6 * d + v], v == face);
        }

        // The score buttons are open only between a third throw and the next
        // score or quit.
        for (int i = 0; i < categoryCount; ++i) {
            QPushButton* button = scoreButtons[i];
            if (button->isEnabled() != (game && model.throws == 3))
                fail(button->objectName() + (button->isEnabled() ? " open" : " closed"));
            expectShown(button, game && !model.written[i]);
            expectShown(captions[i], sheet);
            expectShown(values[i], sheet);
        }

        // The focus rests on "Quit" only where the player put it: with Tab,
        // Shift+Tab, an arrow or the mouse.
        if (form.focusWidget() != quit)
            quitChosen = false;
        else if (!quitChosen)
            fail("the focus went to Quit by itself");

        for (QLabel* label : always)
            expectShown(label, true);
        for (QLabel* label : sheetLines)
            expectShown(label, sheet);
        if (sheet)
            checkSheet();
        remember();
    }

    // One written category per turn, their scores, the standing, the bonus and
    // the total.
    void checkSheet()
    {
        int sum = 0;
        for (int i = 0; i < categoryCount; ++i) {
            const QString want = model.written[i] ? numberText(model.scores[i]) : QString();
            if (values[i]->text() != want)
                fail(QStringLiteral("%1 shows '%2', not '%3'")
                         .arg(values[i]->objectName(), values[i]->text(), want));
            sum += model.scores[i];
        }
        if (model.screen == Screen::Over && model.writtenCount() != categoryCount)
            fail("the game ended before all 20 were written");

        QString line;
        QString totalText;
        if (model.writtenCount() > 0) {
            int standing = 0;
            for (int k = 0; k < upperCount; ++k)
                standing += model.written[k] ? model.scores[k] - 4 * (k + 1) : 0;
            if (model.upperDone())
                line = numberText(model.bonus());
            else
                line = standing > 0 ? "+" + numberText(standing) : numberText(standing);
            totalText = numberText(sum + model.bonus());
        }
        if (bonusLine->text() != line)
            fail(QStringLiteral("bonus line '%1', not '%2'").arg(bonusLine->text(), line));
        if (totalLine->text() != totalText)
            fail(QStringLiteral("total '%1', not '%2'").arg(totalLine->text(), totalText));
    }

    QRandomGenerator input;
    QRandomGenerator source;
    std::array<int, diceCount> drawn{};
    int draws = 0;
    int clicks = 0;
    bool quitChosen = false; // the focus, if it is on "Quit", was put there by the player
    frmdorvu form;
    QPushButton* start;
    QPushButton* quit;
    QPushButton* newGame;
    QPushButton* throwButton;
    std::array<QPushButton*, diceCount> locks;
    std::array<QLabel*, diceCount> marks;
    std::array<QLabel*, 3> indicators;
    std::array<QLabel*, 36> pictures;
    std::array<QPushButton*, categoryCount> scoreButtons;
    std::array<QLabel*, categoryCount> captions;
    std::array<QLabel*, categoryCount> values;
    QLabel* bonusLine;
    QLabel* totalLine;
    std::vector<QLabel*> always;
    std::vector<QLabel*> sheetLines;
    QList<QPushButton*> buttons;
    QHash<QPushButton*, bool> acts;
    Model model;
};

// Mostly plays that move the game on. Quitting is rare, so most games run to
// their end; Space quits only where Tab or Shift+Tab has put the focus on
// "Quit", and mostly throws.
const std::array<Player::Action, 8> Player::actions{{
    {600, &Player::tick},
    {1800, &Player::clickOpen},
    {640, &Player::clickAnywhere},
    {560, &Player::accessKey},
    {360, &Player::plainKey},
    {100, &Player::space},
    {1, &Player::clickQuit},
    {1, &Player::quitKey},
}};

} // namespace

class tst_play : public QObject
{
    Q_OBJECT

private slots:
    void randomGames();
};

void tst_play::randomGames()
{
    bool ok = false;
    quint32 seed = qEnvironmentVariable("DORVU_SEED").toUInt(&ok);
    if (!ok)
        seed = 20240617;
    int games = qEnvironmentVariable("DORVU_GAMES").toInt(&ok);
    if (!ok)
        games = 20;
    qInfo("seed %u, %d games; replay with DORVU_SEED=%u DORVU_GAMES=%d", seed, games, seed, games);

    Player player(seed);
    QVERIFY(player.open());
    int finished = 0;
    int eventsAtFinish = 0;
    while (player.finished < games) {
        player.act();
        if (!player.error.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("event %1, game %2: %3\nlast events:\n%4")
                                 .arg(player.events)
                                 .arg(player.finished + player.quits + 1)
                                 .arg(player.error, player.recent.join('\n'))));
        }
        if (player.finished != finished) {
            finished = player.finished;
            eventsAtFinish = player.events;
        }
        QVERIFY2(player.events - eventsAtFinish < 100000, "no game comes to its end");
    }
    qInfo("%d games played to the end, %d quit, %d events", player.finished, player.quits,
          player.events);
}

QTEST_MAIN(tst_play)
#include "tst_play.moc"
