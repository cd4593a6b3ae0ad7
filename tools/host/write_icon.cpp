// Writes the program icon, drawn by code, as an .ico file for the resources.
#include <cstdio>
#include <fstream>
#include <string>

#include "art/ProgramIcon.h"
#include "imagefiles/IcoFile.h"

int main(int argc, char** argv) {
    const std::string reader = argc == 3 ? argv[2] : "";
    if (reader != "xp" && reader != "vista") {
        std::fprintf(stderr, "usage: write_icon OUTPUT.ico xp|vista\n");
        return 2;
    }
    std::vector<art::Image> sizes;
    for (int size : {16, 32, 48, 256}) {
        sizes.push_back(art::DrawProgramIcon(size));
    }
    const auto bytes =
        art::EncodeIcoFile(sizes, reader == "xp" ? art::IcoReader::Xp : art::IcoReader::Vista);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return out ? 0 : 1;
}
