// assetc: turns the text sources under assets/GAME/ into the games' data files.
#include <iostream>
#include <string>
#include <vector>

#include "recipe.h"

namespace {

// Runs the command line: main picks the command from the first argument, checks the argument count
// and passes the rest to the recipe code, whose result becomes the exit code. Missing or unknown
// commands print the usage text and return 2.
int usage() {
    std::cerr << "usage: assetc build SRC_DIR OUT_DIR\n"
                 "       assetc one KIND OUT SOURCE [OPTIONS...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string command = argv[1];
    if (command == "build") {
        if (argc != 4)
            return usage();
        return assetc::build_recipe(argv[2], argv[3], std::cerr);
    }
    if (command == "one") {
        std::vector<std::string> words(argv + 2, argv + argc);
        if (words.size() < 3)
            return usage();
        return assetc::build_one(words, std::cerr);
    }
    return usage();
}
