#pragma once

#include <QPushButton>

// A push button whose whole face is its palette's Button colour, in every
// style and also while disabled, with a raised bevel that sinks while the
// button is down. A colour change is a palette change, so it costs no style
// sheet parsing and no re-polish. Its access key clicks it at once, like the
// mouse. While the window shows the keyboard focus, a ring of black or white
// inside the bevel marks the button that has it.
class ColourButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
