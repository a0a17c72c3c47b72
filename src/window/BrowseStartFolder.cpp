/*
 * Expands the macros in the field's text, makes the path native and looks for the first directory
 * that exists, from the path itself upwards. Empty or relative text goes straight to the home
 * folder.
 */
#include "window/BrowseStartFolder.h"

#include <QDir>
#include <QFileInfo>

#include "base/Paths.h"
#include "base/Platform.h"
#include "request/Startup.h"

namespace vlm {
namespace {

QString withMacrosExpanded(QString text, const Platform& platform) {
  for (const DestinationMacro& entry : kDestinationMacros) {
    const QString macro = QString::fromLatin1(entry.macro.data(), static_cast<qsizetype>(entry.macro.size()));
    if (!text.contains(macro, Qt::CaseInsensitive)) continue;
    const QString value =
        QString::fromStdString(variableWithoutTrailingSeparator(platform, std::string(entry.variable)));
    text.replace(macro, value, Qt::CaseInsensitive);
  }
  return text;
}

}  // namespace

QString browseStartFolder(const QString& fieldText, const Platform& platform) {
  const QString path = QString::fromStdString(
      nativePath(withMacrosExpanded(fieldText.trimmed(), platform).toStdString()));
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return QDir::homePath();
  // cleanPath() drops a trailing slash, which the walk upwards relies on: for "/a/b/" path() would
  // give "/a/b" again, for "/a/b" it gives the parent "/a".
  QFileInfo folder(QDir::cleanPath(path));
  if (folder.isDir()) return folder.absoluteFilePath();
  // Up to the nearest existing parent; the bare root says nothing about the field.
  for (folder.setFile(folder.path()); !folder.isRoot(); folder.setFile(folder.path())) {
    if (folder.isDir()) return folder.absoluteFilePath();
  }
  return QDir::homePath();
}

}  // namespace vlm
