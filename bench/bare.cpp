// The toolkit's floor for the window measurements: a window of the game's
// client size whose only work is the game's rolling timer, six values drawn
// every 10 ms into signed 16-bit state that nothing shows.

#include <QApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setWindowTitle("bare");
        resize(822, 559); // 12330 x 8385 twips at 15 twips a pixel
        connect(&timer, &QTimer::timeout, this, [this] {
            for (std::int16_t& value : rolling)
                value = static_cast<std::int16_t>(6 * generator.generateDouble());
        });
        timer.start(10);
    }

private:
    QTimer timer;
    QRandomGenerator generator;
    std::array<std::int16_t, 6> rolling{};
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return app.exec();
}
