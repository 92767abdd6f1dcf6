// A fresh folder for one test under the system's temporary folder, removed with everything in it
// when the test ends. Built as TempDir::Mode::enter it is also the working directory for its
// lifetime, for code that reads and writes files relative to where the game runs.
#pragma once

#include <string>

class TempDir {
public:
    enum class Mode { stay, enter };

    explicit TempDir(Mode mode = Mode::stay);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // `name` inside the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes `content` to `name` inside the folder (making its parent folders); returns the path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
    std::string previous_;  // the working directory to go back to, in Mode::enter
};
