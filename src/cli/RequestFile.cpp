#include "RequestFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "RequestError.h"
#include "base/Utf8Path.h"

namespace vlm::cli {
namespace {

[[noreturn]] void cannotRead(const std::string& file, const std::string& reason) {
  throw RequestError("cannot read the request file \"" + file + "\": " + reason);
}

std::string readAll(std::istream& in, const std::string& file) {
  std::string text;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) cannotRead(file, "the read failed");
  return text;
}

}  // namespace

std::string readRequestText(const std::string& file) {
  if (file == "-") return readAll(std::cin, "-");
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(utf8Path(file), error);
  if (error) cannotRead(file, error.message());
  if (std::filesystem::is_directory(status)) cannotRead(file, "it is a directory");
  errno = 0;
  std::ifstream in(utf8Path(file), std::ios::binary);
  if (!in) cannotRead(file, errno != 0 ? std::strerror(errno) : "it cannot be opened");
  return readAll(in, file);
}

}  // namespace vlm::cli
