#pragma once
// Runs vlm-create as a process with a chosen environment and collects what it printed. The
// arguments are written as for a POSIX shell (words quoted with shellQuote); on Windows they are
// split into words here and handed over as a Windows command line.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "support/DiskFiles.h"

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

// A path from UTF-8 text and back: std::string means the ANSI code page to a path on Windows.
inline std::filesystem::path utf8Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
inline std::string utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A name below a directory, with the system's separator.
inline std::string inDirectory(const std::string& directory, const std::string& name) {
  return (std::filesystem::path(directory) / name).string();
}

// A scratch directory removed at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("vlm-cli-" + std::to_string(processId()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  static std::atomic<int>& counter() {  // runs may start from several threads at once
    static std::atomic<int> n{0};
    return n;
  }
  std::filesystem::path path_;
};

#ifdef _WIN32

// The words of a POSIX shell command line: blanks separate, '...' and "..." quote, a backslash
// outside quotes takes the next character as it is.
inline std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'') {
      while (++i < line.size() && line[i] != '\'') word += line[i];
    } else if (c == '"') {
      while (++i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size() && std::string("\\\"$`").find(line[i + 1]) != std::string::npos) ++i;
        word += line[i];
      }
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

inline std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
  return out;
}

// One argument quoted so that CommandLineToArgvW gives it back as it is.
inline std::wstring windowsQuote(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

inline HANDLE inheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the program with exactly these variables (and the system's SystemRoot, without which
// a Windows program cannot start), its standard streams on the three files; returns its exit code.
inline int runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment, const std::filesystem::path& in,
                      const std::filesystem::path& out, const std::filesystem::path& err) {
  std::wstring commandLine = windowsQuote(wide(program));
  for (const std::string& argument : arguments) commandLine += L" " + windowsQuote(wide(argument));
  std::wstring block;
  if (const wchar_t* root = _wgetenv(L"SystemRoot")) block += L"SystemRoot=" + std::wstring(root) + L'\0';
  for (const auto& [name, value] : environment) block += wide(name) + L"=" + wide(value) + L'\0';
  block += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritableFile(in, GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = inheritableFile(out, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = inheritableFile(err, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  // A process that could not be started is tried again: Wine under load now and then fails to
  // start one. Its last reason goes to the standard error file.
  BOOL started = FALSE;
  DWORD reason = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessW(wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                             CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(), nullptr, &startup,
                             &process);
    if (!started) reason = GetLastError();
  }
  DWORD exitCode = static_cast<DWORD>(-1);
  if (!started) {
    const std::string message = "the test could not start the program: error " + std::to_string(reason) + "\n";
    DWORD written = 0;
    WriteFile(startup.hStdError, message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
  }
  if (started) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
  return static_cast<int>(exitCode);
}

#endif  // _WIN32

// Runs vlm-create with the arguments (already shell-quoted where needed), a clean environment
// apart from `environment`, and optional standard input; `runner` (a command such as setpriv with
// its options) runs it in its place.
inline CliResult runVlmCreate(const std::string& arguments,
                              const std::map<std::string, std::string>& environment = {},
                              const std::string& input = "", const std::string& runner = "") {
  ScratchDir io;
  std::ofstream(io.path() / "in", std::ios::binary) << input;
  CliResult result;
#ifdef _WIN32
  (void)runner;  // the tests that run it as another user are POSIX-only
  result.exitCode = runProcess(VLM_CREATE_PATH, shellWords(arguments), environment, io.path() / "in",
                               io.path() / "out", io.path() / "err");
#else
  std::string command = "env -i HOME=" + shellQuote(io.path().string());
  for (const auto& [name, value] : environment) command += " " + name + "=" + shellQuote(value);
  command += " " + (runner.empty() ? "" : runner + " ") + shellQuote(VLM_CREATE_PATH) + " " + arguments;
  command += " < " + shellQuote((io.path() / "in").string()) + " > " +
             shellQuote((io.path() / "out").string()) + " 2> " + shellQuote((io.path() / "err").string());
  const int status = std::system(command.c_str());
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  result.out = slurp(io.path() / "out");
  result.err = slurp(io.path() / "err");
  return result;
}

}  // namespace vlm::test
