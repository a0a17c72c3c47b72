#!/usr/bin/env bash
# The main job: builds the tool and creates a sample plugin project and its dialog project from
# the bundled SDK into out/SamplePlugin, printing the log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
# The generated project files find the SDK's headers and libraries through $(VLMSDKPATH).
export VLMSDKPATH="${VLMSDKPATH:-$PWD/build}"
build/VlmRecPluginSDK/Bin/vlm-create generate \
  --compiler "VisualC 2008 (VC 9.0)" \
  --project-name SamplePlugin --plugin-name SampleCam --serial-number SampleCamSerial \
  --project-dir "$PWD/out/SamplePlugin" --dialog \
  --local-action CameraDayNightMode --local-action ZoomIn --hooked-action ViewerConnected \
  --device-setting Port=8080 --device-setting Host=cam.local --channel-setting Gain=1.5 \
  --resolution 640x480 --resolution 1280x720
echo "Project written to out/SamplePlugin"
