// A project directory that is not there yet appears whole or not at all: written into a hidden
// staging directory beside it and moved into place once.
#include <gtest/gtest.h>

#include "base/Paths.h"
#include "base/StagingFileName.h"
#include "codegen/CodeTemplates.h"
#include "support/FakePlatform.h"
#include "templates/BatchMemory.h"
#include "templates/TemplateGenerator.h"

namespace vlm {
namespace {

using test::fakePath;

const std::string kProjects = fakePath("/p/Projects");
const std::string kSdk = fakePath(kProjects + "/Media/VlmMediaAPI/SDK/VlmRecPluginSDK");
const std::string kParent = fakePath("/home/alice/Plugins");
const std::string kOut = fakePath(kParent + "/Cam");

class NewProjectDirectoryTest : public ::testing::Test {
 protected:
  NewProjectDirectoryTest() {
    request.projectName = "Cam";
    request.serialNumber = "CamSerial";
    for (test::FakePlatform* each : {&platform, &perFile}) {
      each->setVariable("VlmProjects", kProjects);
      const std::string templates = fakePath(kSdk + "/" + info().templateSubdir);
      each->addFile(fakePath(templates + "/VlmPluginVC7_1.cpp"), "// {projectname}\r\n");
      each->addFile(fakePath(templates + "/VlmPluginVC7_1.vcproj"), "Name=\"{projectname}\"");
      each->addFile(fakePath(templates + "/VlmPluginVC7_1.vcproj._UserConfig_.user"), "user");
      each->addFile(fakePath(templates + "/PluginActions.cpp"), "actions");
      each->addDirectory(kParent);
    }
    platform.stagesNewDirectories = true;
  }

  static const TemplateInfo& info() { return findCompilerTarget("VisualC 2003 (VC 7.1)")->pluginTemplate; }

  void generate(test::FakePlatform& on, test::RecordingHost& to, const std::string& out = kOut,
                BatchMemory* batch = nullptr) {
    const GenerationContext context{request, on, to, codeTemplates, batch};
    GenerateTemplate(context, out, info(), false, false);
  }

  // The names in the parent directory that have the staging form.
  std::vector<std::string> stagingNamesInParent() const {
    std::vector<std::string> names;
    for (const std::string& name : platform.listDirectory(kParent)) {
      if (isStagingFileName(name)) names.push_back(name);
    }
    return names;
  }

  test::FakePlatform platform;  // makes new directories whole
  test::FakePlatform perFile;   // writes them file by file
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
};

TEST_F(NewProjectDirectoryTest, AppearsWithTheFilesAndLogOfAFileByFileRun) {
  test::RecordingHost perFileHost;
  generate(platform, host);
  generate(perFile, perFileHost);
  EXPECT_EQ(platform.filesBelow(kOut).size(), 4u);
  EXPECT_EQ(platform.files, perFile.files);
  EXPECT_EQ(platform.directories, perFile.directories);
  EXPECT_EQ(host.log, perFileHost.log);
  EXPECT_TRUE(host.besideLog.empty());
  EXPECT_TRUE(platform.holdRequests.empty());  // nobody else can write into a directory not yet there
}

// Two template files that become one project file (their names differ in case only) are written
// file by file, the later over the earlier, as a run into an existing directory writes them.
TEST_F(NewProjectDirectoryTest, AFileWrittenTwiceIsWrittenFileByFile) {
  for (test::FakePlatform* each : {&platform, &perFile}) {
    each->addFile(fakePath(kSdk + "/" + info().templateSubdir + "/VLMPLUGINVC7_1.vcproj"), "Later=\"{projectname}\"");
  }
  test::RecordingHost perFileHost;
  generate(platform, host);
  generate(perFile, perFileHost);
  EXPECT_EQ(platform.files, perFile.files);
  EXPECT_EQ(host.log, perFileHost.log);
  EXPECT_TRUE(host.besideLog.empty());
  EXPECT_TRUE(stagingNamesInParent().empty());
}

// A batch writes each copy from the template file it read once: the same files and log as a run
// of its own, a later project of the batch gets what was read even when the file changed since,
// and a template that cannot be read fails its copy as it would alone.
TEST_F(NewProjectDirectoryTest, ABatchCopiesTheTemplateItReadOnce) {
  const std::string actions = fakePath(kSdk + "/" + info().templateSubdir + "/PluginActions.cpp");
  const std::string second = fakePath(kParent + "/Cam2");
  for (const bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "readable");
    test::FakePlatform alone = platform;
    test::FakePlatform batched = platform;
    if (unreadable) {
      alone.unreadable.insert(actions);
      batched.unreadable.insert(actions);
    }
    test::RecordingHost aloneHost, firstHost, secondHost;
    BatchMemory batch;
    generate(alone, aloneHost);
    generate(batched, firstHost, kOut, &batch);
    batched.addFile(actions, "changed while the batch runs");
    generate(batched, secondHost, second, &batch);

    EXPECT_EQ(batched.filesBelow(kOut), alone.filesBelow(kOut));
    for (const std::string& file : alone.filesBelow(kOut)) EXPECT_EQ(batched.file(file), alone.file(file)) << file;
    EXPECT_EQ(firstHost.log, aloneHost.log);
    EXPECT_EQ(firstHost.besideLog, aloneHost.besideLog);
    EXPECT_EQ(aloneHost.besideLog.size(), unreadable ? 1u : 0u);
    if (!unreadable) {
      EXPECT_EQ(batched.file(fakePath(second + "/PluginActions.cpp")), "actions");
    }
  }
}

// A run that fails part-way leaves no project directory (or the one that appeared meanwhile, as it
// was) and no staging directory, and says in one line beside the log what failed.
TEST_F(NewProjectDirectoryTest, FailurePartWayLeavesNothingAtTheName) {
  struct Row {
    const char* name;
    void (*inject)(test::FakePlatform&);
    std::string failure;
  };
  const Row rows[] = {
      {"a write fails after two files",
       [](test::FakePlatform& fake) { fake.writesBeforeFailure = 2; },
       "cannot write " + fakePath(kOut + "/Cam.vcproj") + ": No space left on device (injected)"},
      {"the directory appears meanwhile",
       [](test::FakePlatform& fake) { fake.appearingDirectories.insert(kOut); },
       "cannot create directory " + kOut + ": File exists"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::FakePlatform fake = platform;
    test::RecordingHost log;
    row.inject(fake);
    const bool appears = fake.appearingDirectories.count(kOut) != 0;
    generate(fake, log);
    if (appears) {
      EXPECT_TRUE(fake.directoryExists(kOut));
      EXPECT_TRUE(fake.filesBelow(kOut).empty());
    } else {
      EXPECT_FALSE(fake.fileExists(kOut));
    }
    EXPECT_EQ(fake.listDirectory(kParent), appears ? std::vector<std::string>{"Cam"} : std::vector<std::string>{});
    EXPECT_EQ(log.besideLog, std::vector<std::string>{row.failure});
    ASSERT_FALSE(log.log.empty());
    EXPECT_EQ(log.log.back(), "#### Error creating / copying " + kOut);
  }
}

// Beside the new directory: a staging directory a killed run left goes, with the user's files in
// it; one another run is filling stays, as does one holding another user's file and a directory of
// the user's named almost like one.
TEST_F(NewProjectDirectoryTest, StagingDirectoriesOfKilledRunsAreRemoved) {
  const std::string killed = fakePath(kParent + "/.vlm-partial-0123456789abcdef");
  const std::string filling = fakePath(kParent + "/.vlm-partial-fedcba9876543210");
  const std::string others = fakePath(kParent + "/.vlm-partial-00000000000000aa");
  const std::string usersOwn = fakePath(kParent + "/.vlm-partial-0123456789ABCDEF");
  platform.addFile(fakePath(killed + "/Cam.cpp"), "half of a file");
  platform.addFile(fakePath(filling + "/Cam.cpp"), "being written");
  platform.heldElsewhere.insert(filling);
  platform.addFile(fakePath(others + "/Cam.cpp"), "another user's");
  platform.othersFiles.insert(fakePath(others + "/Cam.cpp"));
  platform.addFile(fakePath(usersOwn + "/notes.txt"), "the user's notes");

  generate(platform, host);

  EXPECT_FALSE(platform.directoryExists(killed));
  EXPECT_EQ(platform.file(fakePath(filling + "/Cam.cpp")), "being written");
  EXPECT_EQ(platform.file(fakePath(others + "/Cam.cpp")), "another user's");
  EXPECT_EQ(platform.file(fakePath(usersOwn + "/notes.txt")), "the user's notes");
  EXPECT_EQ(stagingNamesInParent(), (std::vector<std::string>{".vlm-partial-00000000000000aa",
                                                              ".vlm-partial-fedcba9876543210"}));
  EXPECT_EQ(platform.filesBelow(kOut).size(), 4u);
}

// A batch looks for leftovers beside its projects once per directory: what a killed run left
// there goes with the batch's first project, and the next project beside it does not look again.
TEST_F(NewProjectDirectoryTest, ABatchClearsEachDirectoryOfLeftoversOnce) {
  const std::string killed = fakePath(kParent + "/.vlm-partial-0123456789abcdef");
  const std::string killedLater = fakePath(kParent + "/.vlm-partial-1123456789abcdef");
  platform.addFile(fakePath(killed + "/Cam.cpp"), "half of a file");
  BatchMemory batch;

  generate(platform, host, kOut, &batch);
  EXPECT_FALSE(platform.directoryExists(killed));
  EXPECT_EQ(batch.clearedDirectories.names(), (std::set<std::string>{kParent}));

  platform.addFile(fakePath(killedLater + "/Cam.cpp"), "half of a file");
  generate(platform, host, fakePath(kParent + "/Cam2"), &batch);
  EXPECT_TRUE(platform.directoryExists(killedLater));
  EXPECT_EQ(platform.filesBelow(fakePath(kParent + "/Cam2")).size(), 4u);

  generate(platform, host, fakePath(kParent + "/Cam3"));  // a run of its own looks again
  EXPECT_FALSE(platform.directoryExists(killedLater));
}

}  // namespace
}  // namespace vlm
