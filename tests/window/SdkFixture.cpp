#include "SdkFixture.h"

#include <QDir>
#include <QFile>

#include "templates/CompilerTargets.h"

namespace vlm::test {
namespace {

// Creates missing parent directories first. A failure aborts the whole test program, since no test
// could run on an incomplete fixture.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

// The table writes subdirectories with backslashes, which are turned into slashes to work on every
// platform.
QString templateDir(const QString& sdkRoot, const TemplateInfo& info) {
  return sdkRoot + QLatin1Char('/') +
         QString::fromStdString(info.templateSubdir).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void writePluginTemplate(const QString& sdkRoot, const CompilerTarget& target) {
  const TemplateInfo& info = target.pluginTemplate;
  const QString dir = templateDir(sdkRoot, info);
  // Delphi sources take the action code through a different placeholder from the C++ ones.
  const QByteArray mainSource = target.isDelphi
                                    ? QByteArray("{actionCodeInterface}\r\n{pluginrequestcode}\r\n")
                                    : QByteArray("{actionInclude}\r\n{pluginrequestcode}\r\n");
  writeFile(dir + QLatin1Char('/') + QString::fromStdString(info.mainSourceFile), mainSource);
  writeFile(dir + QLatin1Char('/') + QString::fromStdString(info.projectBaseName + "." + info.projectFileExt),
            "{projectname} {frameworkType}\r\n");
  writeFile(dir + QStringLiteral("/readme.txt"), "copied as it is {projectname}\r\n");
}

void writeDialogTemplate(const QString& sdkRoot, const CompilerTarget& target) {
  const TemplateInfo& info = target.dialogTemplate;
  const QString dir = templateDir(sdkRoot, info);
  writeFile(dir + QLatin1Char('/') + QString::fromStdString(info.projectBaseName + "." + info.projectFileExt),
            "{projectname} {frameworkType}\r\n");
  writeFile(dir + QStringLiteral("/DialogForm.txt"), "{projectname}\r\n");
  // Lets a test notice if a .scc file of a dialog tree is copied.
  writeFile(dir + QStringLiteral("/Source.scc"), "skipped\r\n");
}

}  // namespace

void writeSdkFixture(const QString& projectsDir, const QString& leaveOut) {
  const QString sdkRoot = projectsDir + QStringLiteral("/Media/VlmMediaAPI/SDK/VlmRecPluginSDK");
  for (const CompilerTarget& target : compilerTargets()) {
    // Targets without a batch key get no templates; naming a key leaves that compiler's trees out
    // as well.
    if (target.batchKey.empty() || QString::fromStdString(target.batchKey) == leaveOut) continue;
    writePluginTemplate(sdkRoot, target);
    writeDialogTemplate(sdkRoot, target);
  }
}

QString readTextFile(const QString& path) {
  QFile file(path);
  // The marker names the path, so a failed comparison shows which file was absent.
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(path);
  return QString::fromLatin1(file.readAll());
}

}  // namespace vlm::test
