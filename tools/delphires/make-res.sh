#!/usr/bin/env bash
# Rebuilds the project resources (.res) of the Delphi templates from PluginResources.rc and
# DialogResources.rc with MinGW-w64's windres. Every Delphi project names its resource with
# {$R *.res}, so each template tree holds one, named after its project base name; the project
# creator writes it under the project's name. Run after changing the .rc files or the icon, and
# commit the results.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sdk="$here/../../sdk/VlmRecPluginSDK"
windres="${WINDRES:-x86_64-w64-mingw32-windres}"
command -v "$windres" >/dev/null || { echo "make-res: $windres is missing (binutils-mingw-w64-x86-64)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$sdk/Templates/Delphi/Delphi7/PluginIcon.ico" "$work/PluginIcon.ico"
for kind in Plugin Dialog; do
  cp "$here/${kind}Resources.rc" "$work/"
  (cd "$work" && "$windres" -O res -i "${kind}Resources.rc" -o "${kind}Resources.res")
done
# template directory | project base name | resource
for entry in "Templates/Delphi/Delphi7|VlmPluginDelphi7|Plugin" \
             "Templates/Delphi/Delphi2006|Delphi2006|Plugin" \
             "Templates/Delphi/Delphi2009|Delphi2009|Plugin" \
             "TemplatesSettingsDialog/Delphi/Delphi7|VlmPluginDialogDelphi7|Dialog" \
             "TemplatesSettingsDialog/Delphi/Delphi2006|VlmPluginDialogDelphi2006|Dialog" \
             "TemplatesSettingsDialog/Delphi/Delphi2009|VlmPluginDialogDelphi2009|Dialog"; do
  IFS='|' read -r directory base kind <<<"$entry"
  cp "$work/${kind}Resources.res" "$sdk/$directory/$base.res"
done
