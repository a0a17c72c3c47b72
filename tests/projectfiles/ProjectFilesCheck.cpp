// Checks generated plugin and dialog projects as the IDEs would open them:
//   vlm-project-files-check --sdk SDK_DIR [--require-test-host] ROOT...
// Every directory below a ROOT that holds files is one generated project directory (a plugin
// project and its dialog project may share it). Checked: every XML project file is well-formed
// and declares the code page it is written in; every file a project names (sources, resources,
// export definitions, the units of a .dpr, the test host of the debug settings) exists in the
// project directory or the SDK at the path it names, with the projects' macros resolved against
// the bundled SDK; per-user files carry the names the IDEs read; no placeholder is left; C++
// plugin projects compile the SDK's source; the exports of the Visual C++ projects match the
// entry functions of their sources; and no two projects share a project GUID.
// Prints one line per fault; exit status 1 when there was any.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "XmlReader.h"
#include "base/CodePage.h"
#include "base/Text.h"

namespace fs = std::filesystem;

namespace vlm::check {
namespace {

// Binary mode keeps the carriage returns and the bytes above 0x7F as they are on disk. A file that
// cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Strips double quotes along with blanks and line ends, so a quoted path such as "Demo.cpp" comes
// out bare. Text made of nothing else becomes empty.
std::string trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\"");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n\"") - first + 1);
}

// Pieces are trimmed and blank ones dropped, so "a; ;b" split at the semicolon gives a and b.
// Quotes do not protect a separator inside them.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!trim(part).empty()) parts.push_back(trim(part));
  }
  return parts;
}

// A value as MSBuild reads it: %XX stands for the character with that hexadecimal code.
std::string msbuildUnescaped(const std::string& text) {
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be present and valid, otherwise the percent sign is copied as it stands:
    // "a%20b" becomes "a b", while "50%" and "%zz" stay unchanged.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// INI sections (.dof, .dsk and the IDE options block of a .bpr): section -> key -> value.
using IniSections = std::map<std::string, std::map<std::string, std::string>>;

// Splits at the first equals sign, so "A=B=C" gives key A and value B=C. Keys and values are not
// trimmed, a repeated key keeps its last value, and keys ahead of the first section header land
// under the empty section name.
IniSections readIni(const std::string& text) {
  IniSections sections;
  std::string section;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The text was read in binary mode, so a Windows line end leaves a carriage return here; with
    // it the closing bracket of a section header would not be the last character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
      sections[section][line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return sections;
}

// Every placeholder the project creator fills, in any kind of file.
const std::vector<std::string> kPlaceholders = {
    "{projectname}", "{binDir}", "{serialnumber}", "{frameworkType}", "{pluginname}", "{runapplication}",
    "{runpath}", "{incpath}", "{libpath}", "{ProjectFileList}", "{projectguid}", "{devprop}",
    "{pluginrequestcode}", "{settingscode}", "{actionInclude}", "{actionCode}", "{whileLoop}",
    "{whileBody}", "{medialoopcode}", "{actionCodeInterface}", "{mediaDataLoopVars}",
    "{whilePreconditions}", "{uses}"};

// Libraries of the IDEs themselves, which neither the project nor the SDK holds.
const std::set<std::string> kIdeLibraries = {"vcl.lib", "rtl.lib", "import32.lib", "cw32mti.lib"};

// Runs the checks and gathers what they find. One instance has to see all the roots, because GUIDs
// and intermediate directories are compared across projects through the maps at the end of the
// class. Call finish after the last checkRoot, since it reports the totals.
class Checker {
 public:
  Checker(fs::path sdk, bool requireTestHost)
      : sdk_(std::move(sdk)), sdkParent_(sdk_.parent_path()), requireTestHost_(requireTestHost) {}

  // Roots must not overlap: a project visited a second time would find its own GUID already
  // recorded and be reported for it.
  void checkRoot(const fs::path& root) {
    if (!fs::is_directory(root)) {
      fault(root, "is not a directory");
      return;
    }
    // The recursive iterator yields what lies below the root but not the root itself, so the root
    // gets its own call.
    checkDirectory(root);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_directory()) checkDirectory(entry.path());
    }
  }

  int finish() {
    std::cout << "project-files-check: " << filesChecked_ << " files in " << directoriesChecked_
              << " project directories, " << guids_.size() << " project GUIDs, " << faults_ << " faults\n";
    return faults_ == 0 ? 0 : 1;
  }

 private:
  // A fault is printed and counted but does not stop the run; callers return early where later
  // checks would have nothing to work on.
  void fault(const fs::path& file, const std::string& what) {
    std::cout << file.string() << ": " << what << "\n";
    ++faults_;
  }

  // ---- Paths ---------------------------------------------------------------------------------
  // The path a project names, with the macros resolved; nothing when it lies outside the project
  // and the SDK (a macro of the IDE or of the developer's machine).
  std::optional<fs::path> resolve(std::string raw, const fs::path& dir) const {
    raw = trim(raw);
    // The macro stands for the folder that contains the SDK, not for the SDK itself: with the SDK
    // in /w/VlmRecPluginSDK, the name $(VLMSDKPATH)\VlmRecPluginSDK\include becomes
    // /w/VlmRecPluginSDK/include.
    replaceAllIn(raw, "$(VLMSDKPATH)", sdkParent_.string());
    replaceAllIn(raw, "$(ProjectDir)", dir.string() + "/");
    // Any macro still present after the two replacements is unknown here, so the path cannot be
    // judged and the caller decides what that means.
    if (raw.find("$(") != std::string::npos) return std::nullopt;
    // Project files write backslashes, which are ordinary name characters on Linux; they must be
    // turned before the path is split into its parts.
    std::replace(raw.begin(), raw.end(), '\\', '/');
    fs::path path(raw);
    if (path.is_relative()) path = dir / path;
    // Removing "." and ".." from the text lets later code compare paths and their beginnings
    // directly. The disk is not consulted, so a missing file resolves too.
    return path.lexically_normal();
  }

  // The path as it is on disk, letter case ignored as on Windows; nothing when it does not exist.
  static std::optional<fs::path> onDisk(const fs::path& path) {
    // Walks down from the root one part at a time and tries the exact spelling first. When that
    // fails, it lists the directory reached so far and takes an entry whose name differs just in
    // the case of ASCII letters. The result carries the spelling on disk.
    fs::path current = path.root_path();
    for (const fs::path& part : path.relative_path()) {
      if (part.empty() || part == ".") continue;
      fs::path next = current / part;
      if (!fs::exists(next)) {
        std::error_code error;
        bool found = false;
        // The error code keeps a directory that cannot be listed from throwing; the loop then has
        // no entries and the part counts as not found.
        for (const auto& entry : fs::directory_iterator(current, error)) {
          if (toLowerAscii(entry.path().filename().string()) == toLowerAscii(part.string())) {
            next = entry.path();
            found = true;
            break;
          }
        }
        if (!found) return std::nullopt;
      }
      current = next;
    }
    return current;
  }

  bool insideProjectOrSdk(const fs::path& path, const fs::path& dir) const {
    // A comparison of text from the start, so both sides must be absolute and normalised: resolve
    // does that for the path, and main passes canonical directories.
    const std::string text = path.string();
    return text.rfind(dir.string(), 0) == 0 || text.rfind(sdk_.string(), 0) == 0;
  }

  // A file the project names must be in the project directory or the SDK, and exist.
  void requireFile(const fs::path& file, const fs::path& dir, const std::string& raw, const std::string& role) {
    // Each name gives at most one fault, tested in order: an unresolved macro, a place outside
    // both trees, then a missing file. An empty name fails the last test, because it resolves to
    // the project directory, which is no regular file.
    const std::optional<fs::path> path = resolve(raw, dir);
    if (!path) {
      fault(file, role + " " + raw + " lies outside the project and the SDK");
    } else if (!insideProjectOrSdk(*path, dir)) {
      fault(file, role + " " + raw + " lies outside the project and the SDK (" + path->string() + ")");
    } else if (!onDisk(*path) || !fs::is_regular_file(*onDisk(*path))) {
      fault(file, role + " " + raw + " does not exist (" + path->string() + ")");
    }
  }

  // Output and intermediate directories stay inside the project.
  void requireDirectoryInside(const fs::path& file, const fs::path& dir, const std::string& raw,
                              const std::string& role, bool mustExist) {
    const std::string value = trim(raw);
    if (value.empty()) {
      fault(file, role + " is not set");
      return;
    }
    std::string plain = value;
    std::replace(plain.begin(), plain.end(), '\\', '/');
    // Normalising first brings hidden climbs to the front: "dcu/../../x" becomes "../x", so
    // looking at the first part is enough to see that it leaves the project.
    const fs::path normal = fs::path(plain).lexically_normal();
    // The colon test catches drive letters, which a Linux build would take for part of a relative
    // name. A leading macro is refused because it could point anywhere.
    if (normal.is_absolute() || plain.find("$(") == 0 || plain.find(':') != std::string::npos ||
        (!normal.empty() && *normal.begin() == "..")) {
      fault(file, role + " " + value + " is not inside the project");
    } else if (mustExist && plain.find("$(") == std::string::npos && !onDisk(dir / normal)) {
      fault(file, role + " " + value + " does not exist");
    }
  }

  // Debug settings: the SDK's test host, started in a directory that exists, with the plugin.
  void checkDebugSettings(const fs::path& file, const fs::path& dir, const std::string& host,
                          const std::string& workingDirectory, const std::string& arguments) {
    const std::optional<fs::path> hostPath = resolve(host, dir);
    // Normalised like the result of resolve, so the two can be compared directly. The comparison
    // heeds letter case, unlike the lookups through onDisk.
    const fs::path expected = (sdk_ / "Bin" / "PluginFormTest.exe").lexically_normal();
    if (!hostPath || *hostPath != expected) {
      fault(file, "debugs with " + host + " instead of the SDK's Bin/PluginFormTest.exe");
    } else if (!fs::is_directory(sdk_ / "Bin")) {
      fault(file, "the SDK has no Bin directory for the test host");
    } else if (requireTestHost_ && !onDisk(expected) && !onDisk(expected.parent_path() / "PluginFormTest")) {
      // The Linux build of the test host carries no .exe.
      fault(file, "the test host " + expected.string() + " does not exist");
    }
    const std::optional<fs::path> cwd = resolve(workingDirectory, dir);
    // The blank value needs a test of its own: resolve would turn it into the project directory,
    // which exists, and an unset working directory would pass.
    if (trim(workingDirectory).empty() || !cwd || !onDisk(*cwd) || !fs::is_directory(*onDisk(*cwd))) {
      fault(file, "debugs in the working directory \"" + workingDirectory + "\", which does not exist");
    }
    std::string args = trim(arguments);
    // A dialog project starts the host's dialog mode: --dialog <dialog DLL> <plugin DLL>
    const bool isDialog = endsWith(toLowerAscii(file.filename().string().substr(0, file.filename().string().find('.'))),
                                   "dialog");
    if (isDialog) {
      // Without the leading switch the rest stays empty and is reported below. The 9 is the length
      // of "--dialog " with its blank.
      std::string rest = args.rfind("--dialog ", 0) == 0 ? trim(args.substr(9)) : std::string();
      std::erase(rest, '"');
      const std::string lower = toLowerAscii(rest);
      // Two DLLs are wanted: the first is the target macro or a name ending in .dll before a
      // blank, and the whole ends in .dll. For example, "$(targetpath) demo.dll" passes, while
      // "demo.dll" alone does not.
      if (rest.empty() || (lower.rfind("$(targetpath) ", 0) != 0 && lower.find(".dll ") == std::string::npos) ||
          !endsWith(lower, ".dll")) {
        fault(file, "starts the test host with \"" + arguments + "\" instead of --dialog <dialog DLL> <plugin DLL>");
      }
      return;
    }
    std::erase(args, '"');
    // The macro must match in its exact spelling, while a DLL written out by name may use any
    // letter case.
    if (args != "$(TargetPath)" && !endsWith(toLowerAscii(args), ".dll")) {
      fault(file, "starts the test host with \"" + arguments + "\" instead of the plugin DLL");
    }
  }

  // ---- One project directory -----------------------------------------------------------------
  void checkDirectory(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories that hold just other directories are no projects and do not enter the count.
    if (files.empty()) return;
    // The order of a directory listing is unspecified. Sorting keeps the output stable, and also
    // which of two projects in the directory is named as the first owner of a shared GUID.
    std::sort(files.begin(), files.end());
    ++directoriesChecked_;
    for (const fs::path& file : files) {
      ++filesChecked_;
      checkFile(file, dir);
    }
    // Works on the directory as a whole, because the exported names and the functions behind them
    // stand in different files.
    checkExports(dir, files);
  }

  void checkFile(const fs::path& file, const fs::path& dir) {
    const std::string name = file.filename().string();
    const std::string ext = toLowerAscii(file.extension().string());
    // Icons and compiled resources are counted but not read, as they are binary.
    if (ext == ".ico" || ext == ".res") return;
    const std::string bytes = readBytes(file);
    // Searches the raw bytes before any parsing, so a leftover placeholder is reported even if it
    // also makes the file unreadable as XML.
    for (const std::string& placeholder : kPlaceholders) {
      if (bytes.find(placeholder) != std::string::npos) fault(file, "still holds the placeholder " + placeholder);
    }
    if (ext == ".vcproj" || ext == ".user" || ext == ".bpr" || ext == ".cbproj" || ext == ".dproj" ||
        ext == ".bdsproj" || ext == ".local") {
      checkXmlFile(file, dir, ext, bytes);
    } else if (ext == ".dof") {
      checkDof(file, dir, bytes);
    } else if (ext == ".cfg") {
      checkCfg(file, dir, bytes);
    } else if (ext == ".dsk") {
      // The four characters removed are ".dsk": Demo.dsk belongs to Demo.dpr.
      checkPerUserName(file, dir, name.substr(0, name.size() - 4) + ".dpr");
      IniSections ini = readIni(decodeAnsi(bytes));
      for (const auto& [key, value] : ini["Modules"]) {
        // Other keys of the section, such as a count, do not name files and are passed over.
        if (key.rfind("Module", 0) == 0) requireFile(file, dir, value, "the module");
      }
    } else if (ext == ".dpr") {
      checkDpr(file, dir, decodeAnsi(bytes));
    } else if (ext == ".rc") {
      checkRc(file, dir, decodeAnsi(bytes));
    }
  }

  // A per-user file belongs to the project file its name starts with.
  void checkPerUserName(const fs::path& file, const fs::path& dir, const std::string& projectFile) {
    // Looks for the exact spelling in the project directory itself, without the search that onDisk
    // makes.
    if (!fs::exists(dir / projectFile)) {
      fault(file, "is named for a project file " + projectFile + " that the project does not have");
    }
  }

  void checkXmlFile(const fs::path& file, const fs::path& dir, const std::string& ext, const std::string& bytes) {
    const XmlResult xml = readXml(bytes);
    // Nothing else can be checked without a document. A wrong encoding, by contrast, is reported
    // and the checks go on.
    if (!xml.document) {
      fault(file, "is not well-formed XML: " + xml.error);
      return;
    }
    if (toLowerAscii(xml.document->declaredEncoding) != "windows-1252") {
      fault(file, "does not declare the encoding windows-1252 it is written in");
    }
    const XmlElement& root = *xml.document->root;
    const std::string name = file.filename().string();
    if (ext == ".vcproj") {
      checkVcproj(file, dir, root);
    } else if (ext == ".user") {
      const std::size_t at = name.find(".vcproj.");
      // At least two dots must follow ".vcproj.", which is 8 characters long. In
      // Demo.vcproj.PC.User.user the rest is PC.User.user and has exactly two.
      if (at == std::string::npos || std::count(name.begin() + static_cast<long>(at) + 8, name.end(), '.') < 2) {
        fault(file, "is not named <project>.vcproj.<computer>.<user>.user");
      } else {
        // Adding 7 keeps ".vcproj" but not the dot after it, giving Demo.vcproj.
        checkPerUserName(file, dir, name.substr(0, at + 7));
      }
      for (const XmlElement* debug : root.descendants("DebugSettings")) {
        checkDebugSettings(file, dir, value(debug, "Command"), value(debug, "WorkingDirectory"),
                           value(debug, "CommandArguments"));
      }
    } else if (ext == ".local") {
      // Cuts off ".local", so Demo.dproj.local leaves Demo.dproj, whose own extension is then
      // tested.
      const std::string project = name.substr(0, name.size() - 6);
      const std::string projectExt = toLowerAscii(fs::path(project).extension().string());
      if (projectExt != ".dproj" && projectExt != ".bdsproj" && projectExt != ".cbproj") {
        fault(file, "is not named <project>.dproj.local, .bdsproj.local or .cbproj.local");
      } else {
        checkPerUserName(file, dir, project);
      }
    } else if (ext == ".bpr") {
      checkBpr(file, dir, root);
    } else {
      // What remains here is .dproj, .cbproj and .bdsproj.
      checkMsbuildProject(file, dir, ext, root);
    }
  }

  // A missing attribute reads as an empty string, so callers treat it like one that is present but
  // empty.
  static std::string value(const XmlElement* element, const std::string& key) {
    const std::string* found = element->attribute(key);
    return found ? *found : "";
  }

  void recordGuid(const fs::path& file, const std::string& guid) {
    // Braces are required and hexadecimal letters must be capitals. With a single accepted
    // spelling, equal GUIDs are equal strings and the map lookup finds them.
    static const std::regex kGuid(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
    if (!std::regex_match(guid, kGuid)) {
      fault(file, "has the project GUID \"" + guid + "\", which is not a GUID");
      return;
    }
    // The first project keeps the entry, so each later one with the same GUID is reported against
    // that first one.
    auto [it, inserted] = guids_.emplace(guid, file.string());
    if (!inserted) fault(file, "has the project GUID " + guid + " of " + it->second);
  }

  // The sources a project compiles, resolved; remembered to check the SDK source and the exports.
  void compiles(const fs::path& file, const fs::path& dir, const std::string& raw) {
    requireFile(file, dir, raw, "the source");
    // A source that does not exist is reported above and still remembered; reading it later gives
    // empty text.
    if (std::optional<fs::path> path = resolve(raw, dir)) compiled_[file].push_back(*path);
  }

  // The directories and files the configurations of a Visual C++ project write: every project
  // of a directory has intermediate directories of its own (objects, .pdb files and build logs
  // of a plugin and its dialog must not meet), and each configuration writes its own DLL.
  void checkVcprojOutputs(const fs::path& file, const fs::path& dir, const XmlElement& root) {
    // This set lives for one project and compares its configurations, whereas intermediates_ lasts
    // for the whole run and compares projects.
    std::set<std::string> outputs;
    for (const XmlElement* configuration : root.descendants("Configuration")) {
      const std::string name = value(configuration, "Name");
      // The name has the form "Debug|Win32", of which the macro stands for the part before the
      // bar. Without a bar the whole name is used.
      const std::string configurationName = name.substr(0, name.find('|'));
      auto expand = [&](std::string text) {
        text = replaceAll(text, "$(ConfigurationName)", configurationName);
        text = replaceAll(text, "$(ProjectName)", file.stem().string());
        text = replaceAll(text, "$(OutDir)", value(configuration, "OutputDirectory"));
        // Lower case throughout, because Windows would write "Debug" and "debug" to the same
        // place.
        return toLowerAscii(text);
      };
      const std::string intermediate = expand(value(configuration, "IntermediateDirectory"));
      // The project directory is part of the key, so equal relative names in different directories
      // do not meet. For Demo.vcproj, "$(ProjectName)\$(ConfigurationName)" in the Debug
      // configuration becomes "demo\debug".
      auto [it, inserted] = intermediates_.emplace((dir / intermediate).string(), file.string());
      // Configurations of the same project may share an intermediate directory; another project in
      // that directory may not.
      if (!inserted && it->second != file.string()) {
        fault(file, "shares the intermediate directory " + intermediate + " with " + it->second);
      }
      for (const XmlElement* tool : configuration->descendants("Tool")) {
        if (value(tool, "Name") != "VCLinkerTool") continue;
        const std::string output = expand(value(tool, "OutputFile"));
        if (!outputs.insert(output).second) {
          fault(file, "writes " + output + " in more than one configuration");
        }
        // Visual C++ 2005 and 2008 link against libraries of their own, not those of 2003
        const std::string version = value(&root, "Version");
        if ((version == "8.00" || version == "9.00") &&
            value(tool, "AdditionalLibraryDirectories").find("\\VC\\71") != std::string::npos) {
          fault(file, "lists the Visual C++ 2003 libraries (lib\\VC\\71) in a version " + version + " project");
        }
      }
    }
  }

  void checkVcproj(const fs::path& file, const fs::path& dir, const XmlElement& root) {
    recordGuid(file, value(&root, "ProjectGUID"));
    checkVcprojOutputs(file, dir, root);
    for (const XmlElement* entry : root.descendants("File")) {
      const std::string path = value(entry, "RelativePath");
      // C++ sources go through compiles so that they are remembered; headers, resources and other
      // files just have to exist.
      if (endsWith(toLowerAscii(path), ".cpp")) {
        compiles(file, dir, path);
      } else {
        requireFile(file, dir, path, "the file");
      }
    }
    // Tools are listed per configuration, so a name missing from several configurations is
    // reported for each of them.
    for (const XmlElement* tool : root.descendants("Tool")) {
      if (value(tool, "Name") == "VCLinkerTool") {
        const std::string def = value(tool, "ModuleDefinitionFile");
        if (def.empty()) {
          fault(file, "links without a module definition file, so its exports keep decorated names");
        } else {
          requireFile(file, dir, def, "the module definition file");
        }
        for (const std::string& library : split(value(tool, "AdditionalDependencies"), ' ')) {
          requireFile(file, dir, library, "the library");
        }
      }
      // Read from every tool, since an absent attribute gives an empty list and costs nothing.
      for (const std::string& include : split(value(tool, "AdditionalIncludeDirectories"), ';')) {
        checkSdkDirectory(file, dir, include);
      }
    }
    // Has to follow the loop over the files, which fills the list of sources it reads.
    requireSdkSource(file, dir);
  }

  // A search path into the bundled SDK must exist; others belong to the developer's machine.
  void checkSdkDirectory(const fs::path& file, const fs::path& dir, const std::string& raw) {
    // Other search paths are left alone, including those with macros that resolve does not know.
    if (trim(raw).rfind("$(VLMSDKPATH)\\VlmRecPluginSDK\\include", 0) != 0) return;
    const std::optional<fs::path> path = resolve(raw, dir);
    if (!path || !onDisk(*path)) fault(file, "searches " + raw + ", which the SDK does not have");
  }

  // A C++ plugin project (one that compiles the entry function) compiles the SDK's source too.
  void requireSdkSource(const fs::path& file, const fs::path&) {
    const std::vector<fs::path>& sources = compiled_[file];
    // The text of the sources decides whether this is a plugin project, not its name. A project
    // without the plugin entry macro in its sources, such as one for a dialog alone, is let off.
    const bool isPlugin = std::any_of(sources.begin(), sources.end(), [](const fs::path& source) {
      return readBytes(source).find("VLM_PLUGIN_ENTRY") != std::string::npos;
    });
    if (!isPlugin) return;
    const fs::path sdkSource = (sdk_ / "include" / "VlmRecPluginSDK.cpp").lexically_normal();
    // Finds the SDK's source by exact comparison, which works because compiles and checkBpr store
    // paths that resolve has normalised.
    if (std::find(sources.begin(), sources.end(), sdkSource) == sources.end()) {
      fault(file, "does not compile the SDK's include/VlmRecPluginSDK.cpp");
    }
  }

  void checkBpr(const fs::path& file, const fs::path& dir, const XmlElement& root) {
    std::map<std::string, std::string> macros;
    // Both blocks go into one map, from which the options below are read by name. An option that
    // is absent reads as empty, so its list has no elements.
    for (const auto& child : root.children) {
      if (child->name == "MACROS" || child->name == "OPTIONS") {
        for (const auto& macro : child->children) macros[macro->name] = value(macro.get(), "value");
      }
    }
    if (macros["CFLAG1"].find("-b-") != std::string::npos) {
      fault(file, "compiles enumerations smaller than int (-b-), which the SDK's records do not expect");
    }
    // The project's own directory comes first, so a source there is taken before one of the same
    // name in a PATHCPP directory.
    std::vector<std::string> sourceDirs = {"."};
    for (const std::string& path : split(macros["PATHCPP"], ';')) sourceDirs.push_back(path);
    for (const std::string& object : split(macros["OBJFILES"], ' ')) {
      // The project lists objects, not sources, so the source name is derived: Demo.obj loses its
      // four last characters and becomes Demo.cpp.
      const std::string source = object.substr(0, object.size() - 4) + ".cpp";
      bool found = false;
      for (const std::string& sourceDir : sourceDirs) {
        // A directory with an unknown macro resolves to nothing and is skipped; the object is
        // reported if no other directory has its source.
        const std::optional<fs::path> path = resolve(sourceDir + "\\" + source, dir);
        if (path && onDisk(*path)) {
          found = true;
          compiled_[file].push_back(*path);
          break;
        }
      }
      if (!found) fault(file, "links " + object + " but no directory of PATHCPP holds " + source);
    }
    // With IncludeVerInfo=1 the IDE writes the version information into the project's own
    // resource file <project>.res; a resource script of the project may then hold none, nor be
    // named like the project (its .res would be the IDE's)
    bool ideVersionInfo = false;
    for (const XmlElement* options : root.descendants("IDEOPTIONS")) {
      // The element's text is itself an INI file, read with the same function as the .dof and .dsk
      // files.
      IniSections ini = readIni(options->text);
      ideVersionInfo = ideVersionInfo || trim(ini["Version Info"]["IncludeVerInfo"]) == "1";
    }
    const std::string projectResource = toLowerAscii(file.stem().string() + ".res");
    for (const std::string& resource : split(macros["RESFILES"], ' ')) {
      // The IDE creates this resource itself, so its absence is no fault and the checks for
      // scripts below are skipped.
      if (ideVersionInfo && toLowerAscii(resource) == projectResource) {
        if (fs::exists(dir / (file.stem().string() + ".rc"))) {
          fault(file, "has a resource script named like the project, whose " + resource +
                          " is the one the IDE writes its version information into");
        }
        continue;
      }
      // Compiled resources are built from scripts, so the script is what must exist: Extra.res
      // asks for Extra.rc.
      const std::string script = resource.substr(0, resource.size() - 4) + ".rc";
      requireFile(file, dir, script, "the resource script of");
      if (ideVersionInfo && fs::exists(dir / script) &&
          readBytes(dir / script).find("VERSIONINFO") != std::string::npos) {
        fault(file, "gets a second VERSIONINFO from " + script + " beside the IDE's version information");
      }
    }
    for (const std::string& library : split(macros["LIBFILES"], ' ')) {
      // The set holds lower-case names, hence the conversion before the lookup. Libraries not in
      // it must lie in the project or the SDK.
      if (kIdeLibraries.count(toLowerAscii(library)) == 0) requireFile(file, dir, library, "the library");
    }
    for (const XmlElement* entry : root.descendants("FILE")) {
      requireFile(file, dir, value(entry, "FILENAME"), "the file");
    }
    for (const std::string& include : split(macros["INCLUDEPATH"], ';')) checkSdkDirectory(file, dir, include);
    for (const XmlElement* options : root.descendants("IDEOPTIONS")) {
      IniSections ini = readIni(options->text);
      auto& parameters = ini["Parameters"];
      checkDebugSettings(file, dir, parameters["HostApplication"], parameters["DebugCWD"], parameters["RunParams"]);
    }
    // Comes last because the loop over OBJFILES has to record the sources first.
    requireSdkSource(file, dir);
  }

  // Project files of the MSBuild-based IDEs (.dproj, .cbproj) and the .bdsproj.
  void checkMsbuildProject(const fs::path& file, const fs::path& dir, const std::string& ext, const XmlElement& root) {
    // MSBuild reads %XX escapes in the .dproj and .cbproj; the .bdsproj is no MSBuild file
    auto read = [&ext](const std::string& raw) { return ext == ".bdsproj" ? raw : msbuildUnescaped(raw); };
    if (ext != ".bdsproj") {
      const auto guids = root.descendants("ProjectGuid");
      // Exactly one is expected, and it is recorded just in that case, so a project with several
      // does not fill the map with doubtful entries.
      if (guids.size() != 1) {
        fault(file, "has " + std::to_string(guids.size()) + " project GUIDs instead of one");
      } else {
        recordGuid(file, guids.front()->text);
      }
      if (root.descendants("Borland.Personality").empty()) fault(file, "has no personality section");
      for (const XmlElement* main : root.descendants("MainSource")) {
        // The element can also hold the bare word MainSource, which marks an entry and names no
        // file, so it is skipped like an empty one.
        if (!trim(main->text).empty() && trim(main->text) != "MainSource") requireFile(file, dir, read(main->text), "the main source");
      }
    }
    // These entries just have to exist. CppCompile is handled apart below, because its sources
    // must also be remembered for the SDK check.
    for (const char* item : {"DelphiCompile", "DCCReference", "ResourceCompile", "FormResources", "LibFiles"}) {
      for (const XmlElement* entry : root.descendants(item)) requireFile(file, dir, read(value(entry, "Include")), "the file");
    }
    for (const XmlElement* entry : root.descendants("CppCompile")) compiles(file, dir, read(value(entry, "Include")));
    // Demanded of .dproj files here and of .bdsproj files further down. A .cbproj may leave it
    // out, but a directory it does name is checked all the same.
    if (ext == ".dproj" && root.descendants("DCC_DcuOutput").empty()) {
      fault(file, "sets no unit output directory, so units are written beside their sources");
    }
    for (const XmlElement* output : root.descendants("DCC_DcuOutput")) {
      requireDirectoryInside(file, dir, output->text, "the unit output directory", true);
    }
    std::map<std::string, std::string> parameters;
    for (const XmlElement* parameter : root.descendants("Parameters")) {
      // Elements of this name without a Name attribute carry no setting and are passed over. A
      // repeated name keeps its last text.
      if (parameter->attribute("Name")) parameters[value(parameter, "Name")] = parameter->text;
    }
    // This format keeps its settings in elements told apart by a Name attribute, so the element
    // names searched above do not find them.
    if (ext == ".bdsproj") {
      for (const XmlElement* source : root.descendants("Source")) {
        if (value(source, "Name") == "MainSource") requireFile(file, dir, source->text, "the main source");
      }
      for (const XmlElement* entry : root.descendants("File")) requireFile(file, dir, value(entry, "Name"), "the file");
      bool unitOutput = false;
      for (const XmlElement* directory : root.descendants("Directories")) {
        if (value(directory, "Name") == "UnitOutputDir") {
          unitOutput = true;
          requireDirectoryInside(file, dir, directory->text, "the unit output directory", true);
        }
      }
      if (!unitOutput) fault(file, "sets no unit output directory, so units are written beside their sources");
    }
    checkDebugSettings(file, dir, parameters["HostApplication"], parameters["DebugCWD"], parameters["RunParams"]);
    // Of the three formats handled here, the check for the SDK's C++ source applies to the
    // C++Builder one.
    if (ext == ".cbproj") requireSdkSource(file, dir);
  }

  void checkDof(const fs::path& file, const fs::path& dir, const std::string& bytes) {
    IniSections ini = readIni(decodeAnsi(bytes));
    // A missing section or key reads as an empty string, which is reported as a directory that is
    // not set.
    requireDirectoryInside(file, dir, ini["Directories"]["UnitOutputDir"], "the unit output directory", true);
    auto& parameters = ini["Parameters"];
    checkDebugSettings(file, dir, parameters["HostApplication"], parameters["DebugCWD"], parameters["RunParams"]);
  }

  void checkCfg(const fs::path& file, const fs::path& dir, const std::string& bytes) {
    std::istringstream in(decodeAnsi(bytes));
    bool unitOutput = false;
    for (std::string line; std::getline(in, line);) {
      // -NS and -NH are switches of their own and name no unit directory. "-Ndcu" leaves "dcu"
      // after the two characters are cut; quotes and a carriage return are removed by the callee.
      if (line.rfind("-N", 0) == 0 && line.size() > 2 && line[2] != 'S' && line[2] != 'H') {  // -N<dir>
        unitOutput = true;
        requireDirectoryInside(file, dir, line.substr(2), "the unit output directory", true);
      }
    }
    if (!unitOutput) fault(file, "sets no unit output directory (-N), so units are written beside their sources");
  }

  void checkDpr(const fs::path& file, const fs::path& dir, const std::string& text) {
    // Matches the path in a clause such as "Main in 'Main.pas'". Units listed without a path are
    // not matched, as the compiler finds them through its search path.
    static const std::regex kUnitIn(R"(\bin\s+'([^']+)')", std::regex::icase);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kUnitIn); it != std::sregex_iterator(); ++it) {
      requireFile(file, dir, (*it)[1].str(), "the unit");
    }
    if (toLowerAscii(text).find("{$r *.res}") == std::string::npos) {
      fault(file, "does not link its resource ({$R *.res}): no version information and no icon");
    } else {
      // The asterisk in the directive stands for the project's own name, so Demo.dpr needs
      // Demo.res.
      requireFile(file, dir, file.stem().string() + ".res", "the resource");
    }
  }

  void checkRc(const fs::path& file, const fs::path& dir, const std::string& text) {
    static const std::regex kIcon(R"(\bICON\s+\"([^\"]+)\")");
    // Takes just names in double quotes; headers in angle brackets come from the compiler's own
    // directories and are not looked for.
    static const std::regex kInclude(R"(#include\s+\"([^\"]+)\")");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kIcon); it != std::sregex_iterator(); ++it) {
      requireFile(file, dir, (*it)[1].str(), "the icon");
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kInclude); it != std::sregex_iterator(); ++it) {
      const std::string header = (*it)[1].str();
      // A header may lie beside the script or in the SDK's include directory, and letter case is
      // ignored in both.
      if (!onDisk(dir / header) && !onDisk(sdk_ / "include" / header)) {
        fault(file, "includes " + header + ", which neither the project nor the SDK holds");
      }
    }
  }

  // Every name a module definition file exports is an entry function of the project's sources,
  // and every entry function is exported under its plain name.
  void checkExports(const fs::path& dir, const std::vector<fs::path>& files) {
    // The second group is the function's name: "VLM_PLUGIN_ENTRY int __stdcall Run(" gives Run.
    // The macro, return type, calling convention and name must stand on one line.
    static const std::regex kEntry(R"(VLM_(PLUGIN|DIALOG)_ENTRY\s+[\w:]+\s+__stdcall\s+(\w+)\s*\()");
    std::set<std::string> entries;
    std::set<std::string> exported;
    bool anyDefinition = false;
    for (const fs::path& file : files) {
      const std::string ext = toLowerAscii(file.extension().string());
      const std::string text = readBytes(file);
      if (ext == ".cpp") {
        // Only the lines that start an entry function go through the expression.
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
          std::smatch match;
          // The cheap test at the start of the line comes first, which also leaves out indented or
          // commented uses of the macro.
          if (line.rfind("VLM_", 0) == 0 && std::regex_search(line, match, kEntry)) entries.insert(match[2].str());
        }
      } else if (ext == ".def") {
        anyDefinition = true;
        std::istringstream in(text);
        bool inExports = false;
        for (std::string line; std::getline(in, line);) {
          // Cuts off a comment, which starts with a semicolon, before trimming, so a line with
          // nothing but a comment counts as blank.
          const std::string word = trim(line.substr(0, line.find(';')));
          if (word.empty()) continue;
          if (word == "EXPORTS") {
            inExports = true;
          } else if (inExports) {
            // Keeps the exported name and drops an ordinal or an internal name: "Run @1" and
            // "Run=Other" both give Run. Lines ahead of EXPORTS are ignored.
            exported.insert(word.substr(0, word.find_first_of(" \t@=")));
          }
        }
      }
    }
    // Without a module definition file there is no list to compare with, so entry functions alone
    // are no fault.
    if (!anyDefinition) return;
    // The sets are compared in both directions: first exports without a function, then functions
    // without an export.
    for (const std::string& name : exported) {
      if (entries.count(name) == 0) fault(dir, "exports " + name + ", which no source defines as an entry function");
    }
    for (const std::string& name : entries) {
      if (exported.count(name) == 0) fault(dir, "the entry function " + name + " is in no module definition file");
    }
  }

  // Must stay declared ahead of sdkParent_, because members are initialised in this order and the
  // constructor derives the parent from it.
  fs::path sdk_;
  fs::path sdkParent_;
  bool requireTestHost_;
  int faults_ = 0;
  int filesChecked_ = 0;
  int directoriesChecked_ = 0;
  // Project GUID -> the first project file that had it, over all roots.
  std::map<std::string, std::string> guids_;
  std::map<std::string, std::string> intermediates_;  // intermediate directory -> its project file
  // Project file -> the resolved sources it compiles, filled by compiles and checkBpr and read by
  // requireSdkSource.
  std::map<fs::path, std::vector<fs::path>> compiled_;
};

}  // namespace
}  // namespace vlm::check

int main(int argc, char** argv) {
  std::string sdk;
  bool requireTestHost = false;
  std::vector<std::string> roots;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // If --sdk is the last argument it has no value and falls through to the roots; the SDK then
    // stays unset unless given earlier, and the usage text appears.
    if (argument == "--sdk" && i + 1 < argc) {
      sdk = argv[++i];
    } else if (argument == "--require-test-host") {
      requireTestHost = true;
    } else {
      roots.push_back(argument);
    }
  }
  // Status 2 marks a call that could not be carried out, apart from status 1 for faults in the
  // projects.
  if (sdk.empty() || roots.empty() || !fs::is_directory(sdk)) {
    std::cerr << "usage: vlm-project-files-check --sdk SDK_DIR [--require-test-host] ROOT...\n";
    return 2;
  }
  // The canonical form makes the path absolute and resolves links. The parent directory behind
  // $(VLMSDKPATH) depends on that: a bare relative "sdk" would have an empty parent.
  vlm::check::Checker checker(fs::weakly_canonical(sdk), requireTestHost);
  // The roots get the same form as the SDK, since paths are later compared as text.
  for (const std::string& root : roots) checker.checkRoot(fs::weakly_canonical(root));
  return checker.finish();
}
