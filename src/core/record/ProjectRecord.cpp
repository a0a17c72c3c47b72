/*
 * Turns a project record into text and back. The text has a header with a format number, lines of
 * a keyword and its value, blocks that state their length before their bytes, and an end line. The
 * reader takes this from the front, header first, and rest_ holds what is still unread. A header,
 * line or block it cannot accept throws ProjectRecordError, so the caller gets a complete record
 * or none. Writer and reader must change together.
 */
#include "record/ProjectRecord.h"

#include <charconv>

#include "base/Guid.h"

namespace vlm {
namespace {

// The blank at the end belongs to it: readHeader cuts off exactly this many bytes and takes all
// that remains as the number.
constexpr std::string_view kHeader = "Velmorand plugin project record ";
// The message in readHeader spells out the format it reads, so it has to change with this number.
constexpr int kFormatVersion = 1;

// The length counts the bytes alone, not the line feed added after them. A file `a.txt` holding
// `hi` becomes `file 2 a.txt`, then `hi`. Since the reader goes by length, the bytes may contain
// line feeds or even a line `end`.
void appendBlock(std::string& text, std::string_view keyword, std::string_view name, std::string_view bytes) {
  text += keyword;
  text += ' ';
  text += std::to_string(bytes.size());
  // Without a name there must be no blank either, because the reader takes everything after
  // `request ` as the number.
  if (!name.empty()) (text += ' ') += name;
  text += '\n';
  text += bytes;
  text += '\n';
}

// Capital letters only; a seed with small ones is written by projectRecordText but refused on
// reading.
bool isHexSeed(std::string_view seed) {
  if (seed.size() != 32) return false;
  for (char c : seed) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// A plain file name: no path of any kind, nothing a file system would read otherwise.
bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // The cast keeps bytes beyond ASCII, negative where char is signed, from passing as control
    // characters.
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

// Reads the record's lines and blocks from the front of the text.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : rest_(text) {}

  // After the header the lines may come in any order up to `end`. Only the seed is required; a
  // repeated tool, seed or request line replaces the earlier one.
  ProjectRecord read() {
    readHeader();
    ProjectRecord record;
    for (;;) {
      const std::string_view line = nextLine();
      const std::string_view keyword = line.substr(0, line.find(' '));
      // A line without a blank, such as `end`, is all keyword and has an empty value.
      const std::string_view value = line.size() > keyword.size() ? line.substr(keyword.size() + 1) : "";
      if (keyword == "end") break;
      if (keyword == "tool") {
        record.toolVersion = value;
      } else if (keyword == "seed") {
        if (!isHexSeed(value)) fail("its seed is not 32 hexadecimal digits");
        record.seed = value;
      } else if (keyword == "guid") {
        readGuid(value, record);
      } else if (keyword == "request") {
        record.requestJson = block(value);
      } else if (keyword == "file") {
        readFile(value, record);
      } else {
        fail("it has an unknown line \"" + std::string(line.substr(0, 40)) + "\"");
      }
    }
    if (!rest_.empty()) fail("it goes on after its end");
    if (record.seed.empty()) fail("it has no seed");
    return record;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw ProjectRecordError("the project record is damaged: " + what); }

  void readHeader() {
    const std::string_view header = nextLineOr("it is empty");
    if (!header.starts_with(kHeader)) throw ProjectRecordError("not a project record of this tool");
    const std::string_view version = header.substr(kHeader.size());
    int number = 0;
    const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), number);
    // The number must fill the rest of the line, so a record whose line ends were changed to CR LF
    // fails here: its version reads as `1` and a carriage return.
    if (error != std::errc() || end != version.data() + version.size()) fail("its header line is not whole");
    if (number != kFormatVersion) {
      throw ProjectRecordError("the project record has format " + std::string(version) +
                               ", which a newer version of the tool wrote; this one reads format 1");
    }
  }

  // A line counts only with its line feed, so a last line without one is reported as missing. The
  // returned view stays valid after rest_ moves on, since both look into the caller's text.
  std::string_view nextLineOr(const std::string& whenMissing) {
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) fail(whenMissing);
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }
  std::string_view nextLine() { return nextLineOr("it ends before its end line"); }

  // The bytes of a block whose length is `lengthText`, and the line feed after them.
  std::string block(std::string_view lengthText) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
    if (error != std::errc() || end != lengthText.data() + lengthText.size()) fail("a block length is not a number");
    // The size test comes first to keep the index in range, and it also demands the line feed:
    // with three bytes left, a length of 2 can pass and 3 cannot.
    if (length >= rest_.size() || rest_[length] != '\n') fail("a block is cut short");
    std::string bytes(rest_.substr(0, length));
    rest_.remove_prefix(length + 1);
    return bytes;
  }

  void readGuid(std::string_view value, ProjectRecord& record) {
    const std::size_t blank = value.find(' ');
    const std::string_view role = value.substr(0, blank);
    const std::string_view guid = blank == std::string_view::npos ? "" : value.substr(blank + 1);
    // The GUID must be in braces, the form stored in the record. The role ends at the first blank,
    // so it cannot contain one.
    if (role.empty() || !parseGuid(guid) || guid.front() != '{') fail("a GUID line is not a role and a GUID");
    record.guids[std::string(role)] = guid;
  }

  void readFile(std::string_view value, ProjectRecord& record) {
    // Only the first blank separates, so names may contain blanks: `12 My Plugin.rc` is 12 bytes
    // for `My Plugin.rc`.
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) fail("a file line has no name");
    const std::string name(value.substr(blank + 1));
    if (!isPlainFileName(name)) fail("a file name is not a plain name in the project directory");
    if (record.files.count(name) != 0) fail("it names the file " + name + " twice");
    record.files[name] = block(value.substr(0, blank));
  }

  std::string_view rest_;
};

}  // namespace

std::string projectRecordFileName(std::string_view projectName) {
  return std::string(projectName) + ".vlmproject";
}

// Tool version, seed, roles, GUIDs and file names are written as they are and must hold no line
// feed, which would end their line early.
std::string projectRecordText(const ProjectRecord& record) {
  std::string text = std::string(kHeader) + std::to_string(kFormatVersion) + "\n";
  text += "tool " + record.toolVersion + "\n";
  text += "seed " + record.seed + "\n";
  for (const auto& [role, guid] : record.guids) text += "guid " + role + " " + guid + "\n";
  appendBlock(text, "request", "", record.requestJson);
  for (const auto& [name, bytes] : record.files) appendBlock(text, "file", name, bytes);
  return text + "end\n";
}

ProjectRecord parseProjectRecord(std::string_view text) { return RecordReader(text).read(); }

}  // namespace vlm
