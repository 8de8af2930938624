// Writes the six die faces, the icon, and the icon's images as PNGs for the
// desktop's icon theme into the folder given, normally assets/, from the same
// drawing that the asset test checks them against.
#include "dorvuart.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace
{

bool write(const std::string& path, const dorvuart::Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "drawassets: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawassets FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (int face = 1; face <= dorvuart::faceCount; ++face)
        ok = write(folder + "/face" + std::to_string(face) + ".bmp", dorvuart::faceBmp(face)) && ok;
    ok = write(folder + "/dorvu.ico", dorvuart::iconIco()) && ok;
    for (const int pixels : dorvuart::iconSizes) {
        const std::string file = "/dorvu-" + std::to_string(pixels) + ".png";
        ok = write(folder + file, dorvuart::iconPng(pixels)) && ok;
    }
    return ok ? 0 : 1;
}
