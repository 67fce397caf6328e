# What run.sh and test.sh share. Both source it from the project's root.

step() {
  echo "== $*" >&2
}

# Installs whatever the machine lacks of packages.txt. "play" stops at the list's "[test]" line.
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
      *) dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
        missing+=("$package") ;;
    esac
  done <packages.txt
  [ ${#missing[@]} -gt 0 ] || return 0

  step "Installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
