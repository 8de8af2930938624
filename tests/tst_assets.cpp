#include <QTest>

// Placeholder until this suite is written.
class tst_assets : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_MAIN(tst_assets)
#include "tst_assets.moc"
