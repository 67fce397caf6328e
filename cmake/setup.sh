# What run.sh and test.sh share. Both source it from the project's root.

step() {
  echo "== $*" >&2
}

# Installs whatever the machine lacks of packages.txt. "play" stops at the list's "[test]" line; neither installs
# what is below "[unpacked]".
install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    step "This is not Debian: install your system's equivalents of packages.txt yourself"
    return
  fi
  while read -r package; do
    case $package in
      '' | '#'*) ;;
      '[test]') [ "$1" = test ] || break ;;
      '[unpacked]') break ;;
      *) dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
        missing+=("$package") ;;
    esac
  done <packages.txt
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  step "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Unpacks each package below packages.txt's "[unpacked]" line into build/tools/PACKAGE, without installing it: the
# tests want some programs but none of the services that their packages would set running.
unpack_packages() {
  local package listed=false
  while read -r package; do
    case $package in
      '[unpacked]') listed=true ;;
      '' | '#'* | '['*) ;;
      *) $listed && unpack_package "$package" ;;
    esac
  done <packages.txt
}

unpack_package() {
  local folder=build/tools/$1
  [ -f "$folder/unpacked" ] && return
  step "Unpacking $1 into $folder"
  rm -rf "$folder" && mkdir -p "$folder"
  # Run by root, apt says that it downloads without its own user's sandbox: true, and of no matter here.
  (cd "$folder" && apt-get download -qq "$1" 2> >(grep -v 'unsandboxed' >&2))
  dpkg-deb -x "$folder"/*.deb "$folder"
  rm "$folder"/*.deb
  touch "$folder/unpacked"
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  step "Building $preset"
  # Packages installed since the last time, such as the test libraries, may add targets.
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "build/$preset" --parallel "$(build_jobs)" --target "$@"
}

# One compiler for each core, as long as each can have 700 MB of memory.
build_jobs() {
  local cores by_memory
  cores=$(nproc)
  by_memory=$(awk '/^MemAvailable:/ {print int($2 / 700000) + 1}' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < by_memory ? cores : by_memory))}"
}
