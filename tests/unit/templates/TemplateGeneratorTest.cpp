/*
 * Runs GenerateTemplate against a fake platform and a recording host and checks the files, the log
 * and the messages it leaves. A test first adds template files below kSdk, then generates into
 * kOut, then compares what stands there. Log lines are mostly compared as whole lists, because
 * their order shows the order of the walk and where it stopped. Plugin and dialog templates are
 * tested apart: a plugin run fills some files and copies the others byte by byte, while a dialog
 * run fills placeholders in its other files too.
 */
#include <gtest/gtest.h>

#include "codegen/CodeTemplates.h"
#include "base/Paths.h"
#include "support/FakePlatform.h"
#include "templates/BatchMemory.h"
#include "templates/TemplateGenerator.h"

namespace vlm {
namespace {

using test::fakePath;

// The value the fixture gives VlmProjects. kSdk has to stay the same fixed path below it, since
// runs find the templates through that variable and the tests put them there.
const std::string kProjects = fakePath("/p/Projects");
const std::string kSdk = fakePath(kProjects + "/Media/VlmMediaAPI/SDK/VlmRecPluginSDK");
const std::string kOut = fakePath("/home/alice/Plugins/Cam");
// The length is needed because the first byte is zero: without it the string would end up empty.
// The CR LF at the end would show a copy that translates line ends.
const std::string kIcon("\x00\x01\xFF\r\n", 5);

// The name must be one that findCompilerTarget knows, since the result is dereferenced at once.
// Tests keep references into the target, so it has to outlive this call.
const CompilerTarget& target(const char* name) { return *findCompilerTarget(name); }

// GoogleTest builds a new fixture for each test, so variables, files and failures set on the
// platform in one test do not reach the next.
class TemplateGeneratorTest : public ::testing::Test {
 protected:
  // VlmProjects leads to the templates, while VLMSDKPATH shows up here as the "SDK Path: /sdk" log
  // line. The two differ on purpose, so a mix-up of them would fail the tests.
  TemplateGeneratorTest() {
    platform.setVariable("VlmProjects", kProjects);
    platform.setVariable("VLMSDKPATH", "/sdk");
    request.projectName = "Cam";
    request.pluginDestinationDir = "$(VlmPath)\\MediaPlugins";
    request.serialNumber = "CamSerial";
  }

  // The calls below pass bare flags in this order: true, false is a Delphi plugin project, and
  // false, true a dialog project of another target. The context names no batch, so each run reads
  // its templates itself.
  void generate(const TemplateInfo& info, bool isDelphi, bool isDialog) {
    const GenerationContext context{request, platform, host, codeTemplates};
    GenerateTemplate(context, kOut, info, isDelphi, isDialog);
  }

  // The name may contain a directory, as "sub/inner.txt" does; that is how tests make the walk
  // meet a sub-directory.
  void addTemplateFile(const TemplateInfo& info, const std::string& name, const std::string& bytes) {
    const std::string& dir = info.templateSubdir;  // "\" counts as a separator
    platform.addFile(fakePath(kSdk + "/" + dir + "/" + name), bytes);
  }

  // A plugin template of each kind of file: filled ones, the per-user file, a byte copy of a text
  // and one of a binary file (kIcon).
  void addPluginTemplateFiles(const TemplateInfo& info) {
    addTemplateFile(info, "VlmPluginVC7_1.cpp", "// bin {binDir}\r\n");
    addTemplateFile(info, "VlmPluginVC7_1.vcproj", "Name=\"{projectname}\" Out=\"{binDir}\"");
    // Two parts of this name change: VlmPluginVC7_1 becomes Cam and _UserConfig_ becomes
    // PC1.alice, which gives Cam.vcproj.PC1.alice.user.
    addTemplateFile(info, "VlmPluginVC7_1.vcproj._UserConfig_.user", "{runapplication}|{runpath}");
    // Holds a placeholder although it is copied, so that filling it by mistake would change its
    // content and be noticed.
    addTemplateFile(info, "PluginActions.cpp", "{projectname}");
    addTemplateFile(info, "res.ico", kIcon);
  }

  // Drops the lines for the SDK path, the blank and the created directory. The log must hold at
  // least these three, or the range would start past its end.
  std::vector<std::string> logAfterHeader() const {
    return {host.log.begin() + 3, host.log.end()};
  }

  // Left to write new directories file by file, so files written before a failure can be looked
  // for in kOut afterwards.
  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
};

TEST_F(TemplateGeneratorTest, PluginProjectRenamesFillsAndCopies) {
  const TemplateInfo& info = target("VisualC 2003 (VC 7.1)").pluginTemplate;
  addPluginTemplateFiles(info);

  generate(info, false, false);

  // By first byte, P (0x50) comes before V (0x56) and r (0x72). Cam.cpp therefore follows
  // PluginActions.cpp: its place comes from VlmPluginVC7_1.cpp, not from its new name.
  const std::vector<std::string> expectedLog = {
      "SDK Path: /sdk",
      "",
      "Creating directory " + kOut,  // entries in byte order of their template names
      "Creating file " + fakePath(kOut + "/PluginActions.cpp"),
      "Creating file " + fakePath(kOut + "/Cam.cpp"),
      "Creating file " + fakePath(kOut + "/Cam.vcproj"),
      "Creating file " + fakePath(kOut + "/Cam.vcproj.PC1.alice.user"),
      "Creating file " + fakePath(kOut + "/res.ico"),
  };
  EXPECT_EQ(host.log, expectedLog);
  EXPECT_TRUE(host.messages.empty());
  // $(VlmPath) has to arrive unexpanded: the destination directory of the request goes into
  // {binDir} as it was given.
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.vcproj")), "Name=\"Cam\" Out=\"$(VlmPath)\\MediaPlugins\"");
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.vcproj.PC1.alice.user")),
            fakePath(kSdk + "/Bin/PluginFormTest.exe") + "|" + kPathSeparator);  // VLMBINPATH unset: a lone separator
  EXPECT_EQ(platform.file(fakePath(kOut + "/PluginActions.cpp")), "{projectname}");  // byte copy
  EXPECT_EQ(platform.file(fakePath(kOut + "/res.ico")), kIcon);
  // Searched for and not compared whole, so the test holds whatever else the filled main source
  // contains.
  EXPECT_NE(platform.file(fakePath(kOut + "/Cam.cpp")).find("// bin $(VlmPath)\\MediaPlugins"),
            std::string::npos);
}

// Over a project it wrote before (the batch mode's second run), a run writes only the files that
// differ from what it generates: the developer's changes, a missing file and an unreadable one
// become the generation again, and each file left alone says "Up to date". Copies are compared
// with the template as the batch read it once and as a run alone reads it.
TEST_F(TemplateGeneratorTest, ARunOverItsOwnProjectWritesOnlyTheFilesThatDiffer) {
  const TemplateInfo& info = target("VisualC 2003 (VC 7.1)").pluginTemplate;
  addPluginTemplateFiles(info);
  addTemplateFile(info, "Readme.txt", "read me");
  const std::string userFile = fakePath(kOut + "/Cam.vcproj.PC1.alice.user");
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batch" : "alone");
    BatchMemory batch;
    // Both runs of a pass share this context. In the batch pass the second run therefore compares
    // with templates remembered from the first.
    const GenerationContext context{request, platform, host, codeTemplates, batched ? &batch : nullptr};
    GenerateTemplate(context, kOut, info, false, false);
    // A snapshot of the whole platform, templates included, so the comparison at the end also
    // shows that the second run left the templates as they were.
    const auto firstRun = platform.files;
    platform.addFile(fakePath(kOut + "/Cam.vcproj"), "Name=\"Cam\" Changed=\"by the developer\"");
    platform.files.erase(fakePath(kOut + "/PluginActions.cpp"));
    platform.addFile(fakePath(kOut + "/res.ico"), kIcon + "more");  // same start, longer
    platform.addFile(fakePath(kOut + "/Readme.txt"), "read mE");     // same size, last byte differs
    // A project file that cannot be read cannot be shown to be equal, so the run has to count it
    // as different and write it.
    platform.unreadable.insert(userFile);
    // Log and write count start afresh here, so that the expectations below see the second run
    // alone.
    host.log.clear();
    platform.writesDone = 0;

    GenerateTemplate(context, kOut, info, false, false);

    const std::vector<std::string> expectedLog = {
        "SDK Path: /sdk",
        "",
        "Creating directory " + kOut,
        "Creating file " + fakePath(kOut + "/PluginActions.cpp"),
        "Creating file " + fakePath(kOut + "/Readme.txt"),
        "Up to date " + fakePath(kOut + "/Cam.cpp"),
        "Creating file " + fakePath(kOut + "/Cam.vcproj"),
        "Creating file " + userFile,
        "Creating file " + fakePath(kOut + "/res.ico"),
    };
    EXPECT_EQ(host.log, expectedLog);
    EXPECT_EQ(platform.writesDone, 5);  // all but the main source
    // The mark would otherwise carry over into the batch pass.
    platform.unreadable.clear();
    EXPECT_EQ(platform.files, firstRun);
    // Removes the project's files so that the batch pass, too, begins with a first run that has to
    // write each of them.
    for (const std::string& file : platform.filesBelow(kOut)) platform.files.erase(file);
  }
}

TEST_F(TemplateGeneratorTest, DialogProjectFillsEveryFileAndSkipsSourceControlFiles) {
  const TemplateInfo& info = target("VisualC 2003 (VC 7.1)").dialogTemplate;
  // The two names part here: in a project-named file {pluginname} gives "Cam" and {projectname}
  // "CamDialog", whereas in DialogMain.h both give "CamDialog".
  addTemplateFile(info, "VlmPluginDialogVC7_1.cpp", "{pluginname}/{projectname}");
  addTemplateFile(info, "VlmPluginDialogVC7_1.vcproj", "{pluginname}/{projectname}/{frameworkType}");
  addTemplateFile(info, "DialogMain.h", "{pluginname}/{projectname}/{frameworkType}/{serialnumber}");
  addTemplateFile(info, "mssccprj.scc", "x");
  addTemplateFile(info, "Other.SCC", "{projectname}");
  request.guiFramework = "MFC";

  generate(info, false, true);

  EXPECT_EQ(platform.file(fakePath(kOut + "/CamDialog.cpp")), "Cam/CamDialog");
  EXPECT_EQ(platform.file(fakePath(kOut + "/CamDialog.vcproj")), "Cam/CamDialog/pfMFC");
  EXPECT_EQ(platform.file(fakePath(kOut + "/DialogMain.h")), "CamDialog/CamDialog/pfMFC/CamSerial");
  EXPECT_FALSE(platform.hasFile(fakePath(kOut + "/mssccprj.scc")));
  EXPECT_EQ(platform.file(fakePath(kOut + "/Other.SCC")), "CamDialog");  // the skip is case-sensitive
  // The skipped mssccprj.scc leaves no line at all, neither a creation nor an error.
  const std::vector<std::string> expectedLog = {
      "Creating file " + fakePath(kOut + "/DialogMain.h"),
      "Creating file " + fakePath(kOut + "/Other.SCC"),
      "Creating file " + fakePath(kOut + "/CamDialog.cpp"),
      "Creating file " + fakePath(kOut + "/CamDialog.vcproj"),
  };
  EXPECT_EQ(logAfterHeader(), expectedLog);
}

// The dialog's parts that follow the declared settings reach every file of a dialog project, the
// project-named resource script included, in the framework of the template's target; a plugin
// project's files keep such placeholders as they are.
TEST_F(TemplateGeneratorTest, DialogFilesGetTheDeclaredSettingsInTheirTargetsFramework) {
  struct Case {
    const char* target;
    bool isDelphi;
    std::string projectFile;  // a project-named file of the dialog template
    std::string read;         // how the framework reads the setting
    std::string buttonTop;    // below the one row, in the framework's units
  };
  const Case cases[] = {
      {"VisualC 2003 (VC 7.1)", false, "VlmPluginDialogVC7_1.rc",
       "    ShowInt(IDC_SETTINGGAIN, values.ReadInt(L\"Gain\", 12));", "74"},
      {"VisualC 2008 (VC 9.0) C++/CLI - managed", false, "VlmPluginDialogCLR.cpp",
       "            ShowInt(editSettingGain, values.ReadInt(L\"Gain\", 12));", "80"},
      {"CBuilder 6", false, "VlmPluginDialogBCB6.cpp",
       "    EditSettingGain->Text = IntToStr(values.ReadInt(L\"Gain\", 12));", "84"},
      {"Delphi 2006 - BDS", true, "VlmPluginDialogDelphi2006.dpr",
       "  EditSettingGain.Text := IntToStr(ReadSettingInt(settings, 'Gain', 12));", "84"},
  };
  // One declared setting with its default, so each read expected above names Gain and 12, and the
  // buttons stand below a single row.
  request.deviceSettingRows = {{"Gain", "12"}};
  for (const Case& c : cases) {
    const TemplateInfo& info = target(c.target).dialogTemplate;
    // Part.txt does not carry the project's name, so it shows that ordinary dialog files are
    // filled as well. Each case writes it to the same kOut, over the one before, so it must be
    // checked before the next run.
    addTemplateFile(info, "Part.txt", "{dialogSettingReads}");
    addTemplateFile(info, c.projectFile, "{dialogButtonTop}");

    generate(info, c.isDelphi, true);

    // The generated comment is indented like the read it precedes: "    ShowInt(" has its first
    // non-blank at 4, which gives four blanks and "//".
    const std::string comment = c.isDelphi ? "  //" : c.read.substr(0, c.read.find_first_not_of(' ')) + "//";
    const std::string reads = platform.file(fakePath(kOut + "/Part.txt"));
    EXPECT_TRUE(reads.starts_with(comment)) << c.target << ": " << reads;
    // The read must be the very last text, with no line break after it, since the template's own
    // text goes on from there.
    EXPECT_TRUE(reads.ends_with("\r\n" + c.read)) << c.target << ": " << reads;
    // Swaps the template's stem for the project's name and keeps what follows from the first dot:
    // VlmPluginDialogVC7_1.rc becomes CamDialog.rc.
    const std::string projectFile = "CamDialog" + c.projectFile.substr(c.projectFile.find('.'));
    EXPECT_EQ(platform.file(fakePath(kOut + "/" + projectFile)), c.buttonTop) << c.target;
  }
  const TemplateInfo& plugin = target("VisualC 2003 (VC 7.1)").pluginTemplate;
  addTemplateFile(plugin, "VlmPluginVC7_1.vcproj", "{dialogSettingReads}");
  generate(plugin, false, false);
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.vcproj")), "{dialogSettingReads}");
}

TEST_F(TemplateGeneratorTest, EachProjectGetsOneFreshGuidSharedByItsProjectFiles) {
  const CompilerTarget& vc9 = target("VisualC 2008 (VC 9.0)");
  addTemplateFile(vc9.pluginTemplate, "VlmPluginVC9_0.vcproj", "P{projectguid}");
  addTemplateFile(vc9.pluginTemplate, "VlmPluginVC9_0.sln", "S{projectguid}");
  addTemplateFile(vc9.pluginTemplate, "PluginActions.cpp", "{projectguid}");  // copied, not filled
  addTemplateFile(vc9.dialogTemplate, "VlmPluginDialogVC9_0.vcproj", "D{projectguid}");
  addTemplateFile(vc9.dialogTemplate, "Other.h", "{projectguid}");  // not a project file

  // The fake platform's GUIDs count up, so the order of these runs decides the numbers: the plugin
  // project gets the one ending in 1, the dialog project the one ending in 2. A GUID drawn per
  // file would give Cam.sln and Cam.vcproj different ones.
  generate(vc9.pluginTemplate, false, false);
  generate(vc9.dialogTemplate, false, true);

  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.vcproj")), "P{00000000-0000-4000-8000-000000000001}");
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.sln")), "S{00000000-0000-4000-8000-000000000001}");
  EXPECT_EQ(platform.file(fakePath(kOut + "/PluginActions.cpp")), "{projectguid}");
  EXPECT_EQ(platform.file(fakePath(kOut + "/CamDialog.vcproj")), "D{00000000-0000-4000-8000-000000000002}");
  EXPECT_EQ(platform.file(fakePath(kOut + "/Other.h")), "{projectguid}");
}

TEST_F(TemplateGeneratorTest, DelphiMainSourceKeepsItsNameWhateverItsCase) {
  const TemplateInfo& info = target("Delphi 7").pluginTemplate;
  addTemplateFile(info, "pluginmain.PAS", "{binDir}");
  addTemplateFile(info, "VlmPluginDelphi7.dpr", "{incpath}|{libpath}|{ProjectFileList}");
  generate(info, true, false);
  EXPECT_TRUE(platform.hasFile(fakePath(kOut + "/pluginmain.PAS")));
  // The comparison is exact, so the order of the include directories, the semicolons and the
  // capitals in $(VLMProjects) all count. For this target {libpath} and {ProjectFileList} stay in
  // the text as they are.
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.dpr")),
            "$(VLMSDKPATH)\\VlmRecPluginSDK\\include;$(VLMSDKPATH)\\include;"
            "$(VlmProjects)\\VlmPLC\\Export;$(VlmProjects)\\VlmDBI;"
            "$(VLMProjects)\\Media\\VlmMediaAPI\\SDK\\VlmRecPluginSDK\\Include|{libpath}|{ProjectFileList}");
}

TEST_F(TemplateGeneratorTest, UserConfigMarkerIsReplacedOnlyInItsOwnSpelling) {
  const TemplateInfo& info = target("Delphi 7").pluginTemplate;
  addTemplateFile(info, "VlmPluginDelphi7._userconfig_.x", "a");
  addTemplateFile(info, "notes._UserConfig_.txt", "b");
  generate(info, true, false);
  // The stem still becomes Cam; just the marker in the wrong case stays, so renaming the project
  // part does not depend on finding the marker.
  EXPECT_TRUE(platform.hasFile(fakePath(kOut + "/Cam._userconfig_.x")));
  // A byte copy keeps the template's name even where the marker was found.
  EXPECT_TRUE(platform.hasFile(fakePath(kOut + "/notes._UserConfig_.txt")));
}

TEST_F(TemplateGeneratorTest, SubDirectoryInPluginTemplateIsReportedAndTheWalkGoesOn) {
  const TemplateInfo& info = target("Delphi 7").pluginTemplate;
  addTemplateFile(info, "a.txt", "a");
  addTemplateFile(info, "sub/inner.txt", "i");
  addTemplateFile(info, "z.txt", "z");
  generate(info, true, false);
  // The directory is tried like a file to copy, so its "Creating file" line comes first and the
  // error line then names that entry alone. z.txt sorts after it and proves that the walk went on.
  const std::vector<std::string> expectedLog = {
      "Creating file " + fakePath(kOut + "/a.txt"),
      "Creating file " + fakePath(kOut + "/sub"),
      "#### Error creating / copying " + fakePath(kOut + "/sub"),
      "Creating file " + fakePath(kOut + "/z.txt"),
  };
  EXPECT_EQ(logAfterHeader(), expectedLog);
  EXPECT_TRUE(platform.hasFile(fakePath(kOut + "/z.txt")));
}

TEST_F(TemplateGeneratorTest, SubDirectoryInDialogTemplateEndsTheWalk) {
  const TemplateInfo& info = target("Delphi 7").dialogTemplate;
  addTemplateFile(info, "a.pas", "a");
  addTemplateFile(info, "sub/inner.txt", "i");
  addTemplateFile(info, "z.pas", "z");
  generate(info, true, true);
  // The error line names the project directory and not the entry, unlike in a plugin template,
  // because here the whole run ends. z.pas sorts after sub and is never reached.
  const std::vector<std::string> expectedLog = {
      "Creating file " + fakePath(kOut + "/a.pas"),
      "Creating file " + fakePath(kOut + "/sub"),
      "#### Error creating / copying " + kOut,
  };
  EXPECT_EQ(logAfterHeader(), expectedLog);
  EXPECT_FALSE(platform.hasFile(fakePath(kOut + "/z.pas")));
}

TEST_F(TemplateGeneratorTest, UnwritableTargetEndsTheWalkAndKeepsWhatWasWritten) {
  const TemplateInfo& info = target("VisualC 2003 (VC 7.1)").pluginTemplate;
  addTemplateFile(info, "VlmPluginVC7_1.cpp", "main");
  addTemplateFile(info, "VlmPluginVC7_1.vcproj", "project");
  addTemplateFile(info, "VlmPluginVC7_1.vcproj._UserConfig_.user", "user");
  // Makes kOut exist before the run, with a file the generator knows nothing of, which has to
  // survive the failure.
  platform.addFile(fakePath(kOut + "/mine.txt"), "the user's own");
  // Cam.vcproj is a filled file. A failure to write one ends a plugin run, whereas a failed byte
  // copy costs that copy alone.
  platform.unwritable.insert(fakePath(kOut + "/Cam.vcproj"));
  generate(info, false, false);
  // A creation is logged before the write is tried, so Cam.vcproj has its line although it was
  // never written.
  const std::vector<std::string> expectedLog = {
      "Creating file " + fakePath(kOut + "/Cam.cpp"),
      "Creating file " + fakePath(kOut + "/Cam.vcproj"),
      "#### Error creating / copying " + kOut,
  };
  EXPECT_EQ(logAfterHeader(), expectedLog);
  EXPECT_TRUE(platform.hasFile(fakePath(kOut + "/Cam.cpp")));
  EXPECT_FALSE(platform.hasFile(fakePath(kOut + "/Cam.vcproj.PC1.alice.user")));
  EXPECT_EQ(platform.file(fakePath(kOut + "/mine.txt")), "the user's own");
}

TEST_F(TemplateGeneratorTest, MissingTemplateDirectoryIsShownAndTheDirectoryStillCreated) {
  const TemplateInfo& info = target("Delphi 7").pluginTemplate;
  generate(info, true, false);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Velmorand plugin template directory not found");
  EXPECT_EQ(host.messages[0].text,
            "Could not find template directory:\r\n\r\n[" + fakePath(kSdk + "/Templates/Delphi/Delphi7") + "]\r\n\r\n"
            "Possibly due to a corrupted SDK installation\r\n"
            "Project generation will fail - please try to reinstall the Velmorand SDK ");
  EXPECT_TRUE(platform.directoryExists(kOut));
  // No more than the three header lines were logged: the missing templates are told in a message
  // and leave no error line.
  EXPECT_TRUE(logAfterHeader().empty());
}

TEST_F(TemplateGeneratorTest, WithoutVariablesTheSdkIsFoundBesideTheProgram) {
  // Takes away both variables the fixture set. The missing VLMSDKPATH accounts for the one message
  // and for the empty path in the log.
  platform.variables.clear();
  const TemplateInfo& info = target("Delphi 7").pluginTemplate;
  platform.addFile(fakePath("/opt/Velmorand/VlmRecPluginSDK/Templates/Delphi/Delphi7/VlmPluginDelphi7.dpr"),
                   "{runapplication}|{runpath}");
  generate(info, true, false);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "Velmorand environment variable [VLMSDKPATH] not found. Velmorand SDK not installed ?");
  EXPECT_EQ(host.log[0], "SDK Path: ");
  // Without variables both values come from the program's own surroundings, and {runpath} then has
  // no separator at its end.
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.dpr")),
            fakePath("/opt/Velmorand/VlmRecPluginSDK/Bin/PluginFormTest.exe") + "|" + fakePath("/opt/Velmorand/Bin"));
}

TEST_F(TemplateGeneratorTest, BlankProjectsVariableLocatesTheSdkButAddsNoPaths) {
  platform.setVariable("VlmProjects", "  ");
  platform.setVariable("VLMBINPATH", "/host/bin/");
  // The path starts with the two blanks of the variable, since its value is used untrimmed to find
  // the templates.
  platform.addFile(fakePath("  /Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC9_0/VlmPluginVC9_0.vcproj"),
                   "{incpath}|{libpath}|{runpath}");
  generate(target("VisualC 2008 (VC 9.0)").pluginTemplate, false, false);
  // A blank variable counts as unset for the search paths, so no $(VlmProjects) entries follow.
  // VLMBINPATH ends in exactly one separator: "/host/bin/" must not come out with two.
  EXPECT_EQ(platform.file(fakePath(kOut + "/Cam.vcproj")),
            std::string("$(VLMSDKPATH)\\VlmRecPluginSDK\\include;$(VLMSDKPATH)\\Include|"
                        "$(VLMSDKPATH)\\VlmRecPluginSDK\\lib;$(VLMSDKPATH)\\lib\\VC\\71|/host/bin") +
                kPathSeparator);
}

TEST_F(TemplateGeneratorTest, FailedByteCopyIsReportedAndTheWalkGoesOn) {
  const TemplateInfo& info = target("Delphi 7").pluginTemplate;
  addTemplateFile(info, "a.txt", "a");
  addTemplateFile(info, "b.txt", "b");
  platform.unwritable.insert(fakePath(kOut + "/a.txt"));
  generate(info, true, false);
  // a.txt has the error line under its own name and b.txt still follows, because a plugin run
  // treats each byte copy by itself.
  const std::vector<std::string> expectedLog = {
      "Creating file " + fakePath(kOut + "/a.txt"),
      "#### Error creating / copying " + fakePath(kOut + "/a.txt"),
      "Creating file " + fakePath(kOut + "/b.txt"),
  };
  EXPECT_EQ(logAfterHeader(), expectedLog);
  EXPECT_EQ(platform.file(fakePath(kOut + "/b.txt")), "b");
}

TEST_F(TemplateGeneratorTest, ProjectDirectoryIsCreatedWithAllParents) {
  ForceProjectDirectory(platform, fakePath("/a/b/c"));
  EXPECT_TRUE(platform.directoryExists(fakePath("/a")));
  EXPECT_TRUE(platform.directoryExists(fakePath("/a/b/c")));
}

TEST_F(TemplateGeneratorTest, UnreadableNamesAreReportedAndNamedEmpty) {
  // The computer's name can still be read, so the result keeps "PC1" and the dot, and the part
  // after the dot is empty.
  platform.user.reset();
  EXPECT_EQ(GetUserConfigName(platform, host), "PC1.");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Can not get Local Name !");
}

// The Visual C++ IDEs name the per-user file after the user's domain; a computer in no domain
// is its own (USERDOMAIN unset or blank).
TEST_F(TemplateGeneratorTest, PerUserFileNameTakesTheDomainBeforeTheComputer) {
  // Taken from the platform so that the test does not repeat the fake user's name.
  const std::string user = platform.user.value_or("");
  platform.variables["USERDOMAIN"] = "OFFICE";
  EXPECT_EQ(GetUserConfigName(platform, host), "OFFICE." + user);
  // One blank must work like no variable at all; taken literally it would give a file name that
  // starts with a blank.
  platform.variables["USERDOMAIN"] = " ";
  EXPECT_EQ(GetUserConfigName(platform, host), "PC1." + user);
  platform.variables.erase("USERDOMAIN");
  EXPECT_EQ(GetUserConfigName(platform, host), "PC1." + user);
  // Falling back to the computer's name is a normal case, so the user is told nothing.
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace vlm
