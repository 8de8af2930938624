#include "frmdorvu.h"

#include "colourbutton.h"

#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

using evaluation::categoryCount;
using evaluation::diceCount;
using evaluation::upperCount;

namespace
{

constexpr int faceCount = 6; // pictures per die, one for each face

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb orange = qRgb(255, 128, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);
constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb magenta = qRgb(255, 0, 255);
constexpr QRgb darkRed = qRgb(128, 0, 0);
// A die's focus ring: it stands out 4:1 from the white die and 5:1 from the
// black around it.
constexpr QRgb dieRing = qRgb(255, 0, 0);
constexpr int dieRingWidth = 3; // the dice stand 7 pixels apart

// The dice of the start screen show 1 to 6 from left to right.
constexpr evaluation::Dice startFaces{0, 1, 2, 3, 4, 5};

// Four times the face of each upper category; the six add up to 84.
constexpr std::array<std::int16_t, upperCount> par{4, 8, 12, 16, 20, 24};

// ---- Where the controls stand ----------------------------------------------

constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return twips / twipsPerPixel;
}

// How the index of an array's control gives the column and row of its place.
enum class Grid { Single, Across, Down, Dice, Sheet };

// The first category of each column of the score sheet; the third column is
// two rows longer than the others.
constexpr std::array<int, 3> sheetColumns{0, 6, 12};

// A place in twips. Column c and row r of an array stand c steps to the right
// and r steps down from the first place.
struct Place {
    int left;
    int top;
    int width;
    int height;
    int stepX = 0;
    int stepY = 0;
    Grid grid = Grid::Single;
};

QRect placeOf(const Place& place, int k)
{
    int column = 0;
    int row = 0;
    switch (place.grid) {
    case Grid::Single:
        break;
    case Grid::Across:
        column = k;
        break;
    case Grid::Down:
        row = k;
        break;
    case Grid::Dice:
        column = k / faceCount;
        break;
    case Grid::Sheet:
        column = int(sheetColumns.size()) - 1;
        while (k < sheetColumns[column])
            --column;
        row = k - sheetColumns[column];
        break;
    }
    return QRect(pixels(place.left + place.stepX * column), pixels(place.top + place.stepY * row),
                 pixels(place.width), pixels(place.height));
}

// ---- How the controls look -------------------------------------------------

// A label's text colour and font; no colour or family means the toolkit's
// standard one. A picture box is a label that shows a die face and takes the
// focus.
struct Look {
    std::optional<QRgb> text = std::nullopt;
    const char* family = nullptr;
    double points = 0;
    int weight = QFont::Normal;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = false;
    bool picture = false;
};

const Look standard{};
const Look pictureBox{.picture = true};
const Look bordered{.border = true};
const Look title{
    .text = yellow, .family = "Arial Black", .points = 36, .weight = QFont::Black, .italic = true};
const Look credit{
    .text = green, .family = "Arial Black", .points = 12, .weight = QFont::Black, .italic = true};
const Look mark{.family = "MS Sans Serif", .points = 9.75, .alignment = Qt::AlignHCenter};
const Look indicator{.family = "MS Sans Serif", .points = 13.5, .alignment = Qt::AlignHCenter};

// A label fills itself with its Window colour, a button its face with its
// Button colour: each control's background role. Setting every colour group
// keeps the colour while a score button is disabled.
void setBackground(QWidget* control, QRgb colour)
{
    QPalette palette = control->palette();
    palette.setColor(control->backgroundRole(), colour);
    control->setPalette(palette);
}

QRgb hint(evaluation::Rgb colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}

void setLook(QLabel* label, const Look& look)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     look.text ? QColor(*look.text) : QPalette().color(QPalette::WindowText));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    if (look.family) {
        QFont font;
        // The style hint picks an installed face where the named one is missing.
        font.setFamilies({look.family});
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(look.points);
        font.setWeight(QFont::Weight(look.weight));
        font.setItalic(look.italic);
        label->setFont(font);
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(look.alignment | Qt::AlignTop);
    if (look.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A framed label otherwise indents its text by half an "x" from the
        // left and the top, which leaves a line no room in 17 pixels.
        label->setIndent(1);
    }
}

// The number text of the sheet: a blank before zero and positive numbers, a
// minus sign before negative ones.
QString numberText(int n)
{
    return n < 0 ? QString::number(n) : ' ' + QString::number(n);
}

// ---- The control table -----------------------------------------------------

using Controls = std::variant<std::span<QLabel*>, std::span<ColourButton*>>;

struct Design {
    Controls controls;
    const char* name;
    Place place;
    QStringList captions; // one for each control, or one for all of them
    QRgb background;
    const Look& look;
    bool shown;
    bool enabled = true;
};

QString captionOf(const Design& row, int k)
{
    if (row.captions.isEmpty())
        return {};
    return row.captions.size() == 1 ? row.captions.front() : row.captions.at(k);
}

QString nameOf(const Design& row, int count, int k)
{
    return count == 1 ? QString(row.name) : QStringLiteral("%1(%2)").arg(row.name).arg(k);
}

QStringList categoryCaptions()
{
    QStringList captions;
    for (std::string_view caption : evaluation::captions)
        captions.append(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    return captions;
}

} // namespace

frmdorvu::frmdorvu(RandomSource random, QWidget* parent)
    : QWidget(parent), random(std::move(random))
{
    if (!this->random)
        this->random = [this] { return generator.generateDouble(); };

    build();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, &frmdorvu::Timer1_Timer);
    Timer1->start(10);
}

// The window as designed: the start screen, with the focus on the first die.
void frmdorvu::build()
{
    setWindowTitle("VELT DORVU");
    setWindowIcon(QIcon(":/dorvu.ico"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, black);
    palette.setColor(QPalette::WindowText, grey);
    setPalette(palette);
    setAutoFillBackground(true);
    // The controls are sized for an 8-point system font. Set on the window,
    // the size holds for every button and plain label whatever the desktop's
    // standard font is; the family stays the toolkit's.
    QFont font;
    font.setPointSize(8);
    setFont(font);
    resize(pixels(12330), pixels(8385));

    const auto one = [](auto*& control) { return std::span(&control, 1); };
    // Each row: the controls, their name, their place in twips (left, top,
    // width, height, then the steps and grid of an array), the captions, the
    // background, the look, and whether they are shown at start.
    // clang-format off
    const std::array<Design, 18> design{{
        {one(lblotsikko), "lblotsikko", {3480, 120, 5295, 975},
         {"VELT DORVU"}, black, title, true},
        {pic1, "pic1", {120, 1320, 1935, 1935, 2040, 0, Grid::Dice},
         {}, black, pictureBox, false},
        {lbllocked, "lbllocked", {120, 3360, 1815, 255, 2040, 0, Grid::Across},
         {"LOCKED"}, blue, mark, false},
        {Cmd1, "Cmd1", {120, 3720, 1815, 375, 2040, 0, Grid::Across},
         {"Lock&1", "Lock&2", "Lock&3", "Lock&4", "Lock&5", "Lock&6"}, orange, standard, false},
        {one(cmdstart), "cmdstart", {4200, 3960, 3855, 855},
         {"&Start playing"}, green, standard, true},
        {one(Cmdthrow), "Cmdthrow", {120, 4200, 12015, 375},
         {"&Throw!"}, yellow, standard, false},
        {lblheitto, "lblheitto", {240, 4920, 1455, 375, 0, 600, Grid::Down},
         {"1st throw", "2nd throw", "3rd throw"}, green, indicator, false},
        {lblscores, "lblscores", {2160, 4920, 1335, 255, 2760, 240, Grid::Sheet},
         categoryCaptions(), cyan, bordered, false},
        {cmdscore, "cmdscore", {3480, 4920, 255, 255, 2760, 240, Grid::Sheet},
         {}, cyan, standard, false, false},
        {lblscores2, "lblscores2", {3720, 4920, 735, 255, 2760, 240, Grid::Sheet},
         {}, cyan, bordered, false},
        {one(lblbonus), "lblbonus", {2160, 6480, 1335, 255},
         {"Bonus"}, cyan, bordered, false},
        {one(lblbonus2), "lblbonus2", {3720, 6480, 735, 255},
         {}, cyan, bordered, false},
        {one(lbltotal), "lbltotal", {4920, 7320, 1335, 255},
         {"Total"}, cyan, bordered, false},
        {one(lbltotal2), "lbltotal2", {6480, 7320, 735, 255},
         {}, cyan, bordered, false},
        {one(cmdnew), "cmdnew", {5160, 6600, 1815, 495},
         {"&New game"}, magenta, standard, false},
        {one(cmdquit), "cmdquit", {5160, 7800, 1815, 375},
         {"&Quit"}, darkRed, standard, false},
        {one(lblruv), "lblruv", {120, 7920, 1935, 375},
         {"Roll and lock"}, black, credit, true},
        {one(lblwritten), "lblwritten", {9000, 7920, 3135, 375},
         {"Written for the table"}, black, credit, true},
    }};
    // clang-format on

    // The toolkit reads BMP itself; naming the format and turning detection
    // off spares loading every image plugin at start-up to ask about it.
    std::array<QPixmap, faceCount> faces;
    for (int v = 0; v < faceCount; ++v) {
        QImageReader reader(QStringLiteral(":/face%1.bmp").arg(v + 1), "bmp");
        reader.setAutoDetectImageFormat(false);
        faces[v] = QPixmap::fromImage(reader.read());
    }

    // Every control of the table, built and placed by one loop.
    for (const Design& row : design) {
        std::visit(
            [&](auto controls) {
                using Control = std::remove_pointer_t<typename decltype(controls)::value_type>;
                for (int k = 0; k < int(controls.size()); ++k) {
                    Control* control = controls[k] = new Control(this);
                    control->setObjectName(nameOf(row, int(controls.size()), k));
                    control->setGeometry(placeOf(row.place, k));
                    control->setText(captionOf(row, k));
                    setBackground(control, row.background);
                    if constexpr (std::is_same_v<Control, QLabel>) {
                        setLook(control, row.look);
                        if (row.look.picture) {
                            control->setPixmap(faces[k % faceCount]);
                            control->setFocusPolicy(Qt::StrongFocus);
                        }
                    } else {
                        control->setAutoDefault(false);
                        control->setDefault(false);
                    }
                    control->setVisible(row.shown);
                    control->setEnabled(row.enabled);
                    control->installEventFilter(this);
                }
            },
            row.controls);
    }
    installEventFilter(this); // keys while no control has the focus, clicks on the table

    // Labels lie under the buttons they touch, as the score buttons overlap
    // their neighbours by a pixel.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->raise();

    std::vector<QWidget*> tabs;
    const auto run = [&tabs](const auto& controls, int first, int last) {
        for (int k = first; k <= last; ++k)
            tabs.push_back(controls[k]);
    };
    run(pic1, 0, 5);
    run(cmdscore, 0, 14);
    tabs.push_back(cmdnew);
    tabs.push_back(cmdstart);
    run(pic1, 6, 35);
    tabs.push_back(cmdquit);
    tabs.push_back(Cmdthrow);
    run(cmdscore, 15, 19);
    run(Cmd1, 0, 5);
    for (std::size_t k = 1; k < tabs.size(); ++k)
        setTabOrder(tabs[k - 1], tabs[k]);

    showFaces(startFaces);
    pic1[0]->setFocus();

    for (int d = 0; d < diceCount; ++d)
        onClick(Cmd1[d], [this, d] { Cmd1_Click(d); });
    onClick(cmdstart, [this] { cmdstart_Click(); });
    onClick(Cmdthrow, [this] { Cmdthrow_Click(); });
    for (int i = 0; i < categoryCount; ++i)
        onClick(cmdscore[i], [this, i] { cmdscore_Click(i); });
    onClick(cmdnew, [this] { cmdnew_Click(); });
    onClick(cmdquit, [this] { cmdquit_Click(); });
}

// A click acts only while its button is shown and enabled, however it reaches
// the button. The focus comes to rest once its handler has run.
template <typename Handler> void frmdorvu::onClick(QPushButton* button, Handler handler)
{
    connect(button, &QPushButton::clicked, this, [this, button, handler] {
        if (button->isVisibleTo(this) && button->isEnabled())
            handler();
        restFocus();
    });
}

// The score sheet's captions, scores, bonus and total lines.
void frmdorvu::showSheetLabels(bool shown)
{
    for (int c = 0; c < categoryCount; ++c) {
        lblscores[c]->setVisible(shown);
        lblscores2[c]->setVisible(shown);
    }
    for (QLabel* line : {lblbonus, lblbonus2, lbltotal, lbltotal2})
        line->setVisible(shown);
}

void frmdorvu::hidePictures()
{
    for (QLabel* picture : pic1)
        picture->hide();
}

void frmdorvu::showFaces(const evaluation::Dice& values)
{
    for (int d = 0; d < diceCount; ++d)
        pic1[faceCount * d + values[d]]->show();
}

// ---- Where the focus goes --------------------------------------------------

bool frmdorvu::takesFocus(const QWidget* control) const
{
    return (control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(this) &&
           control->isEnabled();
}

// When the control with the focus is hidden or disabled, the toolkit walks on
// along the tab order at once. Midway through a handler that walk passes the
// dice being swapped and stops on "Quit", where one stray Space would abandon
// the game. So the focus is let go here, and the click places it afterwards.
// Tab and Shift+Tab, whose control still takes the focus, walk as designed.
bool frmdorvu::focusNextPrevChild(bool next)
{
    if (QWidget* control = focusWidget(); control && !takesFocus(control)) {
        control->clearFocus();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// A focus let go rests on the first control of the tab order that can take
// it, as when the window opens, passing over "Quit": that one only the player
// chooses. Where none can, nothing has the focus until a Tab or a click.
void frmdorvu::restFocus()
{
    if (const QWidget* control = focusWidget(); control && takesFocus(control))
        return;
    QWidget* control = pic1[0];
    do {
        if (control != cmdquit && takesFocus(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
        control = control->nextInFocusChain();
    } while (control != pic1[0]);
}

// ---- Where the focus shows -------------------------------------------------

// The toolkit's keyboard-focus cue, on the window: any key that the window
// takes turns it on, the next mouse press off, so the focus shows while the
// keyboard is in use and a mouse player sees the window as designed. A
// modifier alone, as in switching windows, leaves it as it is.
bool frmdorvu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // comes before every key, an access key's too
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            break;
        default:
            showFocus(true);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        showFocus(false);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A die's ring lies on the table round its picture, so the table
        // draws it; a button draws its own.
        if (isPicture(watched))
            update(markArea(static_cast<QWidget*>(watched)));
        break;
    default:
        break;
    }
    return false;
}

void frmdorvu::showFocus(bool shown)
{
    if (testAttribute(Qt::WA_KeyboardFocusChange) == shown)
        return;
    setAttribute(Qt::WA_KeyboardFocusChange, shown);
    if (const QWidget* control = focusWidget())
        update(markArea(control));
}

bool frmdorvu::isPicture(const QObject* control) const
{
    return std::find(pic1.begin(), pic1.end(), control) != pic1.end();
}

// Where the focus mark of a control lies on the table: round a die's picture,
// within a button.
QRect frmdorvu::markArea(const QWidget* control) const
{
    const int ring = isPicture(control) ? dieRingWidth : 0;
    return control->geometry().adjusted(-ring, -ring, ring, ring);
}

// The table draws nothing but the focus ring of a die.
void frmdorvu::paintEvent(QPaintEvent*)
{
    const QWidget* control = focusWidget();
    if (!control || !isPicture(control) || !control->hasFocus() ||
        !testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    qDrawPlainRect(&painter, markArea(control), QColor(dieRing), dieRingWidth);
}

// ---- Rolling, throwing and locks -------------------------------------------

// Runs a hundred times a second, so it only draws: no control changes here.
void frmdorvu::Timer1_Timer()
{
    for (std::int16_t& value : rolling)
        value = std::int16_t(std::floor(6 * random()));
}

void frmdorvu::Cmdthrow_Click()
{
    for (int d = 0; d < diceCount; ++d) {
        if (!locked[d])
            dice[d] = rolling[d];
    }
    ++throws;

    // The indicator of the throw just made is green, the other two grey.
    if (throws >= 1 && throws <= 3) {
        for (int t = 0; t < int(lblheitto.size()); ++t) {
            setBackground(lblheitto[t], t == throws - 1 ? green : grey);
            lblheitto[t]->show();
        }
    }
    if (throws == 1 || throws == 2) {
        for (QPushButton* lock : Cmd1)
            lock->show();
    }
    if (throws == 3) {
        for (QPushButton* lock : Cmd1)
            lock->hide();
        Cmdthrow->hide();
        for (QLabel* mark : lbllocked)
            mark->hide();
    }

    hidePictures();
    showFaces(dice);

    if (throws == 3)
        tarkistus();
}

void frmdorvu::Cmd1_Click(int d)
{
    if (!locked[d]) {
        locked[d] = 1;
        lbllocked[d]->show();
    } else {
        locked[d] = 0;
        lbllocked[d]->hide();
    }
}

// The evaluation pass after the third throw: score, colour, then open all 20.
void frmdorvu::tarkistus()
{
    candidates.fill(0);
    for (int k = 0; k < categoryCount; ++k) {
        candidates[k] = evaluation::score(k, dice);
        setBackground(cmdscore[k], hint(evaluation::scorehint(candidates[k])));
    }
    for (QPushButton* button : cmdscore)
        button->setEnabled(true);
}

// ---- Writing a score -------------------------------------------------------

void frmdorvu::cmdscore_Click(int i)
{
    written[i] = candidates[i];
    lblscores2[i]->setText(numberText(written[i]));
    cmdscore[i]->hide();

    // A category is written exactly when its button is hidden.
    writtencount = 0;
    for (QPushButton* button : cmdscore) {
        button->setEnabled(false);
        setBackground(button, hint(evaluation::closedHint));
        if (button->isHidden())
            ++writtencount;
    }

    // The standing: score minus par over the upper categories written so far,
    // told by their non-empty score labels.
    bonus = 0;
    upperdiff.fill(0);
    uppercount = 0;
    for (int k = 0; k < upperCount; ++k) {
        if (!lblscores2[k]->text().isEmpty()) {
            upperdiff[k] = std::int16_t(written[k] - par[k]);
            ++uppercount;
        }
    }
    const int standing = std::accumulate(upperdiff.begin(), upperdiff.end(), 0);

    // Each test that holds overwrites what an earlier one wrote: a standing of
    // 0 with upper categories still open shows " 0", never "+ 0".
    if (standing > -1 && uppercount == upperCount) {
        bonus = 100;
        lblbonus2->setText(numberText(bonus));
    }
    if (standing < 0 && uppercount == upperCount) {
        bonus = 0;
        lblbonus2->setText(numberText(bonus));
    }
    if (standing > -1 && uppercount < upperCount)
        lblbonus2->setText('+' + numberText(standing));
    if (standing < 1 && uppercount < upperCount)
        lblbonus2->setText(numberText(standing));

    total = std::int16_t(std::accumulate(written.begin(), written.end(), 0) + bonus);
    lbltotal2->setText(numberText(total));

    if (writtencount == categoryCount) {
        cmdnew->show();
        cmdquit->hide();
        for (QLabel* throwLabel : lblheitto)
            throwLabel->hide();
        return;
    }

    hidePictures();
    locked.fill(0);
    throws = 0;
    for (QLabel* throwLabel : lblheitto)
        throwLabel->hide();
    Cmdthrow->show();
}

// ---- Starting, abandoning and restarting a game ----------------------------

void frmdorvu::cmdstart_Click()
{
    for (int c = 0; c < categoryCount; ++c) {
        written[c] = 0;
        lblscores2[c]->clear();
    }
    bonus = 0;
    total = 0;
    lblbonus2->clear();
    lbltotal2->clear();

    // The score buttons open cyan and disabled, as every way here left them.
    showSheetLabels(true);
    for (QPushButton* button : cmdscore)
        button->show();

    Cmdthrow->show();
    cmdquit->show();
    cmdstart->hide();

    hidePictures();

    throws = 0;
    locked.fill(0);
}

void frmdorvu::cmdquit_Click()
{
    cmdquit->hide();
    cmdstart->show();

    for (QLabel* mark : lbllocked)
        mark->hide();
    for (QLabel* throwLabel : lblheitto)
        throwLabel->hide();
    Cmdthrow->hide();
    for (QPushButton* lock : Cmd1)
        lock->hide();

    // Undoes the green and red of a choice left open after the third throw.
    for (int c = 0; c < categoryCount; ++c) {
        cmdscore[c]->hide();
        setBackground(cmdscore[c], hint(evaluation::closedHint));
        cmdscore[c]->setEnabled(false);
    }
    showSheetLabels(false);

    hidePictures();
    showFaces(startFaces);
}

void frmdorvu::cmdnew_Click()
{
    showSheetLabels(false);

    cmdnew->hide();
    cmdstart->show();

    hidePictures();
    showFaces(startFaces);
}
