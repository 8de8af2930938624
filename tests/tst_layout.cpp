/*
 * Checks the window against a table of places held in twips, and checks its keyboard handling and
 * painted look against expected values. design() is the shared reference: the geometry and resize
 * tests convert it to pixels, and shown() uses its names to list the visible controls. Tests of
 * looks compare pixels of grabs normalised by grabbed(), while the focus tests drive the form
 * through play() or key clicks and then ask Qt which widget has the focus. Each test function
 * builds its own form, so no state passes between them. Controls are found by object name, so
 * those names are part of what is tested.
 */
#include "frmdorvu.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

// The window as designed: every control's place and size, the look that
// matters, the keyboard, and what a grab of the start screen shows.
class tst_layout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot whose name ends in _data is not a
    // test itself: it fills the table for its namesake, which then runs once per row and reads the
    // row through QFETCH.
    void window();
    void geometry_data();
    void geometry();
    void resizeMovesNothing();
    void tabOrder();
    void focusAndTab_data();
    void focusAndTab();
    void focusMark_data();
    void focusMark();
    void enterAndEscDoNothing_data();
    void enterAndEscDoNothing();
    void look_data();
    void look();
    void buttonFaces_data();
    void buttonFaces();
    void startscreenGrab();
    void everyPictureAtItsDiePlace();
};

namespace
{

const QString assets = QStringLiteral(DORVU_ASSETS);

// A twip is 1/1440 inch, so at 96 pixels per inch one pixel is 1440 / 96 = 15 twips.
constexpr int twipsPerPixel = 15;

// The name must equal the widget's objectName, since control() looks it up by that.
struct Place {
    QString name;
    QRect twips; // left, top, width, height
};

// Builds the object name of a control in an array, so indexed("pic1", 7) gives "pic1(7)".
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(name).arg(i);
}

// The design, in twips.
QList<Place> design()
{
    // Every number in this table and in the loops below is a multiple of 15. Keep it so, or
    // inPixels() will drop a fraction without notice.
    QList<Place> places{
        {"lblotsikko", {3480, 120, 5295, 975}},  {"cmdstart", {4200, 3960, 3855, 855}},
        {"Cmdthrow", {120, 4200, 12015, 375}},   {"lblbonus", {2160, 6480, 1335, 255}},
        {"lblbonus2", {3720, 6480, 735, 255}},   {"lbltotal", {4920, 7320, 1335, 255}},
        {"lbltotal2", {6480, 7320, 735, 255}},   {"cmdnew", {5160, 6600, 1815, 495}},
        {"cmdquit", {5160, 7800, 1815, 375}},    {"lblruv", {120, 7920, 1935, 375}},
        {"lblwritten", {9000, 7920, 3135, 375}},
    };
    // The six pictures of one die share one place, and i / 6 picks the die. For example, pic1(7)
    // belongs to die 1, with its left edge at 2160 twips, or 144 pixels.
    for (int i = 0; i < 36; ++i)
        places.append({indexed("pic1", i), {120 + 2040 * (i / 6), 1320, 1935, 1935}});
    for (int d = 0; d < 6; ++d) {
        places.append({indexed("lbllocked", d), {120 + 2040 * d, 3360, 1815, 255}});
        places.append({indexed("Cmd1", d), {120 + 2040 * d, 3720, 1815, 375}});
    }
    for (int t = 0; t < 3; ++t)
        places.append({indexed("lblheitto", t), {240, 4920 + 600 * t, 1455, 375}});
    // Score rows fill three columns of 6, 6 and 8. For i = 13, c is 2 and r is 1, so the name
    // label is at left 7680, top 5160. Rows are 240 apart but 255 high, and neighbours in a row
    // overlap by 15 as well, so adjoining cells share one pixel of edge.
    for (int i = 0; i < 20; ++i) {
        const int c = i < 6 ? 0 : i < 12 ? 1 : 2;
        const int r = i - (c == 0 ? 0 : c == 1 ? 6 : 12);
        const int top = 4920 + 240 * r;
        places.append({indexed("lblscores", i), {2160 + 2760 * c, top, 1335, 255}});
        places.append({indexed("cmdscore", i), {3480 + 2760 * c, top, 255, 255}});
        places.append({indexed("lblscores2", i), {3720 + 2760 * c, top, 735, 255}});
    }
    return places;
}

// Converts left, top, width and height separately by integer division; the start button's {4200,
// 3960, 3855, 855} becomes {280, 264, 257, 57}.
QRect inPixels(const QRect& twips)
{
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// Searches the whole widget tree below the form and gives null when no widget has the name.
QWidget* control(const frmdorvu& form, const QString& name)
{
    return form.findChild<QWidget*>(name);
}

// Maps through all the parents up to the form, so the result is in window coordinates even for a
// control nested inside another widget.
QRect placeOf(const frmdorvu& form, const QWidget* w)
{
    return {w->mapTo(&form, QPoint(0, 0)), w->size()};
}

// The controls shown on the start screen.
QStringList startscreen()
{
    QStringList names{"lblotsikko", "lblruv", "lblwritten", "cmdstart"};
    // Die d opens on face d + 1, and with six pictures to a die that is index 6 * d + d = 7 * d:
    // pic1(0), pic1(7), up to pic1(35).
    for (int d = 0; d < 6; ++d)
        names.append(indexed("pic1", 7 * d));
    // Sorted as text, like the result of shown(), so that the two lists can be compared directly.
    names.sort();
    return names;
}

// Uses isVisibleTo() rather than isVisible(), so the answer depends on what is hidden inside the
// form and not on whether the form itself is on screen. Names missing from design() are never
// reported.
QStringList shown(const frmdorvu& form)
{
    QStringList names;
    for (const Place& place : design())
        if (const QWidget* w = control(form, place.name); w && w->isVisibleTo(&form))
            names.append(place.name);
    names.sort();
    return names;
}

// RGB32 makes every pixel opaque, so values compare equal to those of qRgb() and of the face
// images, which are converted the same way. A grab renders the widget itself and also works on a
// form that was not shown.
QImage grabbed(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Takes the face value from 1 to 6, not the zero-based index used in pic1.
QImage face(int n)
{
    return QImage(assets + QStringLiteral("/face%1.bmp").arg(n))
        .convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the die place at `topLeft` differs from the face and
// its black margin, or an empty string.
QString dieDifference(const QImage& window, QPoint topLeft, const QImage& faceImage)
{
    // The side of a die place in pixels: 1935 / 15 = 129.
    const int box = 129;
    for (int y = 0; y < box; ++y) {
        for (int x = 0; x < box; ++x) {
            // The face sits at the top left of its place, so pixels right of it or below it must
            // be black.
            const bool onFace = x < faceImage.width() && y < faceImage.height();
            const QRgb want = onFace ? faceImage.pixel(x, y) : qRgb(0, 0, 0);
            const QRgb got = window.pixel(topLeft + QPoint(x, y));
            if (got != want)
                return QStringLiteral("at (%1, %2) of the die place: %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(got).name(), QColor(want).name());
        }
    }
    return {};
}

// The contrast ratio of two colours, from their relative luminance (sRGB).
double contrast(QRgb a, QRgb b)
{
    // Each channel is scaled to 0..1 and made linear before weighting, because sRGB values are not
    // proportional to light.
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) +
               0.0722 * linear(qBlue(rgb));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the larger luminance on top makes the order of the arguments irrelevant. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Keys pressed as the window system delivers them, or "click NAME": the mouse
// at the middle of that control, routed by the window.
void play(frmdorvu& form, const QStringList& steps)
{
    // Events go to the window handle and not straight to a widget, so Qt does its normal routing
    // of shortcuts, focus and mouse position. The form must have been shown first, as there is no
    // handle before that.
    for (const QString& step : steps) {
        if (step.startsWith("click ")) {
            // Skips the six characters of "click " to leave the control's name. Whatever widget
            // lies on top at that point receives the click, so the target must be visible and
            // uncovered.
            const QWidget* target = control(form, step.mid(6));
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              target->mapTo(&form, target->rect().center()));
        } else {
            // Reads a step such as "Alt+S" or "Shift+Tab" as a key sequence and takes its first
            // and only combination, key and modifiers together.
            const QKeyCombination key = QKeySequence(step)[0];
            QTest::keyClick(form.windowHandle(), key.key(), key.keyboardModifiers());
        }
    }
}

} // namespace

void tst_layout::window()
{
    frmdorvu form;
    QCOMPARE(form.windowTitle(), QStringLiteral("VELT DORVU"));
    // 12330 / 15 = 822 and 8385 / 15 = 559, the same size that is checked again once the window is
    // on screen.
    QCOMPARE(form.size(), QSize(12330 / twipsPerPixel, 8385 / twipsPerPixel));

    const QIcon icon = form.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));

    // The timer must already be running when the constructor returns, before the window is shown.
    const auto* timer = form.findChild<QTimer*>("Timer1");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10);
    QVERIFY(timer->isActive());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(822, 559));
}

void tst_layout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // One row per control, named after it, so a failure names the misplaced control.
    for (const Place& place : design())
        QTest::newRow(qPrintable(place.name)) << place.name << inPixels(place.twips);
}

void tst_layout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    frmdorvu form;
    // Collecting all matches lets the size check catch a duplicated name as well as a missing one;
    // findChild() would quietly return the first.
    const QList<QWidget*> found = form.findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(placeOf(form, found.first()), pixels);
}

void tst_layout::resizeMovesNothing()
{
    frmdorvu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Larger than the design, smaller than it, then back to the designed size. The small step also
    // fails if the form has a minimum size above 300 x 200.
    for (const QSize size : {QSize(1200, 900), QSize(300, 200), QSize(822, 559)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        // Retries for a while, since the window system may apply or adjust the new size later than
        // the call.
        QTRY_COMPARE(form.size(), size); // the frame is sizable
        for (const Place& place : design()) {
            const QWidget* w = control(form, place.name);
            QVERIFY2(w, qPrintable(place.name));
            QVERIFY2(placeOf(form, w) == inPixels(place.twips),
                     qPrintable(QStringLiteral("%1 moved at %2 x %3")
                                    .arg(place.name)
                                    .arg(size.width())
                                    .arg(size.height())));
        }
    }
}

void tst_layout::tabOrder()
{
    QStringList expected;
    // Appends the names from `from` to `to`, both ends included.
    auto run = [&expected](const char* name, int from, int to) {
        for (int i = from; i <= to; ++i)
            expected.append(indexed(name, i));
    };
    run("pic1", 0, 5);
    run("cmdscore", 0, 14);
    expected << "cmdnew"
             << "cmdstart";
    run("pic1", 6, 35);
    expected << "cmdquit"
             << "Cmdthrow";
    run("cmdscore", 15, 19);
    run("Cmd1", 0, 5);

    // Everything that Tab can reach, once round the chain; labels take none.
    frmdorvu form;
    QWidget* first = control(form, "pic1(0)");
    QVERIFY(first);
    QStringList chain;
    QWidget* w = first;
    // Walks the raw focus chain, which also holds the form and the labels, and keeps what accepts
    // Tab. Hidden and disabled controls count too, so this checks the full order of 66 controls
    // and not just what a user could reach at one moment.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.append(w->objectName());
        // The length limit ends the walk after one name too many, which is enough to fail the
        // comparison even if the chain does not come back to its first widget.
        w = w->nextInFocusChain();
    } while (w != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

void tst_layout::focusAndTab_data()
{
    // The keys column is replayed by play(); visits then lists the expected focus after each
    // further Tab.
    QTest::addColumn<QStringList>("keys"); // pressed first, every die rolling 4
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("visits");

    // Tab visits what the start screen shows, in the design's order.
    QTest::newRow("window opens") << QStringList{} << "pic1(0)"
                                  << QStringList{"cmdstart", "pic1(7)",  "pic1(14)", "pic1(21)",
                                                 "pic1(28)", "pic1(35)", "pic1(0)"};
    // Alt+S starts the game and the three Spaces throw. With every die at 4, pic1(3) is the shown
    // face of die 0. Its hidden neighbours pic1(4) and pic1(5) are passed over, so the next Tab
    // must land on cmdscore(0).
    QTest::newRow("third throw of the first turn")
        << QStringList{"Alt+S", "Space", "Space", "Space"} << "pic1(3)"
        << QStringList{"cmdscore(0)"};
}

void tst_layout::focusAndTab()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, focus);
    QFETCH(QStringList, visits);

    frmdorvu form([] { return 0.5; });
    form.show();
    // QApplication::focusWidget() is null until the window is active, so being exposed is not
    // enough here.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The slot is private, so it is called by name through the meta-object. The direct connection
    // runs it before the call returns, without waiting for the timer.
    QMetaObject::invokeMethod(&form, "Timer1_Timer", Qt::DirectConnection); // every die rolls 4
    play(form, keys);
    QCOMPARE(QApplication::focusWidget(), control(form, focus));

    for (const QString& next : visits) {
        // The focused widget is asked for afresh each time, because the previous Tab has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(form, next));
    }
}

void tst_layout::focusMark_data()
{
    QTest::addColumn<QStringList>("steps"); // every die rolls 4
    QTest::addColumn<QString>("focus");
    // This control must be able to take the focus in the state the steps lead to, and must lie
    // outside the area compared, or its own mark would be counted.
    QTest::addColumn<QString>("far"); // where the focus goes for the second grab
    QTest::addColumn<bool>("marked");

    // With six 4s, "Ones" is red and "Fours" green after the third throw.
    const QStringList third{"Alt+S", "Alt+T", "Alt+T", "Alt+T"};
    // A whole game by the mouse: the start, then each turn's throws and score.
    QStringList gameOver{"click cmdstart"};
    // Each round adds three throws and one score, using score button i in round i, so the list
    // ends with 1 + 20 * 4 = 81 steps.
    for (int i = 0; i < 20; ++i)
        gameOver << "click Cmdthrow"
                 << "click Cmdthrow"
                 << "click Cmdthrow" << indexed("click cmdscore", i);
    // The first five steps are the start, three throws and the click on cmdscore(0).
    const QStringList firstScore = gameOver.mid(0, 5);

    // While the keyboard is in use, the focus shows on every kind of control.
    QTest::newRow("red score button") << third + QStringList{"Tab"} << "cmdscore(0)"
                                      << "cmdquit" << true;
    // From pic1(3) the four Tabs go through cmdscore(0), (1) and (2) to cmdscore(3).
    QTest::newRow("green score button")
        << third + QStringList{"Tab", "Tab", "Tab", "Tab"} << "cmdscore(3)"
        << "cmdquit" << true;
    QTest::newRow("Throw, where Alt+S leaves it") << QStringList{"Alt+S"} << "Cmdthrow"
                                                  << "cmdquit" << true;
    QTest::newRow("Quit") << QStringList{"Alt+S", "Shift+Tab"} << "cmdquit"
                          << "Cmdthrow" << true;
    QTest::newRow("Quit, reached by an arrow") << QStringList{"Alt+S", "Left"} << "cmdquit"
                                               << "Cmdthrow" << true;
    // In the tab order cmdscore(15) to (19) lie between Cmdthrow and Cmd1(0); after the first
    // throw, Tab is expected to pass over them.
    QTest::newRow("lock button") << QStringList{"Alt+S", "Alt+T", "Tab"} << "Cmd1(0)"
                                 << "cmdquit" << true;
    QTest::newRow("Start playing") << QStringList{"Tab"} << "cmdstart"
                                   << "pic1(0)" << true;
    QTest::newRow("New game") << gameOver + QStringList{"Tab"} << "cmdnew"
                              << "pic1(3)" << true;
    QTest::newRow("die, where the third Alt+T leaves it") << third << "pic1(3)"
                                                          << "cmdquit" << true;
    // The arrow leaves the focus where it was, but as a key press it must still make the mark
    // appear.
    QTest::newRow("die, after an arrow at open") << QStringList{"Right"} << "pic1(0)"
                                                 << "cmdstart" << true;

    // Before any key, and from a mouse press on, the window is as designed.
    QTest::newRow("window opens") << QStringList{} << "pic1(0)"
                                  << "cmdstart" << false;
    QTest::newRow("Start by a click") << QStringList{"click cmdstart"} << "Cmdthrow"
                                      << "cmdquit" << false;
    QTest::newRow("a throw by a click")
        << QStringList{"click cmdstart", "click Cmdthrow"} << "Cmdthrow"
        << "cmdquit" << false;
    QTest::newRow("a score by a click") << firstScore << "Cmdthrow"
                                        << "cmdquit" << false;
    // The mouse press must take away the mark that the earlier keys brought up.
    QTest::newRow("keys, then a click")
        << QStringList{"Alt+S", "Tab", "click Cmdthrow"} << "Cmdthrow"
        << "cmdquit" << false;
}

// With the focus on a control, and again with it moved far away: where the
// keyboard is in use, at least a 2 px ring's worth of pixels round the
// control's edge differ by 3:1 or more; elsewhere not one pixel differs.
void tst_layout::focusMark()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    QFETCH(QString, far);
    QFETCH(bool, marked);

    frmdorvu form([] { return 0.5; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QMetaObject::invokeMethod(&form, "Timer1_Timer", Qt::DirectConnection);
    play(form, steps);
    QWidget* focused = control(form, focus);
    QCOMPARE(QApplication::focusWidget(), focused);
    // This grab must come before the focus moves; the pair then differs only by what the focus
    // changes.
    const QImage with = grabbed(form);
    control(form, far)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), control(form, far));
    const QImage without = grabbed(form);

    const QRect place = placeOf(form, focused);
    // Looks 5 pixels beyond the control, to include a mark drawn outside it, and clips to the form
    // so that pixel() stays within the image.
    const QRect around = place.adjusted(-5, -5, 5, 5) & form.rect();
    int differing = 0;
    int plain = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            differing += with.pixel(x, y) != without.pixel(x, y);
            plain += contrast(with.pixel(x, y), without.pixel(x, y)) >= 3;
        }
    }
    // Unmarked rows need exact equality, and the ring count below does not apply to them.
    if (!marked) {
        QCOMPARE(differing, 0);
        return;
    }
    // The area of a 2 px band inside the edge: w * h - (w - 4) * (h - 4) = 4 * (w + h) - 16. A 17
    // x 17 score button needs 120 pixels, the 121 x 25 Quit button 568. Only the number is
    // checked, not the shape of the mark.
    const int ring = 4 * (place.width() + place.height()) - 16;
    QVERIFY2(
        plain >= ring,
        qPrintable(QStringLiteral("%1 pixels stand out, a 2 px ring is %2").arg(plain).arg(ring)));
}

void tst_layout::enterAndEscDoNothing_data()
{
    QTest::addColumn<int>("key");
    // Return and the keypad's Enter are separate key codes in Qt, so each needs its own row.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void tst_layout::enterAndEscDoNothing()
{
    QFETCH(int, key);
    frmdorvu form;
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(shown(form), startscreen());

    // The key goes to whatever has the focus when the window opens, which the last check expects
    // to be pic1(0) still.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(shown(form), startscreen());
    QCOMPARE(QApplication::focusWidget(), control(form, "pic1(0)"));
}

void tst_layout::look_data()
{
    // Point size 0 and weight 0 leave the window's default font unchecked;
    // an invalid colour leaves the default text colour unchecked.
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("border");

    // The two flags at the end are centred and then border; swapping them still compiles.
    auto row = [](const QString& name, qreal points, int weight, bool italic, QColor text,
                  bool centred, bool border) {
        QTest::newRow(qPrintable(name))
            << name << points << weight << italic << text << centred << border;
    };
    const QColor yellow(255, 255, 0);
    const QColor green(0, 255, 0);
    row("lblotsikko", 36, 900, true, yellow, false, false);
    row("lblruv", 12, 900, true, green, false, false);
    row("lblwritten", 12, 900, true, green, false, false);
    for (int d = 0; d < 6; ++d)
        row(indexed("lbllocked", d), 9.75, 0, false, {}, true, false);
    for (int t = 0; t < 3; ++t)
        row(indexed("lblheitto", t), 13.5, 0, false, {}, true, false);
    for (int i = 0; i < 20; ++i) {
        row(indexed("lblscores", i), 0, 0, false, {}, false, true);
        row(indexed("lblscores2", i), 0, 0, false, {}, false, true);
    }
    for (const char* name : {"lblbonus", "lblbonus2", "lbltotal", "lbltotal2"})
        row(name, 0, 0, false, {}, false, true);
}

void tst_layout::look()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(QColor, text);
    QFETCH(bool, centred);
    QFETCH(bool, border);

    frmdorvu form;
    auto* label = form.findChild<QLabel*>(name);
    QVERIFY(label);
    // Style settings may reach the font only when a widget is polished, which normally happens on
    // showing. This form is never shown, so it is done by hand before font() is read.
    label->ensurePolished();
    const QFont font = label->font();
    // A point size of 0 skips the italic check as well.
    if (points > 0) {
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.italic(), italic);
    }
    if (weight > 0)
        QCOMPARE(int(font.weight()), weight);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
             centred ? Qt::AlignHCenter : Qt::AlignLeft);

    const QImage image = grabbed(*label);
    // Looks for one pixel of exactly the text colour. Smoothed glyph edges are blends, so the
    // match has to come from the solid part of a stroke.
    if (text.isValid()) {
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x)
                found = image.pixel(x, y) == text.rgb();
        QVERIFY2(found, qPrintable("no text in " + text.name()));
    }

    // A single-line frame: the outermost pixels differ from the face beside
    // them, right of where a short caption ends. A long left-aligned caption
    // reaches the edges itself.
    if (!border && !centred)
        return;
    const int w = image.width();
    const int h = image.height();
    // For an 89 x 17 score label the reference is at (85, 8) and the rim points are (0, 8), (88,
    // 8), (85, 0) and (85, 16). All four must differ from it with a border, and all four must
    // equal it without one.
    const QRgb face = image.pixel(w - 4, h / 2);
    const QList<QPoint> rim{{0, h / 2}, {w - 1, h / 2}, {w - 4, 0}, {w - 4, h - 1}};
    for (const QPoint& p : rim)
        QVERIFY2((image.pixel(p) != face) == border,
                 qPrintable(QStringLiteral("at (%1, %2)").arg(p.x()).arg(p.y())));
}

void tst_layout::buttonFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("cmdstart") << "cmdstart" << QColor(0, 255, 0);
    QTest::newRow("Cmdthrow") << "Cmdthrow" << QColor(255, 255, 0);
    QTest::newRow("cmdnew") << "cmdnew" << QColor(255, 0, 255);
    QTest::newRow("cmdquit") << "cmdquit" << QColor(128, 0, 0);
    for (int d = 0; d < 6; ++d)
        QTest::newRow(qPrintable(indexed("Cmd1", d))) << indexed("Cmd1", d) << QColor(255, 128, 0);
    for (int i = 0; i < 20; ++i) // still disabled, as at the start
        QTest::newRow(qPrintable(indexed("cmdscore", i)))
            << indexed("cmdscore", i) << QColor(0, 255, 255);
}

void tst_layout::buttonFaces()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    frmdorvu form;
    QWidget* button = control(form, name);
    QVERIFY(button);
    // Hiding comes before showing the tested button, so that the row for cmdstart itself still
    // ends with it visible.
    control(form, "cmdstart")->hide(); // it overlaps the lock and throw buttons
    button->show();
    const QImage image = grabbed(form);
    const QRect r = placeOf(form, button);
    // Samples 3 pixels in from each corner, past the edge and away from a centred caption.
    const int in = 3;
    const QList<QPoint> face{{r.left() + in, r.top() + in},
                             {r.right() - in, r.top() + in},
                             {r.left() + in, r.bottom() - in},
                             {r.right() - in, r.bottom() - in}};
    for (const QPoint& p : face)
        QVERIFY2(image.pixel(p) == colour.rgb(), qPrintable(QStringLiteral("%1 at (%2, %3)")
                                                                .arg(QColor(image.pixel(p)).name())
                                                                .arg(p.x() - r.left())
                                                                .arg(p.y() - r.top())));
}

void tst_layout::startscreenGrab()
{
    frmdorvu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage image = grabbed(form);
    QCOMPARE(image.size(), QSize(822, 559));

    // The same places as in design(), in pixels: 120 / 15 = 8, 2040 / 15 = 136 and 1320 / 15 = 88.
    for (int d = 0; d < 6; ++d) {
        const QString difference = dieDifference(image, {8 + 136 * d, 88}, face(d + 1));
        QVERIFY2(difference.isEmpty(), qPrintable(indexed("die", d) + ' ' + difference));
    }

    // The start button's face is green; the bare window is black.
    const QRect start = inPixels({4200, 3960, 3855, 855});
    for (const QPoint& p : {start.topLeft() + QPoint(4, 4), start.bottomRight() - QPoint(4, 4)})
        QCOMPARE(QColor(image.pixel(p)), QColor(0, 255, 0));
    // Three points just inside corners of the window and one in the gap between the dice, which
    // end at y = 216, and the start button, which begins at 264.
    for (const QPoint& p : {QPoint(2, 2), QPoint(819, 2), QPoint(400, 240), QPoint(819, 556)})
        QCOMPARE(QColor(image.pixel(p)), QColor(0, 0, 0));
}

void tst_layout::everyPictureAtItsDiePlace()
{
    frmdorvu form;
    QList<QWidget*> pictures;
    for (int i = 0; i < 36; ++i)
        pictures.append(control(form, indexed("pic1", i)));
    // Checked before the loops, which call through these pointers.
    QVERIFY(!pictures.contains(nullptr));

    for (int i = 0; i < 36; ++i) {
        // All pictures are hidden first because the six of a die cover one another; otherwise the
        // grab could show a different face from the one under test.
        for (QWidget* picture : pictures)
            picture->hide();
        pictures[i]->show();
        // For i = 20 this is die 3 with face 20 % 6 + 1 = 3, expected at x = 8 + 136 * 3 = 416.
        const int d = i / 6;
        const QString difference = dieDifference(grabbed(form), {8 + 136 * d, 88}, face(i % 6 + 1));
        QVERIFY2(difference.isEmpty(), qPrintable(indexed("pic1", i) + ' ' + difference));
    }
}

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_layout)
#include "tst_layout.moc"
