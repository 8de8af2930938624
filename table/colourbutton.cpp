#include "colourbutton.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

constexpr int bevelWidth = 2;
constexpr int ringWidth = 3; // just inside the bevel: it fits the 17-pixel score buttons

double luminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever stands out more from all the colours it touches.
QColor ringColour(std::initializer_list<QColor> around)
{
    const auto worst = [around](const QColor& ring) {
        double least = 21; // the ratio of black to white, the highest there is
        for (const QColor& colour : around)
            least = std::min(least, contrast(ring, colour));
        return least;
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return worst(black) >= worst(white) ? black : white;
}

} // namespace

// The stock button animates an access key's click and lands it about 100 ms
// later: a second press meanwhile is lost, and a mouse click made meanwhile
// comes first. Each press clicks here and now instead, in the order made.
bool ColourButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The bevel is shaded from the face itself, so it reads on every colour
    // and no style's own panel is drawn.
    const QColor face = palette().color(QPalette::Button);
    QPalette bevel = palette();
    bevel.setColor(QPalette::Light, face.lighter(150));
    bevel.setColor(QPalette::Dark, face.darker(200));
    painter.fillRect(rect(), face);
    qDrawShadePanel(&painter, rect(), bevel, isDown(), bevelWidth);

    // The style draws the caption and its access-key underline as it would
    // on any of its buttons.
    painter.drawControl(QStyle::CE_PushButtonLabel, option);

    // The style's own focus mark is a faint frame that no one sees on these
    // faces; while the keyboard is in use, a ring of black or white shows it.
    if (hasFocus() && (option.state & QStyle::State_KeyboardFocusChange)) {
        const QColor ring =
            ringColour({face, bevel.color(QPalette::Light), bevel.color(QPalette::Dark)});
        qDrawPlainRect(&painter, rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth),
                       ring, ringWidth);
    }
}
