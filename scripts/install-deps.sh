#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# As root it runs apt-get itself; otherwise it prints the exact command and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev
  # the translations: lupdate and lrelease (Qt6LinguistTools), and Qt's own
  # qtbase_xx.qm for the standard buttons of dialogs
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # the tests turn the mouse wheel as a real mouse does (QWindowSystemInterface)
  qt6-base-private-dev
  libsodium-dev fonts-liberation
  # used by the tests: signing tool, a real proxy and a real web server,
  # an X server and a keyboard for the run of the real program
  minisign tinyproxy python3 xvfb xdotool
  # checks the scenario files written against the JSON Schema the package ships
  python3-jsonschema
  # the Debian package and its checkers (cpack's dpkg-shlibdeps needs dpkg-dev and file)
  dpkg-dev file lintian desktop-file-utils appstream
  # resources/take-screenshot.sh captures the window with ImageMagick's import
  imagemagick
  # reads the text of exported PDF files back
  poppler-utils
)
if [[ "${NORVALE_WITH_BENCH:-0}" == 1 ]]; then
  packages+=(libbenchmark-dev nginx-light curl hyperfine time)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
