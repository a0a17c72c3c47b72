#!/usr/bin/env bash
# The main job: installs and builds only what the programs need (the window, vlm-create, the
# sample SDK's tree and its test host PluginFormTest, for Linux and as the Win32 Bin/PluginFormTest.exe
# that the generated projects' debug settings start; no tests) into build-programs/, then creates
# a sample plugin project and its dialog project from the bundled SDK into out/SamplePlugin,
# printing the log. scripts/test.sh builds everything, the tests included, into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --programs
build_dir=build-programs
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVLM_BUILD_TESTS=OFF > /dev/null
cmake --build "$build_dir" -j "$(nproc)" --target vlm-create vlm-project-creator PluginFormTest PluginFormTestWin32 vlm_sdk_tree
# The generated project files find the SDK's headers and libraries through $(VLMSDKPATH): the
# directory that holds VlmRecPluginSDK.
export VLMSDKPATH="${VLMSDKPATH:-$PWD/$build_dir}"
"$build_dir"/VlmRecPluginSDK/Bin/vlm-create generate \
  --compiler VC90 \
  --project-name SamplePlugin --plugin-name SampleCam --serial-number SampleCamSerial \
  --project-dir "$PWD/out/SamplePlugin" --dialog \
  --local-action CameraDayNightMode --local-action ZoomIn --hooked-action ViewerConnected \
  --device-setting Port=8080 --device-setting Host=cam.local --channel-setting Gain=1.5 \
  --resolution 640x480 --resolution 1280x720
echo "Project written to out/SamplePlugin; the programs are in $build_dir/VlmRecPluginSDK/Bin"
