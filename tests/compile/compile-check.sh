#!/usr/bin/env bash
# Compile check of generated projects: writes plugin and dialog projects with vlm-create into a
# work directory and compiles what it wrote against the SDK beside the program.
#
#   compile-check.sh --language cpp|delphi --vlm-create PROGRAM --work DIR
#                    [--compiler PROGRAM] [--windres PROGRAM] [--jobs N]
#
# C++: every .cpp of the generated projects with g++ -fsyntax-only, with MsvcCompat.h in front
# and the framework stand-ins of FrameworkStubs/ on the include path, and every .rc with
# x86_64-w64-mingw32-windres (Windows-1252, a preprocessor that reads trigraphs, the stand-in
# headers of ResourceStubs/); for the requests named hostile*, the serial number must come out of
# each compiled resource exactly as the request gives it. Delphi: every .dpr with
# Free Pascal in Delphi mode, against the SDK's units and the stand-in VCL units of
# DelphiStubs/, compiled once beforehand. Every failure is printed as
# "<generated file>: <compiler message>"; the exit status is 1 when anything failed.
#
# The projects: every target of the language with each request of requests/ (the requests whose
# name starts with "all-actions" get every action of the catalog ticked in both lists), the
# dialog projects of every target (the requests named dialog*, which leave the framework open:
# one without settings, one with settings of every type and names that need escaping, one with
# number defaults in every spelling the tool reads), and the twenty projects of the batch mode
# (createall). The request named numbers gives the plugin projects the same number defaults.
#
# The form files (.dfm) of the VCL dialogs, which neither compiler reads here, get form_check:
# every object of the form is a published field of the form class and every field an object,
# every event names a method of the class, and every string value is made of quoted parts and
# #$ character codes only.
#
# The managed (C++/CLI) dialogs are Winforms code that g++ cannot read. What can be checked here
# is checked instead (managed_check below): every source the dialog project names exists, every
# .NET namespace the sources use comes from an assembly the project references, and brackets
# and braces balance in each source.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
self="$here/$(basename "${BASH_SOURCE[0]}")"

die() { echo "compile-check: $*" >&2; exit 2; }

# ---- One compiler run, started in parallel by the main run below -------------------------------
# compile-check.sh --compile-one cpp|delphi FILE (relative to the work directory, the current one)
# Writes the failure report of FILE into failures/ and nothing else.
if [[ "${1:-}" == "--compile-one" ]]; then
  language="$2"
  file="$3"
  report="failures/$(printf '%s' "$file" | tr '/ ' '__').txt"
  if [[ "$language" == cpp ]]; then
    # VLM_WCHAR_IS_UTF16: wchar_t is the SDK's character type, as with the Windows compilers
    # -finput-charset: the generated sources are Windows-1252, as the Windows compilers read them;
    # -trigraphs: the older Visual C++ compilers read trigraphs
    if ! output="$("$VLM_CHECK_GXX" -std=c++17 -fsyntax-only -finput-charset=CP1252 -trigraphs -Wno-unknown-pragmas -DVLM_WCHAR_IS_UTF16 \
          -include "$here/MsvcCompat.h" -I "$here/FrameworkStubs" -I "$VLM_CHECK_SDK_INCLUDE" \
          "$file" 2>&1)"; then
      messages="$(grep -E '(fatal )?error:' <<<"$output" || true)"
      [[ -n "$messages" ]] || messages="$output"
      sed "s|^|$file: |" <<<"$messages" >"$report"
    fi
  else
    directory="$(dirname "$file")"
    units="$PWD/../units"
    out="$PWD/fpc-out/$(printf '%s' "$file" | tr '/ ' '__')"
    mkdir -p "$out"
    # -Cn: compile without linking; the SDK and stand-in units come precompiled from units/
    if ! output="$(cd "$directory" && "$VLM_CHECK_FPC" -Mdelphi -Cn -ve -FU"$out" -FE"$out" \
          -Fu"$units" "$(basename "$file")" 2>&1)"; then
      messages="$(grep -E '(Error|Fatal):' <<<"$output" |
        grep -v -e 'returned an error exitcode' -e 'Compilation aborted' -e 'Fatal: There were' ||
        true)"
      [[ -n "$messages" ]] || messages="$output"
      sed "s|^|$file: |" <<<"$messages" >"$report"
    fi
  fi
  exit 0
fi

# ---- Arguments ---------------------------------------------------------------------------------
language="" vlm_create="" work="" compiler="" windres="" jobs=2
while (($#)); do
  case "$1" in
    --language) language="$2"; shift 2 ;;
    --vlm-create) vlm_create="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --compiler) compiler="$2"; shift 2 ;;
    --windres) windres="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) die "unknown argument $1" ;;
  esac
done
[[ "$language" == cpp || "$language" == delphi ]] || die "--language must be cpp or delphi"
[[ -x "$vlm_create" ]] || die "vlm-create not found: $vlm_create"
[[ -n "$work" ]] || die "--work is missing"
if [[ "$language" == cpp ]]; then
  compiler="${compiler:-g++}"
  command -v "$compiler" >/dev/null || die "the C++ compiler $compiler is missing"
  export VLM_CHECK_GXX="$compiler"
  windres="${windres:-x86_64-w64-mingw32-windres}"
  command -v "$windres" >/dev/null ||
    die "the resource compiler $windres is missing: install binutils-mingw-w64-x86-64 (scripts/install-deps.sh)"
else
  compiler="${compiler:-fpc}"
  command -v "$compiler" >/dev/null ||
    die "Free Pascal ($compiler) is missing: install fp-compiler (scripts/install-deps.sh)"
  export VLM_CHECK_FPC="$compiler"
fi

# The bundled SDK beside the program: <sdk>/Bin/vlm-create. Without VlmProjects the program
# finds it there too; VLMSDKPATH is only logged.
sdk="$(cd "$(dirname "$vlm_create")/.." && pwd)"
[[ -d "$sdk/include" ]] || die "no SDK beside $vlm_create"
export VLM_CHECK_SDK_INCLUDE="$sdk/include"
unset VlmProjects
export VLMSDKPATH="$sdk"

rm -rf "$work"
mkdir -p "$work/projects/failures" "$work/units"
cd "$work/projects"

# ---- The targets -------------------------------------------------------------------------------
# display name | template directory | language | framework of the dialog
targets=(
  "Delphi 7|Delphi7|delphi|VCL"
  "Delphi 2006 - BDS|Delphi2006|delphi|VCL"
  "Delphi 2009 - Codegear RAD Studio|Delphi2009|delphi|VCL"
  "VisualC 2003 (VC 7.1)|VC7_1|cpp|MFC"
  "VisualC 2005 (VC 8.0)|VC8_0|cpp|MFC"
  "VisualC 2005 (VC 8.0) C++/CLI - managed|VC8_0_CPP_CLI|cpp|Winforms"
  "VisualC 2008 (VC 9.0)|VC9_0|cpp|MFC"
  "VisualC 2008 (VC 9.0) C++/CLI - managed|VC9_0_CPP_CLI|cpp|Winforms"
  "CBuilder 6|BCB6|cpp|VCL"
  "CBuilder 2009 Codegear RAD Studio|CB2009|cpp|VCL"
)

# Generated sources that g++ does not compile, as paths below the work directory's projects/.
excluded=(
  # The dialog templates of the managed targets are C++/CLI Winforms code (ref classes, ^
  # handles, gcnew, the System namespaces): AssemblyInfo.cpp and the dialog's main source,
  # which includes PluginSettingsForm.h. They go through managed_check instead. Their plugin
  # projects are native C++ and are compiled.
  "VC8_0_CPP_CLI/dialog*/*.cpp"
  "VC9_0_CPP_CLI/dialog*/*.cpp"
  "batch/Dialogs/VC90Managed/*.cpp"
  # the hostile requests ask for the dialog project as well: the same managed files beside the
  # plugin's
  "VC8_0_CPP_CLI/hostile*/AssemblyInfo.cpp"
  "VC8_0_CPP_CLI/hostile*/*Dialog.cpp"
  "VC9_0_CPP_CLI/hostile*/AssemblyInfo.cpp"
  "VC9_0_CPP_CLI/hostile*/*Dialog.cpp"
)
managed_dialogs=(batch/Dialogs/VC90Managed)  # and the dialog* projects of the managed targets

# The assembly that holds each .NET namespace the dialog templates use; mscorlib needs no
# reference. A namespace missing here fails the check, so that the table is kept up to date.
declare -A assembly_of=(
  [System]=mscorlib
  [System::Reflection]=mscorlib
  [System::Runtime::InteropServices]=mscorlib
  [System::Collections]=mscorlib
  [System::Text]=mscorlib
  [System::IO]=mscorlib
  [System::ComponentModel]=System
  [System::Drawing]=System.Drawing
  [System::Windows::Forms]=System.Windows.Forms
)

# The assembly of a qualified name: its longest known namespace ("System" only for a name
# directly in it, such as System::String).
assembly_for() {
  local name="$1" namespace
  for namespace in $(printf '%s\n' "${!assembly_of[@]}" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2); do
    if [[ "$namespace" == System ]]; then
      [[ "$name" == System || "$name" =~ ^System::[A-Za-z_]+$ ]] && { echo mscorlib; return; }
    elif [[ "$name" == "$namespace" || "$name" == "$namespace"::* ]]; then
      echo "${assembly_of[$namespace]}"
      return
    fi
  done
}

# managed_check DIR: writes the faults of the managed dialog project in DIR into failures/.
managed_check() {
  local dir="$1" project report="failures/$(printf '%s' "$1" | tr '/ ' '__')-managed.txt"
  local -a sources=() faults=()
  local path source name assembly
  project="$(grep -l 'Keyword="ManagedCProj"' "$dir"/*.vcproj 2>/dev/null | head -n 1 || true)"
  if [[ -z "$project" ]]; then
    echo "$dir: no managed dialog project (.vcproj with Keyword=\"ManagedCProj\")" >"$report"
    return
  fi
  while IFS= read -r path; do
    source="$dir/${path#.\\}"
    if [[ ! -f "$source" ]]; then
      faults+=("$project: names $path, which does not exist")
    elif [[ "$source" == *.cpp || "$source" == *.h ]]; then
      sources+=("$source")
    fi
  done < <(tr -d '\r' <"$project" |
           awk '/^[[:space:]]*<File$/ { file = 1 } /^[[:space:]]*<[A-Za-z]/ && !/<File$/ { file = 0 }
                file && /^[[:space:]]*RelativePath=/ { print }' |
           sed -n 's/^[[:space:]]*RelativePath="\([^"]*\)"$/\1/p')
  ((${#sources[@]} > 0)) || faults+=("$project: names no source")
  local references
  references="$(tr -d '\r' <"$project" | sed -n 's/^[[:space:]]*AssemblyName="\([^,"]*\).*/\1/p')"
  # Qualified names, and names relative to "using namespace System;" (Drawing::Point)
  while IFS= read -r name; do
    assembly="$(assembly_for "$name")"
    if [[ -z "$assembly" ]]; then
      faults+=("$dir: uses $name, whose assembly the check does not know (add it to assembly_of)")
    elif [[ "$assembly" != mscorlib ]] && ! grep -qxF "$assembly" <<<"$references"; then
      faults+=("$project: does not reference $assembly, which $name needs")
    fi
  done < <({ grep -ohE '\bSystem(::[A-Za-z_]+)*' "${sources[@]}"
             grep -ohE '(^|[^:A-Za-z_])(Drawing|Windows::Forms|ComponentModel|Collections|Reflection)(::[A-Za-z_]+)*' \
               "${sources[@]}" | sed -E 's/^[^A-Za-z_]*/System::/'; } | sort -u)
  # Brackets and braces balance outside comments, strings and character literals
  for source in "${sources[@]}"; do
    if ! awk '
      { line = $0
        gsub(/\\./, "", line); gsub(/"[^"]*"/, "", line); gsub(/\047[^\047]*\047/, "", line)
        sub(/\/\/.*/, "", line)
        for (i = 1; i <= length(line); i++) {
          c = substr(line, i, 1)
          if (c == "{") b++; else if (c == "}") b--; else if (c == "(") p++; else if (c == ")") p--
          else if (c == "[") s++; else if (c == "]") s--
          if (b < 0 || p < 0 || s < 0) exit 1 } }
      END { exit (b != 0 || p != 0 || s != 0) }' "$source"; then
      faults+=("$source: brackets or braces do not balance")
    fi
  done
  ((${#faults[@]} == 0)) || printf '%s\n' "${faults[@]}" >"$report"
}

# form_check DFM: the form file against the class of its unit (PluginDialogMain.pas, or
# PluginDialogMain.h of C++Builder) beside it; faults go into failures/.
form_check() {
  local dfm="$1" report="failures/$(printf '%s' "$1" | tr '/ ' '__')-form.txt" unit
  local -a faults=()
  local objects fields events name value
  unit="${dfm%.dfm}.pas"
  [[ -f "$unit" ]] || unit="${dfm%.dfm}.h"
  if [[ ! -f "$unit" ]]; then
    echo "$dfm: no unit of the form beside it" >"$report"
    return
  fi
  objects="$(tr -d '\r' <"$dfm" | sed -n 's/^ \{2,\}object \([A-Za-z_][A-Za-z0-9_]*\): .*/\1/p' | sort)"
  # The fields of the class: "Name : TType;" in Delphi, "TType* Name;" in C++, before its first
  # method (awk reads on to the end: an early exit would break the pipe, which pipefail reports)
  fields="$(tr -d '\r' <"$unit" |
            awk '/= class\(TForm\)|class TPluginSettingsForm : public TForm/ { on = !done; next }
                 on && /^ *(procedure |function |void |private|public)/ { on = 0; done = 1 }
                 on' |
            sed -n -e 's/^ *\([A-Za-z_][A-Za-z0-9_]*\) *: *T[A-Za-z]*; *$/\1/p' \
                   -e 's/^ *T[A-Za-z]* *\* *\([A-Za-z_][A-Za-z0-9_]*\); *$/\1/p' | sort)"
  [[ -n "$objects" ]] || faults+=("$dfm: holds no object of the form")
  while IFS= read -r name; do
    [[ -z "$name" ]] || faults+=("$dfm: object $name is no field of the form class in $unit")
  done < <(comm -23 <(echo "$objects") <(echo "$fields"))
  while IFS= read -r name; do
    [[ -z "$name" ]] || faults+=("$unit: field $name is no object of the form in $dfm")
  done < <(comm -13 <(echo "$objects") <(echo "$fields"))
  events="$(tr -d '\r' <"$dfm" | sed -n 's/^ *On[A-Za-z]* = \([A-Za-z_][A-Za-z0-9_]*\)$/\1/p' | sort -u)"
  for name in $events; do
    grep -qE "(procedure|__fastcall) *$name\(" "$unit" || faults+=("$dfm: event handler $name is not declared in $unit")
  done
  # String values: quoted parts ('' inside for a quote mark) and #$ codes, nothing else
  while IFS= read -r value; do
    grep -qE "^(('([^']|'')*')|(#\\\$[0-9A-Fa-f]{4}))+\$" <<<"$value" ||
      faults+=("$dfm: malformed string $value")
  done < <(tr -d '\r' <"$dfm" | sed -n "s/^ *[A-Za-z.]* = \('.*\)\$/\1/p; s/^ *[A-Za-z.]* = \(#.*\)\$/\1/p")
  ((${#faults[@]} == 0)) || printf '%s\n' "${faults[@]}" >"$report"
}

# The bytes of a file as one line of hexadecimal digits
hex_of() { od -An -v -tx1 | tr -d ' \n'; }

# resource_check FILE: windres compiles the resource script; for a hostile request's project, a
# compiled resource with version information holds the request's serial number as UTF-16 text,
# exactly.
resource_check() {
  local rc="$1" report="failures/$(printf '%s' "$1" | tr '/ ' '__')-rc.txt" output variant serial
  local res="$PWD/../rc-out/$(printf '%s' "$rc" | tr '/ ' '__').res"
  mkdir -p "$PWD/../rc-out"
  if ! output="$(cd "$(dirname "$rc")" && "$windres" --codepage=1252 --preprocessor=cpp \
        --preprocessor-arg=-trigraphs --preprocessor-arg=-DRC_INVOKED -I "$here/ResourceStubs" \
        -i "$(basename "$rc")" -o "$res" 2>&1)"; then
    sed "s|^|$rc: |" <<<"$output" >"$report"
    return
  fi
  variant="$(basename "$(dirname "$rc")")"
  [[ "$variant" == hostile* ]] || return 0
  grep -q VERSIONINFO "$rc" || return 0  # a script without version information (C++Builder 6's icon)
  serial="$(sed -n 's/^ *"serialNumber": "\(.*\)",$/\1/p' "$here/requests/$variant.json" |
            sed -e 's/\\"/"/g' -e 's/\\\\/\\/g')"
  [[ -n "$serial" ]] || return 0
  if [[ "$(hex_of <"$res")" != *"$(printf '%s' "$serial" | iconv -f UTF-8 -t UTF-16LE | hex_of)"* ]]; then
    echo "$rc: the compiled resource does not hold the serial number $serial" >"$report"
  fi
}

# ---- Generation --------------------------------------------------------------------------------
run_vlm_create() {  # run_vlm_create WHAT ARGUMENTS... (a request on stdin with --request -)
  local what="$1" output
  shift
  if ! output="$("$vlm_create" "$@" 2>&1)"; then
    echo "$what: vlm-create failed:" >&2
    echo "$output" >&2
    exit 1
  fi
}

# Every action of the catalog, in list order
mapfile -t actions < <("$vlm_create" actions --json |
                       sed -n 's/^    "name": "\([A-Za-z0-9_]*\)",$/\1/p')
((${#actions[@]} > 300)) || die "could not read the action catalog from vlm-create actions --json"
all_actions=()
for action in "${actions[@]}"; do
  all_actions+=(--local-action "$action" --hooked-action "$action")
done

# A hexadecimal default setting, which the program writes with the language's prefix
hex_setting='Mask=$1F'

for target in "${targets[@]}"; do
  IFS='|' read -r name directory target_language framework <<<"$target"
  [[ "$target_language" == "$language" ]] || continue
  for request in "$here"/requests/*.json; do
    variant="$(basename "$request" .json)"
    [[ "$variant" != dialog* ]] || continue
    extra=()
    [[ "$variant" != all-actions* ]] || extra=("${all_actions[@]}")
    [[ "$variant" != filled* ]] || extra=(--device-setting "$hex_setting")
    run_vlm_create "$directory/$variant" generate --request "$request" --compiler "$name" \
      --project-dir "$PWD/$directory/$variant" "${extra[@]}"
  done
  # the dialog requests leave the framework open: each target takes the one it offers
  for request in "$here"/requests/dialog*.json; do
    variant="$(basename "$request" .json)"
    sed "s/\"FRAMEWORK\"/\"$framework\"/" "$request" |
      run_vlm_create "$directory/$variant" generate --request - --compiler "$name" \
        --project-dir "$PWD/$directory/$variant"
    [[ "$framework" != Winforms ]] || managed_dialogs+=("$directory/$variant")
  done
done

# The twenty projects of the batch mode: start-up values, no settings, every action or none
run_vlm_create batch createall --root "$PWD/batch"

# ---- Compilation -------------------------------------------------------------------------------
is_excluded() {
  local pattern
  for pattern in "${excluded[@]}"; do
    # shellcheck disable=SC2053 # the pattern is a glob
    [[ "$1" == $pattern ]] && return 0
  done
  return 1
}

if [[ "$language" == cpp ]]; then pattern='*.cpp'; else pattern='*.dpr'; fi
files=()
while IFS= read -r file; do
  is_excluded "$file" || files+=("$file")
done < <(find . -name "$pattern" -type f | sed 's|^\./||' | sort)
((${#files[@]} > 0)) || die "no generated $pattern file found below $work/projects"

if [[ "$language" == delphi ]]; then
  # The SDK's units and the stand-in VCL units, compiled once for all projects
  {
    echo "program AllUnits;"
    printf 'uses '
    for unit in "$sdk"/include/*.pas "$here"/DelphiStubs/*.pas; do
      basename "$unit" .pas
    done | paste -sd, -
    echo ";"
    echo "begin"
    echo "end."
  } >"$work/units/AllUnits.dpr"
  if ! output="$(cd "$work/units" &&
        "$compiler" -Mdelphi -Cn -ve -FU"$work/units" -FE"$work/units" \
        -Fu"$sdk/include" -Fu"$here/DelphiStubs" AllUnits.dpr 2>&1)"; then
    echo "The SDK's Delphi units or the stand-in units do not compile:" >&2
    grep -E '(Error|Fatal):' <<<"$output" >&2 || echo "$output" >&2
    exit 1
  fi
fi

printf '%s\n' "${files[@]}" | xargs -d '\n' -n 1 -P "$jobs" bash "$self" --compile-one "$language"
# No dialog placeholder is left in any generated file
while IFS= read -r file; do
  echo "$file: a dialog placeholder is left: $(grep -o '{dialog[A-Za-z]*}' "$file" | head -n 1)" \
    >"failures/$(printf '%s' "$file" | tr '/ ' '__')-placeholder.txt"
done < <(grep -rl --exclude-dir=failures --exclude-dir=fpc-out '{dialog[A-Za-z]*}' . | sed 's|^\./||' | sort)
forms=0
while IFS= read -r dfm; do
  form_check "$dfm"
  forms=$((forms + 1))
done < <(find . -path ./fpc-out -prune -o -name '*.dfm' -type f -print | sed 's|^\./||' | sort)
resources=0
if [[ "$language" == cpp ]]; then
  for dir in "${managed_dialogs[@]}"; do managed_check "$dir"; done
  while IFS= read -r rc; do
    resource_check "$rc"
    resources=$((resources + 1))
  done < <(find . -name '*.rc' -type f | sed 's|^\./||' | sort)
fi

failed=0
for report in failures/*.txt; do
  [[ -e "$report" ]] || continue
  cat "$report"
  failed=$((failed + 1))
done
managed_note=""
[[ "$language" != cpp ]] ||
  managed_note=", ${#managed_dialogs[@]} managed dialog projects checked, $resources resource scripts compiled"
echo "compile-check ($language): ${#files[@]} generated files compiled$managed_note, $forms form files checked, $failed failed"
((failed == 0))
