/*
 * Checks the committed image files from two sides: against geometry and colour rules written out
 * here, and against the bytes that the dorvuart functions return. The face and icon tests read
 * header fields straight from the file first, then decode the same file with Qt and inspect its
 * pixels. The PNG test ties each size to the matching image inside the icon. Qt Test runs each
 * slot once for every row that the slot of the same name with _data added, so the tests share no
 * state beyond the constants and small helpers below.
 */
#include "dorvuart.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QTest>

#include <cstdint>

// The committed die faces and icon, checked pixel by pixel against the design
// and byte by byte against the drawing tool; the icon's PNGs for the desktop
// pixel by pixel against the icon.
class tst_assets : public QObject
{
    Q_OBJECT

private slots:
    void faces_data();
    void faces();
    void icon();
    void iconPngs_data();
    void iconPngs();
    void drawnByTool_data();
    void drawnByTool();
};

namespace
{

// The macro must be a string literal set by the build, because it is joined to a literal prefix at
// compile time.
const QString assets = QStringLiteral(DORVU_ASSETS);

constexpr int size = 120;
constexpr int dieLast = 118; // the white square's last column and row

// Both ends are inclusive.
struct Span {
    int first;
    int last;
};

// First and last white column of rows 0 to 11; rows 107 to 118 mirror them.
constexpr Span corners[12] = {{12, 106}, {9, 109}, {7, 111}, {6, 112}, {5, 113}, {4, 114},
                              {3, 115},  {2, 116}, {2, 116}, {1, 117}, {1, 117}, {1, 117}};

// Valid for rows 0 to 118. Row 107 maps to corners[11], so 1 to 117, and row 118 to corners[0], so
// 12 to 106; row 119 would index before the table.
Span outline(int y)
{
    if (y < 12)
        return corners[y];
    if (y > dieLast - 12)
        return corners[dieLast - y];
    return {0, dieLast};
}

// A pip is 19 pixels across: every pixel within 9.5 pixels of its centre.
bool inDisc(QPoint centre, int x, int y)
{
    // Both sides are multiplied by four to stay in integers: the squared distance may be at most
    // 90.25. An offset of (9, 3) gives 90 and is inside, (9, 4) gives 97 and is outside.
    const int dx = x - centre.x();
    const int dy = y - centre.y();
    return 4 * (dx * dx + dy * dy) <= 19 * 19;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that can't be opened gives an empty array, which the callers catch by checking the
    // size before they index into it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 le(const QByteArray& bytes, int at, int width)
{
    quint32 value = 0;
    // Starts at the highest byte, since the lowest is stored first: 78 00 00 00 in hex becomes
    // 120. The cast to quint8 keeps bytes above 127 from being sign-extended. The caller must have
    // checked that at + width lies within the data.
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

QString where(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace

void tst_assets::faces_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QList<QPoint>>("pips");

    // The centres are 28 apart and 59 is the middle of 0 to 118. A pip at 31 covers 22 to 40 and
    // its neighbour 50 to 68, so white always separates them and each black run measured later
    // belongs to one pip.
    const int a = 31, b = 59, c = 87;
    QTest::newRow("1") << 1 << QList<QPoint>{{b, b}};
    QTest::newRow("2") << 2 << QList<QPoint>{{a, a}, {c, c}};
    QTest::newRow("3") << 3 << QList<QPoint>{{a, a}, {b, b}, {c, c}};
    QTest::newRow("4") << 4 << QList<QPoint>{{a, a}, {c, a}, {a, c}, {c, c}};
    QTest::newRow("5") << 5 << QList<QPoint>{{a, a}, {c, a}, {b, b}, {a, c}, {c, c}};
    QTest::newRow("6") << 6 << QList<QPoint>{{a, a}, {c, a}, {a, b}, {c, b}, {a, c}, {c, c}};
}

void tst_assets::faces()
{
    QFETCH(int, face);
    QFETCH(QList<QPoint>, pips);
    const QString path = assets + QStringLiteral("/face%1.bmp").arg(face);

    // A plain 24-bit Windows bitmap, 120 x 120.
    const QByteArray bytes = readFile(path);
    // 54 bytes are the file header of 14 and the info header of 40, so the fixed offsets read
    // below are in range.
    QVERIFY2(bytes.size() > 54, qPrintable(path));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le(bytes, 18, 4), quint32(size));
    QCOMPARE(le(bytes, 22, 4), quint32(size));
    QCOMPARE(le(bytes, 28, 2), quint32(24));
    QCOMPARE(le(bytes, 30, 4), quint32(0));

    // This format has full alpha in each pixel, as qRgb gives, so whole values can be compared. A
    // file that fails to load stays a null image and fails the size check.
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(size, size));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    auto isBlack = [&](int x, int y) { return image.pixel(x, y) == black; };

    // Must come first: the later checks test for black alone and take anything else as white.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(image.pixel(x, y) == white || isBlack(x, y),
                     qPrintable("neither white nor black at " + where(x, y)));

    for (int i = 0; i < size; ++i) {
        QVERIFY2(isBlack(size - 1, i), qPrintable("column 119 at " + where(size - 1, i)));
        QVERIFY2(isBlack(i, size - 1), qPrintable("row 119 at " + where(i, size - 1)));
    }

    // The scan from each side meets the rounded edge before any pip, as the outermost pip begins
    // at column 22. The bounds stop a wholly black row at first 120 and last -1, which then fails
    // the comparison.
    for (int y = 0; y <= dieLast; ++y) {
        int first = 0;
        while (first < size && isBlack(first, y))
            ++first;
        int last = size - 1;
        while (last >= 0 && isBlack(last, y))
            --last;
        QVERIFY2(first == outline(y).first && last == outline(y).last,
                 qPrintable(
                     QStringLiteral("row %1 is white from %2 to %3").arg(y).arg(first).arg(last)));
    }

    for (const QPoint& pip : pips) {
        // 19 across, through the centre both ways.
        int left = pip.x(), right = pip.x(), top = pip.y(), bottom = pip.y();
        // The sideways walks end inside the image because the outline check has already found
        // white at both ends of these rows.
        while (isBlack(left - 1, pip.y()))
            --left;
        while (isBlack(right + 1, pip.y()))
            ++right;
        while (isBlack(pip.x(), top - 1))
            --top;
        while (isBlack(pip.x(), bottom + 1))
            ++bottom;
        QCOMPARE(right - left + 1, 19);
        QCOMPARE(bottom - top + 1, 19);
    }

    // Inside the die, black exactly on the pips.
    for (int y = 0; y <= dieLast; ++y) {
        // Stays within the outline, since the black corners outside it were covered by the row
        // scan.
        for (int x = outline(y).first; x <= outline(y).last; ++x) {
            bool onPip = false;
            for (const QPoint& pip : pips)
                onPip = onPip || inDisc(pip, x, y);
            QVERIFY2(isBlack(x, y) == onPip,
                     qPrintable((onPip ? "white on a pip at " : "black off the pips at ") +
                                where(x, y)));
        }
    }
}

void tst_assets::icon()
{
    const QString path = assets + QStringLiteral("/dorvu.ico");

    // Two images in the directory, 32 and 16 pixels, 8 bits a pixel.
    const QByteArray bytes = readFile(path);
    // The directory takes 6 bytes plus 16 for each of its two entries, so 38 bytes must be there
    // before the entries are read.
    QVERIFY2(bytes.size() > 6 + 2 * 16, qPrintable(path));
    QCOMPARE(le(bytes, 0, 2), quint32(0));
    QCOMPARE(le(bytes, 2, 2), quint32(1));
    QCOMPARE(le(bytes, 4, 2), quint32(2));
    QSet<int> listed;
    for (int entry = 0; entry < 2; ++entry) {
        const int at = 6 + 16 * entry;
        QCOMPARE(quint8(bytes.at(at)), quint8(bytes.at(at + 1)));
        // A set lets the two images come in either order, while two of the same size would
        // collapse to one member and fail below.
        listed.insert(quint8(bytes.at(at)));
        QCOMPARE(le(bytes, at + 6, 2), quint32(8));
        const quint32 offset = le(bytes, at + 12, 4);
        // The image header is 40 bytes long; this guards the read 14 bytes into it.
        QVERIFY(offset + 40 <= quint32(bytes.size()));
        QCOMPARE(le(bytes, int(offset) + 14, 2), quint32(8)); // the image's own header
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(listed, (QSet<int>{32, 16}));

    QImageReader reader(path, "ico");
    QCOMPARE(reader.imageCount(), 2);
    QSet<int> sizes;
    for (int n = 0; n < reader.imageCount(); ++n) {
        QVERIFY(reader.jumpToImage(n));
        // Alpha is not premultiplied in this format, so the channel limits below apply to the
        // plain colours. Converting a null image gives a null image, so a failed read is still
        // caught on the next line.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sizes.insert(image.width());

        QSet<QRgb> colours;
        int clear = 0;
        int red = 0;
        int white = 0;
        const int half = image.width() / 2;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                // Clear pixels are left out of the colour count, whatever colour they carry.
                if (c.alpha() == 0) {
                    ++clear;
                    continue;
                }
                // Pixels are either fully clear or fully opaque, with no soft edges.
                QCOMPARE(c.alpha(), 255);
                colours.insert(c.rgb());
                // Red pips on the front die at the lower left, white ones on
                // the die behind at the upper right.
                if (x < half && y >= half && c.red() > 160 && c.green() < 90 && c.blue() < 90)
                    ++red;
                if (x >= half && y < half && qMin(c.red(), qMin(c.green(), c.blue())) > 215)
                    ++white;
            }
        }
        // Transparent around the dice: the two free corners and more.
        const int last = image.width() - 1;
        // With the dice at lower left and upper right, these are the two corners they leave free.
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)).alpha(), 0);
        QCOMPARE(QColor::fromRgba(image.pixel(last, last)).alpha(), 0);
        QVERIFY(clear > 2 && clear < image.width() * image.height());
        // An image of 8 bits a pixel has at most 256 palette entries.
        QVERIFY(colours.size() <= 256);
        QVERIFY2(red > 0, "red pips at the lower left");
        QVERIFY2(white > 0, "white pips at the upper right");
    }
    QCOMPARE(sizes, (QSet<int>{32, 16}));
}

void tst_assets::iconPngs_data()
{
    QTest::addColumn<int>("pixels");

    // The sizes come from the drawing code's own list, so a size added there is tested here too.
    for (const int pixels : dorvuart::iconSizes)
        QTest::newRow(qPrintable(QString::number(pixels))) << pixels;
}

void tst_assets::iconPngs()
{
    QFETCH(int, pixels);
    const QString path = assets + QStringLiteral("/dorvu-%1.png").arg(pixels);

    QImageReader png(path);
    QCOMPARE(png.format(), QByteArray("png"));
    const QImage drawn = png.read();
    QVERIFY2(!drawn.isNull(), qPrintable(path + ": " + png.errorString()));
    QVERIFY(drawn.hasAlphaChannel());

    QImageReader reader(assets + QStringLiteral("/dorvu.ico"), "ico");
    QImage ico;
    // The null image has width 0, so the loop reads at least one image and stops at the first of
    // the right width. Without a match the last image read remains and fails the size check.
    for (int n = 0; n < reader.imageCount() && ico.width() != pixels; ++n) {
        QVERIFY(reader.jumpToImage(n));
        ico = reader.read();
    }
    QCOMPARE(ico.size(), QSize(pixels, pixels));

    // Every channel of every pixel: a transparent one is clear in both, and
    // the two readers give it the same colour.
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = ico.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(a.size(), b.size());
    // The message shows alpha, red, green and blue as eight hex digits, so opaque red reads
    // ffff0000.
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            QVERIFY2(a.pixel(x, y) == b.pixel(x, y),
                     qPrintable(QStringLiteral("%1 against %2 in the icon at %3")
                                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))
                                    .arg(where(x, y))));
}

void tst_assets::drawnByTool_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("drawn");

    // The QByteArray constructor copies the bytes, so the row stays valid after the returned
    // buffer is gone.
    auto row = [](const QString& file, const dorvuart::Bytes& bytes) {
        QTest::newRow(qPrintable(file))
            << file
            << QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    };
    for (int face = 1; face <= dorvuart::faceCount; ++face)
        row(QStringLiteral("face%1.bmp").arg(face), dorvuart::faceBmp(face));
    row(QStringLiteral("dorvu.ico"), dorvuart::iconIco());
    for (const int pixels : dorvuart::iconSizes)
        row(QStringLiteral("dorvu-%1.png").arg(pixels), dorvuart::iconPng(pixels));
}

void tst_assets::drawnByTool()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, drawn);

    // Without this, an unreadable file and an empty drawing would compare as equal.
    QVERIFY(!drawn.isEmpty());
    const QByteArray committed = readFile(assets + '/' + file);
    // Equal sizes come first so that the loop can index both arrays.
    QCOMPARE(committed.size(), drawn.size());
    for (qsizetype i = 0; i < committed.size(); ++i)
        QVERIFY2(committed.at(i) == drawn.at(i),
                 qPrintable(QStringLiteral("first difference at byte %1").arg(i)));
}

QTEST_MAIN(tst_assets)
#include "tst_assets.moc"
