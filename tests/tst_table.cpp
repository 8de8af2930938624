#include <QTest>

// Placeholder until this suite is written.
class tst_table : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_MAIN(tst_table)
#include "tst_table.moc"
