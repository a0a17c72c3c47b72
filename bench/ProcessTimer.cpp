// Times whole processes against each other: runs two commands alternately, each into an output
// directory it removes first (untimed), and reports wall time and peak resident memory.
//
//   vlm_process_timer ROUNDS OUT_A OUT_B -- COMMAND_A... -- COMMAND_B...
//   vlm_process_timer ROUNDS - - -- COMMAND...             (one command, nothing removed)
//
// One untimed warm-up round runs first, so that both commands find the same files in the cache.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Command {
  std::string outputDirectory;  // "-": none
  std::vector<std::string> arguments;
  std::vector<double> milliseconds;
  long peakKibibytes = 0;
};

// Runs one command to its end with its output thrown away; false when it failed.
bool runOnce(Command& command, bool record) {
  if (command.outputDirectory != "-") std::filesystem::remove_all(command.outputDirectory);
  std::vector<char*> argv;
  for (std::string& argument : command.arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    ::execvp(argv[0], argv.data());
    std::perror(argv[0]);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
    return false;
  }
  if (record) {
    command.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    command.peakKibibytes = std::max(command.peakKibibytes, usage.ru_maxrss);
  }
  return true;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const Command& command) {
  std::printf("%-12s median %8.2f ms  min %8.2f ms  max %8.2f ms  peak RSS %6.2f MiB  (%zu runs)\n",
              command.arguments[0].substr(command.arguments[0].rfind('/') + 1).c_str(),
              median(command.milliseconds),
              *std::min_element(command.milliseconds.begin(), command.milliseconds.end()),
              *std::max_element(command.milliseconds.begin(), command.milliseconds.end()),
              command.peakKibibytes / 1024.0, command.milliseconds.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || std::string(argv[4]) != "--") {
    std::fprintf(stderr, "usage: %s ROUNDS OUT_A OUT_B -- COMMAND_A... [-- COMMAND_B...]\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::vector<Command> commands(1);
  commands[0].outputDirectory = argv[2];
  for (int i = 5; i < argc; ++i) {
    if (std::string(argv[i]) == "--") {
      commands.emplace_back();
      commands.back().outputDirectory = argv[3];
      continue;
    }
    commands.back().arguments.emplace_back(argv[i]);
  }
  for (const Command& command : commands) {
    if (command.arguments.empty()) return 2;
  }

  for (Command& command : commands) {
    if (!runOnce(command, false)) return 1;
  }
  for (int round = 0; round < rounds; ++round) {
    // A, B in even rounds and B, A in odd ones, so that neither always runs second.
    for (std::size_t k = 0; k < commands.size(); ++k) {
      Command& command = commands[round % 2 == 0 ? k : commands.size() - 1 - k];
      if (!runOnce(command, true)) return 1;
    }
  }
  for (const Command& command : commands) report(command);
  if (commands.size() == 2) {
    std::printf("ratio        %.2f (median of the first over median of the second)\n",
                median(commands[0].milliseconds) / median(commands[1].milliseconds));
  }
  return 0;
}
