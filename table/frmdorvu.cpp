#include "frmdorvu.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

frmdorvu::frmdorvu(RandomSource random, QWidget* parent) : QWidget(parent), random(std::move(random))
{
    setWindowTitle("VELT DORVU");
}

void frmdorvu::Timer1_Timer() {}
void frmdorvu::Cmdthrow_Click() {}
void frmdorvu::Cmd1_Click(int) {}
void frmdorvu::cmdscore_Click(int) {}
void frmdorvu::cmdstart_Click() {}
void frmdorvu::cmdquit_Click() {}
void frmdorvu::cmdnew_Click() {}
void frmdorvu::tarkistus() {}
