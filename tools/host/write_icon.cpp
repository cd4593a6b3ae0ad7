// Writes the program icon, drawn by code, as an .ico file for the resources.
#include <cstdio>
#include <fstream>

#include "art/ProgramIcon.h"
#include "imagefiles/IcoFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icon OUTPUT.ico\n");
        return 2;
    }
    std::vector<art::Image> sizes;
    for (int size : {16, 32, 48, 256}) {
        sizes.push_back(art::DrawProgramIcon(size));
    }
    const auto bytes = art::EncodeIcoFile(sizes);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return out ? 0 : 1;
}
