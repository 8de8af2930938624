#pragma once

#include "evaluation.h"

#include <QRandomGenerator>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class ColourButton;
class QLabel;
class QPushButton;
class QTimer;

// The game's one window: every control, the whole game state, and a handler
// for each click and for the rolling timer.
class frmdorvu : public QWidget
{
    Q_OBJECT

public:
    // A source of uniform values in [0, 1). The default is a generator that is
    // never seeded, so every run rolls the same sequence.
    using RandomSource = std::function<double()>;

    explicit frmdorvu(RandomSource random = {}, QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Timer1_Timer();
    void Cmdthrow_Click();
    void Cmd1_Click(int d);
    void cmdscore_Click(int i);
    void cmdstart_Click();
    void cmdquit_Click();
    void cmdnew_Click();

private:
    void tarkistus();

    void build();
    template <typename Handler> void onClick(QPushButton* button, Handler handler);
    bool takesFocus(const QWidget* control) const;
    void restFocus();
    void showFocus(bool shown);
    bool isPicture(const QObject* control) const;
    QRect markArea(const QWidget* control) const;
    void showSheetLabels(bool shown);
    void hidePictures();
    void showFaces(const evaluation::Dice& values);

    // Controls, by index as the handlers address them.
    QLabel* lblotsikko;
    std::array<QLabel*, 36> pic1; // pic1[6 * d + v] shows face v + 1 of die d
    std::array<QLabel*, 6> lbllocked;
    std::array<ColourButton*, 6> Cmd1;
    ColourButton* cmdstart;
    ColourButton* Cmdthrow;
    std::array<QLabel*, 3> lblheitto;
    std::array<QLabel*, 20> lblscores;
    std::array<ColourButton*, 20> cmdscore;
    std::array<QLabel*, 20> lblscores2;
    QLabel* lblbonus;
    QLabel* lblbonus2;
    QLabel* lbltotal;
    QLabel* lbltotal2;
    ColourButton* cmdnew;
    ColourButton* cmdquit;
    QLabel* lblruv;
    QLabel* lblwritten;
    QTimer* Timer1;

    RandomSource random;
    QRandomGenerator generator;

    // Game state: signed 16-bit, zero when the window opens.
    std::array<std::int16_t, 6> rolling{};
    evaluation::Dice dice{};
    std::array<std::int16_t, 6> locked{};
    std::int16_t throws = 0;
    std::array<std::int16_t, 20> candidates{};
    std::array<std::int16_t, 20> written{};
    std::int16_t writtencount = 0;
    std::int16_t bonus = 0;
    std::int16_t total = 0;
    std::array<std::int16_t, 6> upperdiff{};
    std::int16_t uppercount = 0;
};
