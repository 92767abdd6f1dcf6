/*
 * Speaks text by running espeak-ng as a child process. The text goes through a file in a new
 * temporary folder, the program writes a WAV beside it, and that is decoded and converted to the
 * requested format before the folder is removed. Failures here are thrown as ValueError without a
 * source position, which the caller has to add.
 */
#include "speech.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "file_util.h"
#include "source_error.h"

namespace assetc {

namespace {

// A private temporary folder, removed with everything in it when this goes out of scope.
class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/assetc-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp needs a writable, terminated string and replaces the X's in place.
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data()))
            throw ValueError(std::string("cannot make a temporary folder: ") +
                             std::strerror(errno));
        path_ = buffer.data();
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, as a destructor must not throw
        // during unwinding.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Runs a program without a shell (so the text cannot be taken as shell syntax) and waits.
int run_program(const std::vector<std::string>& argv) {
    // These pointers borrow from argv, which must outlive the call.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        throw ValueError(std::string("cannot start ") + argv[0] + ": " + std::strerror(errno));
    if (pid == 0) {
        // Returns only on failure. The child then leaves through _exit, so it does not flush stdio
        // buffers copied from the parent.
        execvp(args[0], args.data());
        const char msg[] = "assetc: cannot run espeak-ng\n";
        ssize_t ignored = write(STDERR_FILENO, msg, sizeof msg - 1);
        (void)ignored;
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw ValueError(std::string("waiting for ") + argv[0] + " failed");
    }
    // Death by signal becomes 128, so speak sees it as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

Sound speak(const std::string& text, const SpeechOptions& options) {
    TempFolder temp;
    const std::string text_file = temp.path() + "/line.txt";
    const std::string wav_file = temp.path() + "/line.wav";
    {
        // The inner block closes the file, flushing the text before the child reads it.
        std::ofstream out(text_file, std::ios::binary);
        out << text << '\n';
        if (!out)
            throw ValueError("cannot write " + text_file);
    }
    int status =
        run_program({"espeak-ng", "-v", options.voice, "-s", std::to_string(options.speed), "-p",
                     std::to_string(options.pitch), "-w", wav_file, "-f", text_file});
    if (status != 0)
        throw ValueError("espeak-ng failed (exit status " + std::to_string(status) + ")");
    Sound spoken = decode_wav(read_binary_file(wav_file));
    return convert(spoken, options.format);
}

}  // namespace assetc
