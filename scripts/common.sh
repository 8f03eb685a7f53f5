# Sourced by every script: moves to the project's root and offers the steps that they share.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# CMAKE_BUILD_PARALLEL_LEVEL limits every step that runs in parallel: the compiler, the content packer, the checks and
# the tests. Without it they use every core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

install_packages() {
  local wanted installed missing as_root=()
  wanted=$(grep -vE '^\s*(#|$)' scripts/packages.txt | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  say "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  if ((EUID != 0)); then
    # sudo asks for the password here, once; a user that it refuses, as one outside the sudo group, gets the line too.
    if ! command -v sudo >/dev/null || ! sudo true; then
      printf 'This user cannot install packages. As root, run this, then run %s again:\n  apt-get install %s\n' \
        "$0" "${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# In a terminal, each step's "[done/all] what" line overwrites the last, and only what the compiler says stays.
one_line_progress() {
  [[ -t 2 ]] || exec cat >&2
  local line width
  width=$(($(tput cols 2>/dev/null || echo 80) - 1))
  while IFS= read -r line; do
    if [[ $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
      printf '\r\033[K%s' "${line:0:width}" >&2
    else
      printf '\r\033[K%s\n' "$line" >&2
    fi
  done
  printf '\r\033[K' >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages
  if [[ ! -f build/$preset/build.ninja ]]; then
    say "Configuring build/$preset; the first build takes a few minutes"
    cmake --preset "$preset" --log-level=WARNING >&2
  fi
  say "Building ${*:-everything} ($preset)"
  cmake --build "build/$preset" ${1:+--target "$@"} -- -k 10 2>&1 | one_line_progress
}

cpp_files() { find src tools tests -name '*.cpp' -o -name '*.h' | sort; }
