#!/usr/bin/env bash
# Installs what is missing and builds the Debian package from a clean Release
# build in build-package: norvale-loan-calculator_<version>_<arch>.deb in
# build-package/package. Further arguments go to CMake, e.g. the build
# settings: scripts/package.sh -DNORVALE_UPDATE_KEY="$(sed -n 2p norvale-update.pub)"
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
rm -rf build-package
# Debian's hardening flags, as a package built by the distribution gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DNORVALE_BUILD_TESTS=OFF "$@"
cmake --build build-package -j2
(cd build-package && cpack -G DEB)
ls build-package/package/*.deb
