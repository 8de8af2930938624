// Writes the six die faces and the icon into the folder given, normally
// assets/, from the same drawing that the asset test checks them against.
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
    return ok ? 0 : 1;
}
