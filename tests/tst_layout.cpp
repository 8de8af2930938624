#include <QTest>

// Placeholder until this suite is written.
class tst_layout : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_MAIN(tst_layout)
#include "tst_layout.moc"
