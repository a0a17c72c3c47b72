#include "ProjectTemplates/BrowseStartFolder.h"

#include <QDir>
#include <QFileInfo>

#include "base/Paths.h"
#include "base/Platform.h"

namespace vlm {
namespace {

struct MacroVariable {
  const char* macro;
  const char* variable;
};

// The macros the start-up DLL destination is written with, and the variables they stand for.
constexpr MacroVariable kMacroVariables[] = {
    {"$(VlmPath)", "VLMPATH"},
    {"$(VlmBinPath)", "VLMBINPATH"},
};

QString withMacrosExpanded(QString text, const Platform& platform) {
  for (const MacroVariable& entry : kMacroVariables) {
    const QString macro = QString::fromLatin1(entry.macro);
    if (!text.contains(macro, Qt::CaseInsensitive)) continue;
    const QString value =
        QString::fromStdString(variableWithoutTrailingSeparator(platform, entry.variable));
    text.replace(macro, value, Qt::CaseInsensitive);
  }
  return text;
}

}  // namespace

QString browseStartFolder(const QString& fieldText, const Platform& platform) {
  const QString path = QString::fromStdString(
      nativePath(withMacrosExpanded(fieldText.trimmed(), platform).toStdString()));
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return QDir::homePath();
  QFileInfo folder(QDir::cleanPath(path));
  if (folder.isDir()) return folder.absoluteFilePath();
  // Up to the nearest existing parent; the bare root says nothing about the field.
  for (folder.setFile(folder.path()); !folder.isRoot(); folder.setFile(folder.path())) {
    if (folder.isDir()) return folder.absoluteFilePath();
  }
  return QDir::homePath();
}

}  // namespace vlm
