#include "frmdorvu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cmath>

// The window played as a player plays it: mouse clicks routed through the
// window to whatever control stands at the spot, and access keys.
namespace
{

using Faces = QList<int>; // 1..6 by die position; 0 for no picture, -1 for two or more

const QColor green(0, 255, 0);
const QColor red(255, 0, 0);
const QColor cyan(0, 255, 255);
const QColor grey(128, 128, 128);

QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(name).arg(i);
}

evaluation::Dice valuesOf(const Faces& faces)
{
    evaluation::Dice dice{};
    for (int d = 0; d < evaluation::diceCount; ++d)
        dice[d] = std::int16_t(faces[d] - 1);
    return dice;
}

// A turn of three throws that all take these faces, and the category written.
struct Turn {
    int category;
    Faces faces;
};

// The form with a random source that hands out planned values (0 once they
// run out), and only the ticks that a test fires itself.
class Table
{
public:
    Table() : form([this] { return next(); })
    {
        form.findChild<QTimer*>("Timer1")->stop();
        form.show();
    }

    bool open() { return QTest::qWaitForWindowActive(&form); }

    QLabel* label(const QString& name) { return form.findChild<QLabel*>(name); }
    QPushButton* button(const QString& name) { return form.findChild<QPushButton*>(name); }
    QLabel* label(const char* name, int i) { return label(indexed(name, i)); }
    QPushButton* button(const char* name, int i) { return button(indexed(name, i)); }
    bool shown(const QWidget* control) { return control->isVisibleTo(&form); }

    void tick() { QMetaObject::invokeMethod(&form, "Timer1_Timer", Qt::DirectConnection); }

    // One tick whose six draws give these faces.
    void roll(const Faces& faces)
    {
        for (int face : faces)
            planned.append((face - 0.5) / 6);
        tick();
    }

    void click(QWidget* control)
    {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&form, control->rect().center()));
    }

    // Alt with `key`: its button's click, if any, is over when this returns.
    void press(Qt::Key key) { QTest::keyClick(&form, key, Qt::AltModifier); }
    // A key as the window system delivers it: to the control with the focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }

    void start() { click(button("cmdstart")); }
    void throwDice() { click(button("Cmdthrow")); }
    void lock(int d) { click(button("Cmd1", d)); }

    // Three throws that all take these faces; the score buttons open.
    void turn(const Faces& faces)
    {
        roll(faces);
        for (int t = 0; t < 3; ++t)
            throwDice();
    }

    void write(int category) { click(button("cmdscore", category)); }

    void play(const QList<Turn>& turns)
    {
        for (const Turn& each : turns) {
            turn(each.faces);
            write(each.category);
        }
    }

    Faces faces()
    {
        Faces faces;
        for (int d = 0; d < evaluation::diceCount; ++d) {
            int face = 0;
            for (int v = 0; v < 6; ++v) {
                if (shown(label("pic1", 6 * d + v)))
                    face = face ? -1 : v + 1;
            }
            faces.append(face);
        }
        return faces;
    }

    QStringList shownControls()
    {
        QStringList names;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            if (shown(control))
                names.append(control->objectName());
        }
        names.sort();
        return names;
    }

    // What the player can tell of every control, and the colour and enabled
    // state of every score button, shown or not.
    QStringList snapshot()
    {
        QStringList lines;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            QString line = control->objectName();
            if (shown(control) || control->objectName().startsWith("cmdscore")) {
                line += QStringLiteral(" enabled %1 colour %2")
                            .arg(control->isEnabled())
                            .arg(colour(control).name());
            }
            if (shown(control)) {
                line += " shown";
                if (auto* text = qobject_cast<QLabel*>(control))
                    line += " text '" + text->text() + "'";
            }
            lines.append(line);
        }
        return lines;
    }

    // The colour at the middle of a control's face, as drawn.
    QColor colour(QWidget* control)
    {
        const QImage image = control->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    // Where a label carries a caption, the middle is text: look in a corner
    // that top-aligned, centred text leaves free.
    QColor background(QWidget* control)
    {
        const QImage image = control->grab().toImage();
        return image.pixelColor(1, image.height() - 2);
    }

    // The background of each throw indicator, or no colour while it is hidden.
    QList<QColor> indicators()
    {
        QList<QColor> colours;
        for (int k = 0; k < 3; ++k) {
            QLabel* indicator = label("lblheitto", k);
            colours.append(shown(indicator) ? background(indicator) : QColor());
        }
        return colours;
    }

    int writtenCount()
    {
        int count = 0;
        for (int i = 0; i < evaluation::categoryCount; ++i)
            count += !label("lblscores2", i)->text().isEmpty();
        return count;
    }

    QList<double> planned;
    int draws = 0;
    frmdorvu form;

private:
    double next()
    {
        ++draws;
        return planned.isEmpty() ? 0.0 : planned.takeFirst();
    }
};

const QStringList startScreen{"cmdstart", "lblotsikko", "lblruv",   "lblwritten", "pic1(0)",
                              "pic1(14)", "pic1(21)",   "pic1(28)", "pic1(35)",   "pic1(7)"};

// The sheet of a game, with every score button still open to be written.
QStringList sheet()
{
    QStringList names{"lblbonus", "lblbonus2", "lbltotal", "lbltotal2"};
    for (int i = 0; i < evaluation::categoryCount; ++i)
        names << indexed("lblscores", i) << indexed("cmdscore", i) << indexed("lblscores2", i);
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class tst_table : public QObject
{
    Q_OBJECT

private slots:
    void startscreen();
    void tick_data();
    void tick();
    void turn_data();
    void turn();
    void allLocked();
    void keysAtOnce_data();
    void keysAtOnce();
    void hiddenButton_data();
    void hiddenButton();
    void focusComesToRest_data();
    void focusComesToRest();
    void redCategory();
    void bonusLine_data();
    void bonusLine();
    void twoQuickClicks();
    void nextTurn();
    void gameOver();
    void quit_data();
    void quit();
    void closeEnds_data();
    void closeEnds();
    void captionsFit_data();
    void captionsFit();
};

void tst_table::startscreen()
{
    Table t;
    QVERIFY(t.open());
    QCOMPARE(t.form.windowTitle(), QString("VELT DORVU"));
    QCOMPARE(t.shownControls(), sorted(startScreen));
    QCOMPARE(t.faces(), Faces({1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < evaluation::categoryCount; ++i) {
        QVERIFY(!t.button("cmdscore", i)->isEnabled());
        QCOMPARE(t.colour(t.button("cmdscore", i)), cyan);
    }
    for (const char* name : {"lblbonus2", "lbltotal2"})
        QVERIFY(t.label(name)->text().isEmpty());
    QCOMPARE(t.writtenCount(), 0);

    // A new form rolls by itself, every 10 ms.
    int draws = 0;
    frmdorvu rolling([&draws] { return ++draws, 0.5; });
    auto* timer = rolling.findChild<QTimer*>("Timer1");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 10);
    QTRY_VERIFY(draws >= 12);

    // Only "Start playing" can be reached; the keys of hidden buttons do nothing.
    const QStringList before = t.snapshot();
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_T,
                        Qt::Key_Q, Qt::Key_N})
        t.press(key);
    QCOMPARE(QApplication::focusWidget(), t.label("pic1", 0));
    QTest::keyClick(t.form.windowHandle(), Qt::Key_Return);
    QTest::keyClick(t.form.windowHandle(), Qt::Key_Escape);
    QCOMPARE(t.snapshot(), before);

    t.press(Qt::Key_S);
    QCOMPARE(t.shownControls(), sorted(sheet() << "lblotsikko"
                                               << "lblruv"
                                               << "lblwritten"
                                               << "Cmdthrow"
                                               << "cmdquit"));
}

void tst_table::tick_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<Faces>("faces");

    QTest::newRow("one of each face")
        << QList<double>{0.0, 0.2, 0.4, 0.5, 0.75, 0.99} << Faces{1, 2, 3, 4, 5, 6};
    const double highest = std::nextafter(1.0, 0.0);
    QTest::newRow("highest value below 1") << QList<double>(6, highest) << Faces{6, 6, 6, 6, 6, 6};
    QTest::newRow("no tick yet") << QList<double>{} << Faces{1, 1, 1, 1, 1, 1};
}

// A tick draws six values, die 0 first, and changes nothing on the window.
void tst_table::tick()
{
    QFETCH(QList<double>, values);
    QFETCH(Faces, faces);

    Table t;
    QVERIFY(t.open());
    t.start();
    if (!values.isEmpty()) {
        t.planned = values;
        const QStringList before = t.snapshot();
        t.tick();
        QCOMPARE(t.draws, 6);
        QCOMPARE(t.snapshot(), before);
    }
    t.throwDice();
    QCOMPARE(t.faces(), faces);
}

void tst_table::turn_data()
{
    QTest::addColumn<bool>("keys");
    QTest::newRow("mouse") << false;
    QTest::newRow("access keys") << true;
}

// A turn of three throws with a lock kept, one toggled twice, the indicators
// and what opens after the third throw.
void tst_table::turn()
{
    QFETCH(bool, keys);

    Table t;
    QVERIFY(t.open());
    const auto doThrow = [&] {
        if (keys)
            t.press(Qt::Key_T);
        else
            t.throwDice();
    };
    const auto doLock = [&](int d) {
        if (keys)
            t.press(Qt::Key(Qt::Key_1 + d));
        else
            t.lock(d);
    };
    const auto locksShown = [&](bool shown) {
        for (int d = 0; d < 6; ++d) {
            if (t.shown(t.button("Cmd1", d)) != shown)
                return false;
        }
        return true;
    };
    const auto closed = [&] {
        for (int i = 0; i < evaluation::categoryCount; ++i) {
            QPushButton* score = t.button("cmdscore", i);
            if (!t.shown(score) || score->isEnabled() || t.colour(score) != cyan)
                return false;
        }
        return true;
    };

    if (keys)
        t.press(Qt::Key_S);
    else
        t.start();
    QCOMPARE(t.faces(), Faces(6, 0));

    t.roll({1, 2, 3, 4, 5, 6});
    doThrow();
    QCOMPARE(t.faces(), Faces({1, 2, 3, 4, 5, 6}));
    QCOMPARE(t.indicators(), QList<QColor>({green, grey, grey}));
    QVERIFY(locksShown(true));
    QVERIFY(closed());

    doLock(1);
    doLock(3);
    doLock(3);
    QVERIFY(t.shown(t.label("lbllocked", 1)));
    QVERIFY(!t.shown(t.label("lbllocked", 3)));

    t.roll({6, 6, 6, 6, 6, 6});
    doThrow();
    QCOMPARE(t.faces(), Faces({6, 2, 6, 6, 6, 6}));
    QCOMPARE(t.indicators(), QList<QColor>({grey, green, grey}));
    QVERIFY(t.shown(t.label("lbllocked", 1)));
    QVERIFY(locksShown(true));
    QVERIFY(closed());

    t.roll({5, 5, 5, 5, 5, 5});
    doThrow();
    const Faces last{5, 2, 5, 5, 5, 5};
    QCOMPARE(t.faces(), last);
    QCOMPARE(t.indicators(), QList<QColor>({grey, grey, green}));
    QVERIFY(!t.shown(t.button("Cmdthrow")));
    QVERIFY(locksShown(false));
    for (int d = 0; d < 6; ++d)
        QVERIFY(!t.shown(t.label("lbllocked", d)));

    // The choice is open: every button enabled, green where its category scores.
    for (int i = 0; i < evaluation::categoryCount; ++i) {
        QPushButton* score = t.button("cmdscore", i);
        QVERIFY(score->isEnabled());
        QCOMPARE(t.colour(score), evaluation::score(i, valuesOf(last)) > 0 ? green : red);
    }

    // No more throws or locks until a category is chosen.
    const QStringList before = t.snapshot();
    t.roll({1, 1, 1, 1, 1, 1});
    for (Qt::Key key :
         {Qt::Key_T, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6})
        t.press(key);
    t.throwDice();
    QCOMPARE(t.snapshot(), before);
}

// Locking all six after the first throw scores that throw.
void tst_table::allLocked()
{
    Table t;
    QVERIFY(t.open());
    t.start();
    t.roll({2, 2, 3, 3, 3, 4});
    t.throwDice();
    for (int d = 0; d < 6; ++d)
        t.lock(d);
    for (const Faces& other : {Faces(6, 6), Faces(6, 1)}) {
        t.roll(other);
        t.throwDice();
        QCOMPARE(t.faces(), Faces({2, 2, 3, 3, 3, 4}));
    }
    QVERIFY(!t.shown(t.button("Cmdthrow")));
    for (int i = 0; i < evaluation::categoryCount; ++i) {
        QPushButton* score = t.button("cmdscore", i);
        QVERIFY(score->isEnabled());
        QCOMPARE(t.colour(score),
                 evaluation::score(i, valuesOf({2, 2, 3, 3, 3, 4})) > 0 ? green : red);
    }
}

void tst_table::keysAtOnce_data()
{
    QTest::addColumn<QStringList>("events"); // after the first throw, all ones
    QTest::addColumn<Faces>("faces");
    QTest::addColumn<QList<int>>("marks"); // the dice shown "LOCKED"
    QTest::addColumn<int>("throwsMade");   // 0: back on the start screen

    QTest::newRow("Alt+1 twice unlocks")
        << QStringList{"Alt+1", "Alt+1", "roll 6", "Alt+T"} << Faces(6, 6) << QList<int>{} << 2;
    QTest::newRow("Alt+T twice throws twice, and no fourth time")
        << QStringList{"roll 6", "Alt+T", "Alt+T", "roll 5", "click Throw"} << Faces(6, 6)
        << QList<int>{} << 3;
    QTest::newRow("Alt+1 locks before the click on Throw")
        << QStringList{"roll 6", "Alt+1", "click Throw"} << Faces{1, 6, 6, 6, 6, 6} << QList<int>{0}
        << 2;
    QTest::newRow("Alt+2, then Alt+3 three times")
        << QStringList{"Alt+2", "Alt+3", "Alt+3", "Alt+3", "roll 6", "click Throw"}
        << Faces{6, 1, 1, 6, 6, 6} << QList<int>{1, 2} << 2;
    QTest::newRow("Alt+T, then a click on Quit") << QStringList{"roll 6", "Alt+T", "click Quit"}
                                                 << Faces{1, 2, 3, 4, 5, 6} << QList<int>{} << 0;
}

// Every access key clicks its button at once: keys and clicks in quick
// succession act one by one in the order made, and nothing lands later.
void tst_table::keysAtOnce()
{
    QFETCH(QStringList, events);
    QFETCH(Faces, faces);
    QFETCH(QList<int>, marks);
    QFETCH(int, throwsMade);

    Table t;
    QVERIFY(t.open());
    t.start();
    t.roll(Faces(6, 1));
    t.throwDice();
    for (const QString& event : events) {
        if (event.startsWith("Alt+"))
            t.press(Qt::Key(QKeySequence(event.mid(4))[0].key()));
        else if (event.startsWith("roll "))
            t.roll(Faces(6, event.mid(5).toInt()));
        else if (event == "click Throw")
            t.throwDice();
        else if (event == "click Quit")
            t.click(t.button("cmdquit"));
        else
            QFAIL(qPrintable("no such event: " + event));
    }

    QCOMPARE(t.faces(), faces);
    QList<int> shownMarks;
    for (int d = 0; d < evaluation::diceCount; ++d) {
        if (t.shown(t.label("lbllocked", d)))
            shownMarks.append(d);
    }
    QCOMPARE(shownMarks, marks);
    QList<QColor> indicators(3, throwsMade > 0 ? grey : QColor());
    if (throwsMade > 0)
        indicators[throwsMade - 1] = green;
    QCOMPARE(t.indicators(), indicators);
    QCOMPARE(t.shown(t.button("Cmdthrow")), throwsMade == 1 || throwsMade == 2);
    QCOMPARE(t.shown(t.button("cmdstart")), throwsMade == 0);

    const QStringList settled = t.snapshot();
    QTest::qWait(150);
    QCOMPARE(t.snapshot(), settled);
}

void tst_table::hiddenButton_data()
{
    QTest::addColumn<int>("throwsMade");
    QTest::addColumn<QString>("name");

    QTest::newRow("throw after the third throw") << 3 << "Cmdthrow";
    QTest::newRow("lock after the third throw") << 3 << "Cmd1(0)";
    QTest::newRow("start during a game") << 1 << "cmdstart";
    QTest::newRow("new game during a game") << 1 << "cmdnew";
}

// A click handed to a hidden button itself, past the window, changes nothing.
void tst_table::hiddenButton()
{
    QFETCH(int, throwsMade);
    QFETCH(QString, name);

    Table t;
    QVERIFY(t.open());
    t.start();
    t.roll({2, 2, 4, 4, 6, 6});
    for (int k = 0; k < throwsMade; ++k)
        t.throwDice();
    t.roll({3, 3, 3, 3, 3, 3}); // a throw would show these
    QPushButton* button = t.button(name);
    QVERIFY(!t.shown(button));
    const QStringList before = t.snapshot();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(t.snapshot(), before);
}

void tst_table::focusComesToRest_data()
{
    QTest::addColumn<QStringList>("events"); // every throw takes 4, 4, 1, 1, 6, 6
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("written");

    const QStringList keyStart{"Alt+S"};
    const QStringList keyTurn = keyStart + QStringList{"Space", "Space", "Space"};
    const QStringList threeThrows{"Alt+T", "Alt+T", "Alt+T"};
    // Nineteen categories written by the mouse, then the last turn's throws.
    QStringList lastTurn{"click Start"};
    for (int i = 0; i < evaluation::categoryCount - 1; ++i)
        lastTurn += threeThrows + QStringList{QStringLiteral("click score %1").arg(i)};
    lastTurn += threeThrows;

    QTest::newRow("start by Alt+S") << keyStart << "Cmdthrow" << 0;
    QTest::newRow("start by a click") << QStringList{"click Start"} << "Cmdthrow" << 0;
    QTest::newRow("third throw by Alt+T") << keyStart + threeThrows << "pic1(3)" << 0;
    QTest::newRow("third throw by Space on Throw") << keyTurn << "pic1(3)" << 0;
    QTest::newRow("a score by a click")
        << QStringList{"click Start", "click Throw", "click Throw", "click Throw", "click score 18"}
        << "Cmdthrow" << 1;
    QTest::newRow("a score by Space on Ones, reached with Tab")
        << keyTurn + QStringList{"Tab", "Space"} << "Cmdthrow" << 1;
    QTest::newRow("the last score of a game")
        << lastTurn + QStringList{"click score 19"} << "pic1(3)" << 20;
    QTest::newRow("new game") << lastTurn + QStringList{"click score 19", "Alt+N"} << "pic1(0)"
                              << 20;
    QTest::newRow("quit by Space, reached with Shift+Tab")
        << keyStart + QStringList{"Shift+Tab", "Space"} << "pic1(0)" << 0;
}

// Where a click hides or disables the control with the focus, the focus comes
// to rest on the first control of the tab order that can take it, never on
// "Quit" by itself: one Space then neither abandons the game nor writes a score.
void tst_table::focusComesToRest()
{
    QFETCH(QStringList, events);
    QFETCH(QString, focus);
    QFETCH(int, written);

    Table t;
    QVERIFY(t.open());
    t.roll({4, 4, 1, 1, 6, 6});
    for (const QString& event : events) {
        if (event.startsWith("click score "))
            t.write(event.mid(12).toInt());
        else if (event.startsWith("click "))
            t.click(t.button(event == "click Start" ? "cmdstart" : "Cmdthrow"));
        else {
            const QKeyCombination key = QKeySequence(event)[0];
            t.type(key.key(), key.keyboardModifiers());
        }
    }
    const auto focused = [] {
        const QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QStringLiteral("nothing");
    };
    QCOMPARE(focused(), focus);
    QCOMPARE(t.writtenCount(), written);

    const bool onStartScreen = t.shown(t.button("cmdstart"));
    t.type(Qt::Key_Space);
    QCOMPARE(t.shown(t.button("cmdstart")), onStartScreen);
    QCOMPARE(t.writtenCount(), written);
}

// A red category may be chosen: it writes " 0" and counts as written.
void tst_table::redCategory()
{
    Table t;
    QVERIFY(t.open());
    t.start();
    t.turn({1, 1, 1, 1, 1, 1});
    QPushButton* threes = t.button("cmdscore", 2);
    QCOMPARE(t.colour(threes), red);
    t.write(2);
    QCOMPARE(t.label("lblscores2", 2)->text(), QString(" 0"));
    QVERIFY(!t.shown(threes));
    QCOMPARE(t.writtenCount(), 1);
    QCOMPARE(t.label("lblbonus2")->text(), QString("-12"));
    QCOMPARE(t.label("lbltotal2")->text(), QString(" 0"));
}

void tst_table::bonusLine_data()
{
    QTest::addColumn<QList<Turn>>("turns");
    QTest::addColumn<QStringList>("lines"); // the bonus line after each turn
    QTest::addColumn<int>("bonusFrom");     // the turn that earns the bonus, or -1

    const Faces straight{1, 2, 3, 4, 5, 6};
    // Each upper category at its par: four dice of its face.
    QList<Turn> atPar;
    for (int k = 0; k < 6; ++k)
        atPar.append({k, {k + 1, k + 1, k + 1, k + 1, k == 0 ? 2 : 1, k == 0 ? 2 : 1}});
    QList<Turn> oneShort = atPar;
    oneShort[0].faces = {1, 1, 1, 2, 2, 2}; // Ones with 3: the six add up to 83

    QTest::newRow("a lower score first") << QList<Turn>{{18, straight}} << QStringList{" 0"} << -1;
    QTest::newRow("Threes with 15")
        << QList<Turn>{{2, {3, 3, 3, 3, 3, 1}}} << QStringList{"+ 3"} << -1;
    QTest::newRow("Ones with 2") << QList<Turn>{{0, {1, 1, 2, 2, 2, 2}}} << QStringList{"-2"} << -1;
    QTest::newRow("Sixes with 30 alone")
        << QList<Turn>{{5, {6, 6, 6, 6, 6, 1}}} << QStringList{"+ 6"} << -1;
    QTest::newRow("exactly 84") << (atPar + QList<Turn>{{18, straight}})
                                << QStringList{" 0", " 0", " 0", " 0", " 0", " 100", " 100"} << 5;
    QTest::newRow("83") << (oneShort + QList<Turn>{{18, straight}})
                        << QStringList{"-1", "-1", "-1", "-1", "-1", " 0", " 0"} << -1;
}

// The standing, the bonus and the total after every score of a game.
void tst_table::bonusLine()
{
    QFETCH(QList<Turn>, turns);
    QFETCH(QStringList, lines);
    QFETCH(int, bonusFrom);

    Table t;
    QVERIFY(t.open());
    t.start();
    int sum = 0;
    for (int k = 0; k < turns.size(); ++k) {
        t.turn(turns[k].faces);
        t.write(turns[k].category);
        sum += evaluation::score(turns[k].category, valuesOf(turns[k].faces));
        const int total = sum + (bonusFrom >= 0 && k >= bonusFrom ? 100 : 0);
        QCOMPARE(t.label("lblbonus2")->text(), lines[k]);
        QCOMPARE(t.label("lbltotal2")->text(), QStringLiteral(" %1").arg(total));
    }
}

// The first click closes the choice, so a second one writes nothing.
void tst_table::twoQuickClicks()
{
    Table t;
    QVERIFY(t.open());
    t.start();
    t.turn({4, 4, 4, 5, 5, 6});
    t.write(3);
    t.write(18);
    QCOMPARE(t.writtenCount(), 1);
    QVERIFY(!t.label("lblscores2", 3)->text().isEmpty());
    QVERIFY(t.shown(t.button("cmdscore", 18)));
    QVERIFY(!t.button("cmdscore", 18)->isEnabled());
}

// After a score the next turn starts clean: no die shown or locked.
void tst_table::nextTurn()
{
    Table t;
    QVERIFY(t.open());
    t.start();
    t.roll({2, 2, 2, 2, 2, 2});
    t.throwDice();
    t.lock(0);
    t.lock(5);
    t.throwDice();
    t.throwDice();
    t.write(1);

    QStringList between = sheet() << "lblotsikko"
                                  << "lblruv"
                                  << "lblwritten"
                                  << "Cmdthrow"
                                  << "cmdquit";
    between.removeOne("cmdscore(1)");
    QCOMPARE(t.shownControls(), sorted(between));
    for (int i = 0; i < evaluation::categoryCount; ++i) {
        QVERIFY(!t.button("cmdscore", i)->isEnabled());
        QCOMPARE(t.colour(t.button("cmdscore", i)), cyan);
    }
    t.roll({5, 5, 5, 5, 5, 5});
    t.throwDice();
    QCOMPARE(t.faces(), Faces(6, 5));
    QCOMPARE(t.background(t.label("lblheitto", 0)), green);
}

// Twenty turns end the game; "New game" leads back, and the next game begins
// like the first.
void tst_table::gameOver()
{
    Table t;
    QVERIFY(t.open());
    const QStringList atOpen = t.snapshot();
    t.start();
    const QStringList firstStart = t.snapshot();

    const Faces last{6, 6, 6, 6, 6, 6};
    for (int i = 0; i < evaluation::categoryCount; ++i) {
        QCOMPARE(t.shown(t.button("cmdnew")), false);
        t.turn(i == 19 ? last : Faces{1, 2, 3, 4, 5, 6});
        t.write(i);
    }
    QCOMPARE(t.writtenCount(), 20);
    QStringList over = sheet() << "lblotsikko"
                               << "lblruv"
                               << "lblwritten"
                               << "cmdnew";
    for (int i = 0; i < evaluation::categoryCount; ++i)
        over.removeOne(indexed("cmdscore", i));
    for (int d = 0; d < 6; ++d)
        over.append(indexed("pic1", 6 * d + 5));
    QCOMPARE(t.shownControls(), sorted(over));
    QCOMPARE(t.faces(), last);

    t.press(Qt::Key_N);
    QCOMPARE(t.snapshot(), atOpen);
    t.press(Qt::Key_S);
    QCOMPARE(t.snapshot(), firstStart);
    t.turn({1, 1, 1, 1, 1, 1});
    t.write(0);
    QCOMPARE(t.label("lblbonus2")->text(), QString("+ 2"));
    QCOMPARE(t.label("lbltotal2")->text(), QString(" 6"));
}

void tst_table::quit_data()
{
    QTest::addColumn<int>("throwsMade");
    QTest::addColumn<bool>("afterScore");

    QTest::newRow("before the first throw") << 0 << false;
    QTest::newRow("after the first throw, dice locked") << 1 << false;
    QTest::newRow("after the second throw, dice locked") << 2 << false;
    QTest::newRow("choice open") << 3 << false;
    QTest::newRow("between turns") << 0 << true;
}

// "Quit" at any moment of a game restores the start screen; the next game
// begins exactly like the first.
void tst_table::quit()
{
    QFETCH(int, throwsMade);
    QFETCH(bool, afterScore);

    Table t;
    QVERIFY(t.open());
    const QStringList atOpen = t.snapshot();
    t.start();
    const QStringList firstStart = t.snapshot();
    if (afterScore) {
        t.turn({3, 3, 3, 4, 4, 4});
        t.write(16);
    }
    t.roll({4, 4, 4, 4, 4, 4});
    for (int k = 0; k < throwsMade; ++k) {
        t.throwDice();
        if (k == 0) {
            t.lock(0);
            t.lock(2);
        }
    }

    t.press(Qt::Key_Q);
    QCOMPARE(t.snapshot(), atOpen);
    t.start();
    QCOMPARE(t.snapshot(), firstStart);

    // No lock carries over: the first throw takes all six rolled values.
    t.roll({2, 3, 2, 3, 2, 3});
    t.throwDice();
    QCOMPARE(t.faces(), Faces({2, 3, 2, 3, 2, 3}));
    QCOMPARE(t.background(t.label("lblheitto", 0)), green);
    QVERIFY(!t.button("cmdscore", 0)->isEnabled());
}

void tst_table::closeEnds_data()
{
    QTest::addColumn<int>("throwsMade");
    QTest::newRow("dice locked") << 1;
    QTest::newRow("choice open") << 3;
}

// Closing the window ends the event loop at once, with exit code 0.
void tst_table::closeEnds()
{
    QFETCH(int, throwsMade);

    Table t;
    QVERIFY(t.open());
    t.start();
    for (int k = 0; k < throwsMade; ++k) {
        t.throwDice();
        if (k == 0)
            t.lock(4);
    }

    QTimer::singleShot(0, &t.form, [&] { t.form.close(); });
    QTimer watchdog; // only for a loop that would not end
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!t.form.isVisible());
}

void tst_table::captionsFit_data()
{
    QTest::addColumn<qreal>("desktopPoints"); // 0 for the toolkit's standard font
    QTest::addColumn<QList<Turn>>("turns");
    QTest::addColumn<bool>("choiceOpen");

    // Six of a face in each upper category but Ones, then six ones for Dorvu:
    // " 100", the widest standing "+ 40" and a total of three digits.
    QList<Turn> widest;
    for (int k = 1; k < 6; ++k)
        widest.append({k, Faces(6, k + 1)});
    widest.append({19, Faces(6, 1)});
    QList<Turn> game;
    for (int i = 0; i < evaluation::categoryCount; ++i)
        game.append({i, i < 6 ? Faces(6, i + 1) : Faces{1, 2, 3, 4, 5, 6}});

    for (const qreal points : {0.0, 11.0, 14.0}) {
        const QString font = points > 0 ? QStringLiteral("desktop at %1 pt").arg(points)
                                        : QStringLiteral("standard font");
        QTest::newRow(qPrintable(font + ", choice open")) << points << QList<Turn>{} << true;
        QTest::newRow(qPrintable(font + ", widest numbers")) << points << widest << false;
        QTest::newRow(qPrintable(font + ", game over")) << points << game << false;
    }
}

// Every caption of the window fits its control whole, whatever size the
// desktop's standard font has: one line of its font, less the frame, margin
// and indent that its label draws inside.
void tst_table::captionsFit()
{
    QFETCH(qreal, desktopPoints);
    QFETCH(QList<Turn>, turns);
    QFETCH(bool, choiceOpen);

    struct Restore {
        QFont font = QApplication::font();
        ~Restore() { QApplication::setFont(font); }
    } restore;
    if (desktopPoints > 0) {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(desktopPoints);
        QApplication::setFont(desktop);
    }

    Table t;
    QVERIFY(t.open());
    t.start();
    t.play(turns);
    if (choiceOpen)
        t.turn({1, 2, 3, 4, 5, 6});

    QStringList cut;
    for (QWidget* control : t.form.findChildren<QWidget*>()) {
        QString text;
        QRect room;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            const int margin = label->margin();
            room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            int indent = label->indent();
            if (indent < 0 && label->frameWidth() > 0)
                indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
            if (indent > 0) {
                const Qt::Alignment align = label->alignment();
                room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                            align & Qt::AlignRight ? -indent : 0,
                            align & Qt::AlignBottom ? -indent : 0);
            }
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text().remove('&');
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(control->font());
        const QSize needs(metrics.horizontalAdvance(text), metrics.height());
        if (needs.width() > room.width() || needs.height() > room.height())
            cut.append(QStringLiteral("%1 '%2' needs %3 x %4 in %5 x %6")
                           .arg(control->objectName(), text)
                           .arg(needs.width())
                           .arg(needs.height())
                           .arg(room.width())
                           .arg(room.height()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QTEST_MAIN(tst_table)
#include "tst_table.moc"
