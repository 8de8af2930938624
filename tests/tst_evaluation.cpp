#include "evaluation.h"

#include <QTest>

class tst_evaluation : public QObject
{
    Q_OBJECT

private slots:
    void chanceIsGreen() { QCOMPARE(evaluation::scorehint(6), evaluation::scoresHint); }
};

QTEST_APPLESS_MAIN(tst_evaluation)
#include "tst_evaluation.moc"
