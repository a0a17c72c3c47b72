#pragma once
// Runs vlm-create in a shell with a chosen environment and collects what it printed.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>

namespace vlm::test {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch directory removed at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("vlm-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  static std::atomic<int>& counter() {  // runs may start from several threads at once
    static std::atomic<int> n{0};
    return n;
  }
  std::filesystem::path path_;
};

// Runs vlm-create with the arguments (already shell-quoted where needed), a clean environment
// apart from `environment`, and optional standard input; `runner` (a command such as setpriv with
// its options) runs it in its place.
inline CliResult runVlmCreate(const std::string& arguments,
                              const std::map<std::string, std::string>& environment = {},
                              const std::string& input = "", const std::string& runner = "") {
  ScratchDir io;
  std::string command = "env -i HOME=" + shellQuote(io.path().string());
  for (const auto& [name, value] : environment) command += " " + name + "=" + shellQuote(value);
  command += " " + (runner.empty() ? "" : runner + " ") + shellQuote(VLM_CREATE_PATH) + " " + arguments;
  std::ofstream(io.path() / "in") << input;
  command += " < " + shellQuote((io.path() / "in").string()) + " > " +
             shellQuote((io.path() / "out").string()) + " 2> " + shellQuote((io.path() / "err").string());
  const int status = std::system(command.c_str());
  CliResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = slurp(io.path() / "out");
  result.err = slurp(io.path() / "err");
  return result;
}

}  // namespace vlm::test
