#include "colourbutton.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace
{

constexpr int bevelWidth = 2;
constexpr int focusInset = bevelWidth + 2; // clear of the bevel on every side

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

    // The style draws the caption, its access-key underline and the focus
    // mark as it would on any of its buttons.
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(focusInset, focusInset, -focusInset, -focusInset);
        focus.backgroundColor = face;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
