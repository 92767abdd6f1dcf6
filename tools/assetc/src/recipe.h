// Recipes: the list of a game's data files and how each is made.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tokenizer.h"

namespace assetc {

class FontLibrary;

// Makes the bytes of one output. `line` holds KIND OUTPUT SOURCE [OPTIONS...]; the source path
// is taken relative to `source_dir`; faults are reported against `recipe_file`.
std::vector<uint8_t> make_output(const std::string& recipe_file, const SourceLine& line,
                                 const std::string& source_dir, FontLibrary& fonts);

// `assetc build SRC_DIR OUT_DIR`: makes every output of SRC_DIR/recipe.txt under OUT_DIR and
// touches no other file. Returns the exit status (0, or 1 after a message on `err`).
int build_recipe(const std::string& source_dir, const std::string& out_dir, std::ostream& err);

// `assetc one KIND OUT SOURCE [OPTIONS...]`: one output, paths relative to the current folder.
int build_one(const std::vector<std::string>& words, std::ostream& err);

// An output path a recipe may name: relative, and never climbing out of the output folder.
bool is_safe_output_path(const std::string& path);

}  // namespace assetc
