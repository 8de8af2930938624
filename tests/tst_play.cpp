#include <QTest>

// Placeholder until this suite is written.
class tst_play : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_MAIN(tst_play)
#include "tst_play.moc"
