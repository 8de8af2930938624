#include "dorvuart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace dorvuart
{

namespace
{

// ---- The die faces ----------------------------------------------------------

// First and last white column of a row of the die.
struct Span {
    int first;
    int last;
};

// The rounded corners: rows 0..11 from the top. Rows 107..118 repeat them from
// the bottom up, and the rows between are white from edge to edge.
constexpr std::array<Span, 12> cornerRows{{{12, 106},
                                           {9, 109},
                                           {7, 111},
                                           {6, 112},
                                           {5, 113},
                                           {4, 114},
                                           {3, 115},
                                           {2, 116},
                                           {2, 116},
                                           {1, 117},
                                           {1, 117},
                                           {1, 117}}};
constexpr Span fullRow{0, 118};
constexpr int dieLast = 118; // column and row 119 stay black

struct Point {
    int x;
    int y;
};

// Pip centres on a grid of three columns and rows.
constexpr int lo = 31;
constexpr int mid = 59;
constexpr int hi = 87;
const std::array<std::vector<Point>, faceCount> pipCentres{{
    {{mid, mid}},
    {{lo, lo}, {hi, hi}},
    {{lo, lo}, {mid, mid}, {hi, hi}},
    {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}},
    {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}},
    {{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}},
}};

// A pip is every pixel whose centre lies within half the diameter of the pip's
// centre, which makes it exactly this many pixels across through its centre.
constexpr int pipDiameter = 19;

bool inPip(int face, int x, int y)
{
    for (const Point& c : pipCentres[face - 1]) {
        const int dx = x - c.x;
        const int dy = y - c.y;
        if (4 * (dx * dx + dy * dy) <= pipDiameter * pipDiameter)
            return true;
    }
    return false;
}

bool isWhite(int face, int x, int y)
{
    if (y > dieLast)
        return false;
    const int fromEdge = std::min(y, dieLast - y);
    const Span span = fromEdge < int(cornerRows.size()) ? cornerRows[fromEdge] : fullRow;
    return x >= span.first && x <= span.last && !inPip(face, x, y);
}

void put16(Bytes& out, unsigned value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void put32(Bytes& out, std::uint32_t value)
{
    put16(out, value & 0xffffu);
    put16(out, value >> 16);
}

void putBig32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

// BITMAPINFOHEADER without colour table fields of interest.
void putInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize,
                   std::uint32_t pixelsPerMetre, std::uint32_t coloursUsed)
{
    put32(out, 40);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));
    put16(out, 1);
    put16(out, unsigned(bits));
    put32(out, 0); // uncompressed
    put32(out, imageSize);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, coloursUsed);
    put32(out, 0);
}

// ---- The icon ---------------------------------------------------------------
//
// Two dice rendered by casting rays from a pinhole camera at the origin that
// looks along +z, with x to the right and y downwards. Each die is the cube
// [-1, 1]^3 in its own frame. Angles are written out as cosine and sine and
// only correctly rounded arithmetic is used, so every machine draws the same
// bytes.

struct Vec {
    double x, y, z;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(double s, Vec a)
{
    return {s * a.x, s * a.y, s * a.z};
}
double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double at(Vec v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

struct Rgb {
    int r, g, b;
};

struct Turn {
    double c, s;
};

struct Die {
    Vec centre;
    Turn yaw;   // about the die's vertical axis
    Turn pitch; // then tipped towards the camera, showing the top
    // The face shown on each side: [axis][0] on the minus side, [1] on the
    // plus side; opposite sides add up to seven.
    std::array<std::array<int, 2>, 3> faces;
    Rgb pip;
};

constexpr Rgb body{172, 172, 172};
constexpr Rgb edge{64, 64, 64};
constexpr double edgeWidth = 0.09; // in the die's units, half a side is 1
constexpr double lensScale = 0.38; // half the view's width at distance 1

// Drawn back to front: the front die hides part of the one behind it.
const std::array<Die, 2> scene{{
    {{1.0, -1.0, 9.5},
     {0.8660254037844386, -0.5},
     {0.8191520442889918, 0.573576436351046},
     {{{5, 2}, {1, 6}, {3, 4}}},
     {255, 255, 255}},
    {{-0.75, 0.7, 7.0},
     {0.9396926207859084, 0.3420201433256687},
     {0.8191520442889918, 0.573576436351046},
     {{{4, 3}, {2, 5}, {1, 6}}},
     {224, 16, 16}},
}};

// Towards the light: from the upper left, in front.
const Vec light = [] {
    const Vec v{-0.3, -0.5, -1.0};
    return (1.0 / std::sqrt(dot(v, v))) * v;
}();

// The die's three axes in camera space.
std::array<Vec, 3> axesOf(const Die& die)
{
    const auto [yc, ys] = die.yaw;
    const auto [pc, ps] = die.pitch;
    // Yaw about y, then pitch about x.
    const Vec ax{yc, ps * ys, -pc * ys};
    const Vec ay{0, pc, ps};
    const Vec az{ys, -ps * yc, pc * yc};
    return {ax, ay, az};
}

struct Hit {
    double t;
    Rgb colour;
};

// Where a ray from the camera meets the die, and the colour it sees there.
bool cast(const Die& die, Vec dir, double pipScale, Hit& hit)
{
    const std::array<Vec, 3> axes = axesOf(die);
    const Vec rel = Vec{0, 0, 0} - die.centre;
    const Vec o{dot(rel, axes[0]), dot(rel, axes[1]), dot(rel, axes[2])};
    const Vec d{dot(dir, axes[0]), dot(dir, axes[1]), dot(dir, axes[2])};

    double tNear = -1e30;
    double tFar = 1e30;
    int entry = 0;
    for (int a = 0; a < 3; ++a) {
        const double oa = at(o, a);
        const double da = at(d, a);
        if (da == 0) {
            if (oa < -1 || oa > 1)
                return false;
            continue;
        }
        double t1 = (-1 - oa) / da;
        double t2 = (1 - oa) / da;
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            entry = a;
        }
        tFar = std::min(tFar, t2);
    }
    if (tNear > tFar || tNear <= 0)
        return false;

    const Vec p = o + tNear * d;
    const int side = at(p, entry) > 0 ? 1 : 0;
    const int u = (entry + 1) % 3;
    const int v = (entry + 2) % 3;
    const double pu = at(p, u);
    const double pv = at(p, v);

    const Vec normal = (side ? 1.0 : -1.0) * axes[entry];
    const double shade = 0.5 + 0.5 * std::max(0.0, dot(normal, light));
    auto lit = [shade](Rgb c) {
        return Rgb{int(c.r * shade + 0.5), int(c.g * shade + 0.5), int(c.b * shade + 0.5)};
    };

    hit.t = tNear;
    if (std::max(std::abs(pu), std::abs(pv)) > 1 - edgeWidth) {
        // The rim of a side is an edge of the cube, and outlines the die.
        hit.colour = lit(edge);
        return true;
    }

    // Pips sit where they sit on the committed faces, mapped onto the side.
    const double x = (pu + 1) / 2 * faceSize - 0.5;
    const double y = (pv + 1) / 2 * faceSize - 0.5;
    const double radius = pipScale * pipDiameter / 2.0;
    for (const Point& c : pipCentres[die.faces[entry][side] - 1]) {
        const double dx = x - c.x;
        const double dy = y - c.y;
        if (dx * dx + dy * dy <= radius * radius) {
            hit.colour = die.pip; // unshaded, so they read at 16 pixels
            return true;
        }
    }
    hit.colour = lit(body);
    return true;
}

// The 256 colours: a cube of six levels a channel, then forty greys between.
std::array<Rgb, 256> makePalette()
{
    std::array<Rgb, 256> palette{};
    int n = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[n++] = {51 * r, 51 * g, 51 * b};
    for (int k = 1; n < 256; ++k) {
        const int grey = (255 * k + 20) / 41;
        palette[n++] = {grey, grey, grey};
    }
    return palette;
}

std::uint8_t nearest(const std::array<Rgb, 256>& palette, Rgb c)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const int dr = palette[i].r - c.r;
        const int dg = palette[i].g - c.g;
        const int db = palette[i].b - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return std::uint8_t(best);
}

constexpr int samples = 8; // per pixel and axis

struct IconImage {
    int size;
    std::vector<std::uint8_t> index; // top row first
    std::vector<bool> transparent;   // top row first
};

IconImage renderIcon(int size, double pipScale, const std::array<Rgb, 256>& palette)
{
    IconImage image{size, {}, {}};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int covered = 0;
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double fx = px + (sx + 0.5) / samples;
                    const double fy = py + (sy + 0.5) / samples;
                    const Vec dir{(2 * fx / size - 1) * lensScale, (2 * fy / size - 1) * lensScale,
                                  1};
                    Hit best{1e30, {}};
                    for (const Die& die : scene) {
                        Hit hit{};
                        if (cast(die, dir, pipScale, hit) && hit.t < best.t)
                            best = hit;
                    }
                    if (best.t < 1e30) {
                        ++covered;
                        r += best.colour.r;
                        g += best.colour.g;
                        b += best.colour.b;
                    }
                }
            }
            // Half covered or more is die; the edge stays hard against
            // whatever lies behind the icon.
            const bool clear = 2 * covered < samples * samples;
            image.transparent.push_back(clear);
            if (clear) {
                image.index.push_back(0);
            } else {
                const int h = covered / 2;
                image.index.push_back(
                    nearest(palette, {(r + h) / covered, (g + h) / covered, (b + h) / covered}));
            }
        }
    }
    return image;
}

// The icon's images; their pips are bolder than on the faces, and the smaller
// the image, the bolder, or they would blur into the die.
constexpr std::array<double, iconSizes.size()> pipScales{1.5, 2.0}; // for each of iconSizes

struct Icon {
    std::array<Rgb, 256> palette;
    std::vector<IconImage> images; // in the order of iconSizes
};

// Rendered once: the ICO and the PNGs are written from the same pixels.
const Icon& renderedIcon()
{
    static const Icon rendered = [] {
        Icon made{makePalette(), {}};
        for (std::size_t i = 0; i < iconSizes.size(); ++i)
            made.images.push_back(renderIcon(iconSizes[i], pipScales[i], made.palette));
        return made;
    }();
    return rendered;
}

// ---- PNG --------------------------------------------------------------------
//
// Written without compression, so no library is needed and the bytes are the
// same everywhere.

std::uint32_t crc32(Bytes::const_iterator first, Bytes::const_iterator last)
{
    std::uint32_t crc = 0xffffffffu;
    for (; first != last; ++first) {
        crc ^= *first;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

std::uint32_t adler32(const Bytes& data)
{
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return b << 16 | a;
}

void putChunk(Bytes& out, const char (&type)[5], const Bytes& data)
{
    putBig32(out, std::uint32_t(data.size()));
    const auto start = std::ptrdiff_t(out.size()); // the CRC covers type and data
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out, crc32(out.begin() + start, out.end()));
}

// A zlib stream of stored deflate blocks.
Bytes zlibStored(const Bytes& data)
{
    constexpr std::size_t blockMax = 65535;
    Bytes out{0x78, 0x01}; // deflate, 32 KiB window, no dictionary
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(blockMax, data.size() - at);
        const bool last = at + length == data.size();
        out.push_back(last ? 1 : 0); // a stored block, and whether it ends the stream
        put16(out, unsigned(length));
        put16(out, unsigned(~length & 0xffffu));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(at),
                   data.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < data.size());
    putBig32(out, adler32(data));
    return out;
}

} // namespace

Bytes faceBmp(int face)
{
    constexpr int rowBytes = faceSize * 3; // already a multiple of four
    constexpr std::uint32_t pixelBytes = rowBytes * faceSize;
    constexpr std::uint32_t headers = 14 + 40;
    Bytes out;
    out.reserve(headers + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headers + pixelBytes);
    put32(out, 0);
    put32(out, headers);
    putInfoHeader(out, faceSize, faceSize, 24, pixelBytes, 3780, 0); // 96 dpi
    for (int y = faceSize - 1; y >= 0; --y) {                        // bottom row first
        for (int x = 0; x < faceSize; ++x) {
            const std::uint8_t level = isWhite(face, x, y) ? 255 : 0;
            out.insert(out.end(), 3, level);
        }
    }
    return out;
}

Bytes iconIco()
{
    const auto& [palette, rendered] = renderedIcon();

    std::vector<Bytes> images;
    for (const IconImage& icon : rendered) {
        const int size = icon.size;
        const int xorStride = (size + 3) / 4 * 4;
        const int andStride = (size + 31) / 32 * 4;
        const auto imageSize = std::uint32_t((xorStride + andStride) * size);

        Bytes dib;
        putInfoHeader(dib, size, 2 * size, 8, imageSize, 0, 256); // colour and mask rows
        for (const Rgb& c : palette) {
            dib.push_back(std::uint8_t(c.b));
            dib.push_back(std::uint8_t(c.g));
            dib.push_back(std::uint8_t(c.r));
            dib.push_back(0);
        }
        for (int y = size - 1; y >= 0; --y) {
            const auto row = icon.index.begin() + std::ptrdiff_t(y) * size;
            dib.insert(dib.end(), row, row + size);
            dib.insert(dib.end(), std::size_t(xorStride - size), 0);
        }
        for (int y = size - 1; y >= 0; --y) {
            Bytes mask(std::size_t(andStride), 0);
            for (int x = 0; x < size; ++x)
                if (icon.transparent[std::size_t(y * size + x)])
                    mask[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            dib.insert(dib.end(), mask.begin(), mask.end());
        }
        images.push_back(std::move(dib));
    }

    Bytes out;
    put16(out, 0);
    put16(out, 1); // an icon
    put16(out, unsigned(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(std::uint8_t(iconSizes[i]));
        out.push_back(std::uint8_t(iconSizes[i]));
        out.push_back(0); // 256 colours
        out.push_back(0);
        put16(out, 1);
        put16(out, 8);
        put32(out, std::uint32_t(images[i].size()));
        put32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

Bytes iconPng(int pixels)
{
    const auto& [palette, rendered] = renderedIcon();
    const auto found =
        std::find_if(rendered.begin(), rendered.end(),
                     [pixels](const IconImage& image) { return image.size == pixels; });
    if (found == rendered.end())
        return {};
    const IconImage& image = *found;

    Bytes rows; // each row after its filter byte, 0 for none
    for (int y = 0; y < image.size; ++y) {
        rows.push_back(0);
        for (int x = 0; x < image.size; ++x) {
            const auto at = std::size_t(y * image.size + x);
            if (image.transparent[at]) {
                rows.insert(rows.end(), 4, 0);
                continue;
            }
            const Rgb& c = palette[image.index[at]];
            rows.insert(rows.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
        }
    }

    Bytes header;
    putBig32(header, std::uint32_t(image.size));
    putBig32(header, std::uint32_t(image.size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, not interlaced

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", zlibStored(rows));
    putChunk(out, "IEND", {});
    return out;
}

} // namespace dorvuart
