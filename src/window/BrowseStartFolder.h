#pragma once
// Where the folder chooser starts for a directory field: the field's folder itself when it
// exists, else its nearest existing parent. The build-tool macros the DLL destination field holds
// ("$(VlmPath)", "$(VlmBinPath)") stand for their environment variables' values, and backslashes
// for the native separator. A field that leads to no existing folder below the root starts at the
// home folder.
#include <QString>

namespace vlm {

class Platform;

QString browseStartFolder(const QString& fieldText, const Platform& platform);

}  // namespace vlm
