# Sourced by every script: moves to the project's root and offers the steps that they share.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

install_packages() {
  local wanted installed missing as_root=()
  wanted=$(grep -vE '^\s*(#|$)' scripts/packages.txt | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  say "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages
  if [[ ! -f build/$preset/build.ninja ]]; then
    say "Configuring build/$preset"
    cmake --preset "$preset" --log-level=WARNING >&2
  fi
  say "Building ${*:-everything} ($preset)"
  cmake --build "build/$preset" ${1:+--target "$@"} -- -k 10 >&2
}

cpp_files() { find src tools tests -name '*.cpp' -o -name '*.h' | sort; }
