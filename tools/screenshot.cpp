// Plays a few scripted turns in the real window and saves what it shows, for
// the README. The dice are set through the form's random source, so every run
// shows the same game.
#include "frmdorvu.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <array>
#include <cstdio>
#include <vector>

namespace
{

using Faces = std::array<int, 6>;

// One turn: the faces that each throw rolls, the dice locked after the first
// and the second throw, and the category written (-1: stop after the throws).
struct Turn {
    std::vector<Faces> throws;
    std::vector<std::vector<int>> locks;
    int category;
};

const std::vector<Turn> game{
    {{{6, 2, 6, 1, 4, 3}, {6, 6, 6, 5, 2, 5}, {6, 6, 6, 5, 5, 5}}, {{0, 2}, {1, 3}}, 5},
    {{{1, 2, 2, 5, 6, 4}, {1, 2, 3, 5, 6, 4}, {1, 2, 3, 5, 6, 4}}, {{0, 1, 3, 4, 5}, {}}, 14},
    {{{4, 4, 1, 3, 4, 2}, {4, 4, 2, 4, 4, 2}, {4, 4, 2, 4, 4, 2}}, {{0, 1, 4}, {}}, 17},
    {{{3, 5, 3, 2, 1, 6}, {3, 5, 3, 5, 1, 1}, {3, 5, 3, 5, 1, 1}}, {{0, 1, 2}, {}}, 8},
    {{{2, 5, 5, 5, 1, 3}, {2, 5, 5, 5, 6, 5}}, {{1, 2, 3}}, -1},
};

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot FILE.png\n");
        return 2;
    }
    QApplication app(argc, argv);

    // Every tick of the rolling timer draws the six planned faces, in order.
    Faces planned{1, 2, 3, 4, 5, 6};
    int drawn = 0;
    frmdorvu form([&] { return (planned[std::size_t(drawn++ % 6)] - 0.5) / 6.0; });
    form.show();
    pause(500);

    auto click = [&form](const QString& name) {
        auto* button = form.findChild<QPushButton*>(name);
        if (!button || !button->isVisible() || !button->isEnabled()) {
            std::fprintf(stderr, "screenshot: %s cannot be clicked\n", qPrintable(name));
            std::exit(1);
        }
        button->click();
        pause(60);
    };
    auto indexed = [](const char* name, int i) {
        return QStringLiteral("%1(%2)").arg(name).arg(i);
    };

    click("cmdstart");
    for (const Turn& turn : game) {
        for (std::size_t t = 0; t < turn.throws.size(); ++t) {
            planned = turn.throws[t];
            pause(60); // a few ticks, so the planned faces are rolling
            click("Cmdthrow");
            if (t < turn.locks.size())
                for (int d : turn.locks[t])
                    click(indexed("Cmd1", d));
        }
        if (turn.category >= 0)
            click(indexed("cmdscore", turn.category));
    }
    pause(300);

    // The window's own pixels as the display shows them, where the platform
    // can give them; otherwise the form drawn into an image.
    QPixmap shot = form.screen()->grabWindow(form.winId());
    if (shot.isNull() || shot.size() != form.size())
        shot = form.grab();
    if (!shot.save(argv[1])) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
