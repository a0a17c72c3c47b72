#pragma once
// A small SDK below a temporary projects directory: for each target the batch mode uses (and
// "VisualC 2008 (VC 9.0)"), a plugin and a dialog template of three files whose placeholders show
// what a run was asked for: registration, action include, framework type.
#include <QString>

namespace vlm::test {

// Writes the templates below projectsDir/Media/VlmMediaAPI/SDK/VlmRecPluginSDK. A template whose
// batch key is `leaveOut` is not written (its directory is missing).
void writeSdkFixture(const QString& projectsDir, const QString& leaveOut = QString());

QString readTextFile(const QString& path);

}  // namespace vlm::test
