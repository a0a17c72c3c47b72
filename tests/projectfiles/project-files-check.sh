#!/usr/bin/env bash
# Project file check: writes the twenty batch projects and, for every target, a plugin with a
# non-ASCII name, actions and its dialog project, one whose names and directory hold what XML and
# MSBuild read specially (& ; % ' " < > $( @(), and a plain plugin, then checks them with
# vlm-project-files-check (XML, referenced files, per-user file names, exports, project GUIDs).
# It also checks the template trees (no literal project GUID, {projectguid} only where a
# project file holds its GUID) and that the checker itself finds planted faults.
#
#   project-files-check.sh --vlm-create PROGRAM --checker PROGRAM --templates SDK_SOURCE_DIR
#                          --work DIR [--test-host required|optional]
set -euo pipefail

die() { echo "project-files-check: $*" >&2; exit 2; }

vlm_create="" checker="" templates="" work="" host_option=()
while (($#)); do
  case "$1" in
    --vlm-create) vlm_create="$2"; shift 2 ;;
    --checker) checker="$2"; shift 2 ;;
    --templates) templates="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --test-host) [[ "$2" != required ]] || host_option=(--require-test-host); shift 2 ;;
    *) die "unknown argument $1" ;;
  esac
done
[[ -x "$vlm_create" ]] || die "vlm-create not found: $vlm_create"
[[ -x "$checker" ]] || die "the checker was not found: $checker"
[[ -d "$templates/Templates" ]] || die "no template trees in $templates"
[[ -n "$work" ]] || die "--work is missing"

sdk="$(cd "$(dirname "$vlm_create")/.." && pwd)"
unset VlmProjects
export VLMSDKPATH="$(dirname "$sdk")"
rm -rf "$work"
mkdir -p "$work"
failed=0

# ---- The template trees ------------------------------------------------------------------------
guid='[{][0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}[}]'
if grep -rlaE "$guid" "$templates/Templates" "$templates/TemplatesSettingsDialog"; then
  echo "project-files-check: the template files above hold a literal GUID; write {projectguid}"
  failed=1
fi
if grep -rnaF '{projectguid}' "$templates/Templates" "$templates/TemplatesSettingsDialog" |
   grep -vE 'ProjectGUID="[{]projectguid[}]"|<ProjectGuid>[{]projectguid[}]</ProjectGuid>'; then
  echo "project-files-check: {projectguid} stands above where no project GUID belongs"
  failed=1
fi

# ---- Generation --------------------------------------------------------------------------------
run() {  # run WHAT ARGUMENTS...
  local what="$1" output
  shift
  output="$("$vlm_create" "$@" 2>&1)" || { echo "$what: vlm-create failed:"; echo "$output"; exit 1; }
}

run batch createall --root "$work/batch"

mapfile -t actions < <("$vlm_create" actions --json | sed -n 's/^    "name": "\([A-Za-z0-9_]*\)",$/\1/p')
((${#actions[@]} > 3)) || die "could not read the action catalog from vlm-create actions --json"

# display name | directory | framework of the dialog
targets=(
  "Delphi 7|Delphi7|VCL"
  "Delphi 2006 - BDS|Delphi2006|VCL"
  "Delphi 2009 - Codegear RAD Studio|Delphi2009|VCL"
  "VisualC 2003 (VC 7.1)|VC7_1|MFC"
  "VisualC 2005 (VC 8.0)|VC8_0|MFC"
  "VisualC 2005 (VC 8.0) C++/CLI - managed|VC8_0_CPP_CLI|Winforms"
  "VisualC 2008 (VC 9.0)|VC9_0|MFC"
  "VisualC 2008 (VC 9.0) C++/CLI - managed|VC9_0_CPP_CLI|Winforms"
  "CBuilder 6|BCB6|VCL"
  "CBuilder 2009 Codegear RAD Studio|CB2009|VCL"
)
for target in "${targets[@]}"; do
  IFS='|' read -r name directory framework <<<"$target"
  # A plugin whose names the code page must carry, with actions, settings and its dialog project.
  # The project name has no blank (C++Builder 6 lists object files separated by blanks) and is
  # plain ASCII where it becomes an identifier (Delphi library, C++/CLI namespace); the serial
  # number carries the non-ASCII letter into those project files.
  project="KameraSüd"
  [[ "$directory" != Delphi* && "$directory" != *_CPP_CLI ]] || project="KameraSued"
  printf '{"guiFramework": "%s", "pluginName": "Kamera Süd", "serialNumber": "KS-ü-1"}\n' "$framework" |
    run "$directory/$project" generate --request - --compiler "$name" --project-name "$project" \
      --project-dir "$work/requests/$directory/$project" --dialog \
      --local-action "${actions[0]}" --local-action "${actions[1]}" --hooked-action "${actions[2]}" \
      --device-setting "Größe=1" --resolution 640x480
  # Values with the characters XML and MSBuild read specially, in every project file of the
  # target: the project name where it is no identifier, the serial number and the DLL directory
  hostile="R&D;1%'x"
  [[ "$directory" != Delphi* && "$directory" != *_CPP_CLI ]] || hostile="R_D_1"
  printf '%s\n' '{"serialNumber": "S\"<&>'"'"'--;%$(x)@(y)\\", "pluginDestinationDir": "D:\\R&D'"'"'s;100%\\$(VLMPATH)\\@(x)\\"}' |
    run "$directory/hostile" generate --request - --compiler "$name" --project-name "$hostile" \
      --project-dir "$work/requests/$directory/hostile" --dialog --local-action "${actions[0]}"
  # A plain plugin of the same target: its project GUID must differ from the one above
  run "$directory/Cam" generate --compiler "$name" --project-name Cam --project-dir "$work/requests/$directory/Cam"
done

# ---- The check ---------------------------------------------------------------------------------
if ! "$checker" --sdk "$sdk" "${host_option[@]}" "$work/batch" "$work/requests"; then
  failed=1
fi

# ---- The checker finds planted faults ----------------------------------------------------------
planted="$work/planted/Cam"
mkdir -p "$planted"
cp -r "$work/requests/VC9_0/Cam/." "$planted/"
cp "$work/requests/VC9_0/Cam/Cam.vcproj" "$work/planted/Copy.vcproj"  # the same project GUID twice
rm "$planted/PluginExports.def"
printf '<?xml version="1.0" encoding="windows-1252"?>\r\n<a><b></a>\r\n' >"$planted/Broken.dproj"
printf '<Project>\xfc</Project>\r\n' >"$planted/Undeclared.cbproj"
printf '<?xml version="1.0" encoding="windows-1252"?>\r\n<BorlandProject/>\r\n' >"$planted/Cam.PC1.alice.dproj.local"
planted_report="$("$checker" --sdk "$sdk" "$work/planted" || true)"
for expected in "vcproj: has the project GUID {" "PluginExports.def does not exist" \
                "Broken.dproj: is not well-formed XML" "Undeclared.cbproj: is not well-formed XML" \
                "Cam.PC1.alice.dproj.local: is named for a project file"; do
  if ! grep -qF "$expected" <<<"$planted_report"; then
    echo "project-files-check: the checker missed a planted fault: $expected"
    echo "$planted_report"
    failed=1
  fi
done

((failed == 0))
