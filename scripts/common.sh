# Sourced by every script: moves to the project's root and offers the steps that they share.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# CMAKE_BUILD_PARALLEL_LEVEL limits every step that runs in parallel: the compiler, the content packer, the checks and
# the tests. Without it they use every core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# What the first build of each preset that the README's commands make took on a fresh Debian 12 with 4 jobs: seconds,
# and megabytes of disk.
declare -A first_build_seconds=([release]=250 [check]=330)
declare -A first_build_mb=([release]=300 [check]=5700)

missing_packages() {
  local wanted installed
  wanted=$(grep -vE '^\s*(#|$)' scripts/packages.txt | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
  comm -23 <(echo "$wanted") <(echo "$installed")
}

is_root() { ((EUID == 0)); }
free_mb() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
# "1,315 MB", "353 kB" or "1.2 GB" as a number of megabytes.
to_mb() {
  awk -v n="${1//,/}" -v unit="$2" 'BEGIN { printf "%d", n * (unit == "kB" ? 0.001 : unit == "GB" ? 1000 : 1) + 0.5 }'
}
in_gb() { awk -v mb="$1" 'BEGIN { if (mb < 1000) printf "%d MB", mb; else printf "%.1f GB", mb / 1000 }'; }
in_minutes() {
  local minutes=$((($1 + 59) / 60))
  ((minutes > 1)) && echo "some $minutes minutes" || echo "about a minute"
}

# prepare PRESET: installs the missing packages of scripts/packages.txt. Where that or the preset's first build is to
# come, it says first how long they take and how much disk they need, and stops if the disk has less free.
prepare() {
  local preset=$1 missing as_root=() apt_install=(apt-get install --no-install-recommends) plan=() i
  local packages_mb=0 build_mb=0 started
  # Once is enough, as scripts/test prepares before its checks and builds after them.
  [[ ${prepared:-} != "$preset" ]] || return 0
  prepared=$preset
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]})); then
    if ((${#missing[@]} <= 6)); then
      say "The Debian packages ${missing[*]} are missing"
    else
      say "${#missing[@]} Debian packages of scripts/packages.txt are missing"
    fi
    if is_root; then
      say "Installing them"
    else
      # sudo asks for the password here, once; a user that it refuses, as one outside the sudo group, gets the line too.
      command -v sudo >/dev/null && say "Asking sudo to install them; it may want this user's password"
      if ! command -v sudo >/dev/null || ! sudo true; then
        printf 'This user cannot install packages. As root, run this, then run %s again:\n  apt-get update && %s %s\n' \
          "$0" "${apt_install[*]}" "${missing[*]}" >&2
        exit 1
      fi
      as_root=(sudo)
    fi
    started=$SECONDS
    "${as_root[@]}" apt-get update -qq
    local estimate count fetch_mb
    estimate=$("${as_root[@]}" env LC_ALL=C "${apt_install[@]}" --assume-no "${missing[@]}" 2>&1 || true)
    count=$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' <<<"$estimate")
    # shellcheck disable=SC2046 # The number and its unit are two words.
    fetch_mb=$(to_mb $(sed -n 's/^Need to get \([0-9.,]*\) \([kMG]B\) .*/\1 \2/p' <<<"$estimate") 0 MB)
    # shellcheck disable=SC2046
    packages_mb=$(to_mb $(sed -n 's/^After this operation, \([0-9.,]*\) \([kMG]B\) of additional.*/\1 \2/p' \
      <<<"$estimate") 0 MB)
    # On a fresh Debian 12, 355 MB came down and were installed in 60 to 150 s.
    plan+=("${count:-${#missing[@]}} packages with what they need: $(in_gb "$fetch_mb") to fetch and \
$(in_gb "$packages_mb") of disk, $(in_minutes $((fetch_mb * 30 / 100)))")
  fi
  if [[ ! -f build/$preset/build.ninja && -v first_build_mb[$preset] ]]; then
    build_mb=${first_build_mb[$preset]}
    plan+=("the first build of build/$preset: $(in_minutes $((first_build_seconds[$preset] * 4 / jobs))) with \
$jobs jobs and $(in_gb "$build_mb") of disk")
  fi
  ((${#plan[@]})) || return 0

  # Where the packages and the build share a disk, both must fit in what it has free.
  local steps free needs=("$PWD" "$build_mb" /usr "$packages_mb")
  steps=$(printf '%s; then ' "${plan[@]}")
  steps=${steps%; then }
  [[ $(stat -c %d "$PWD") != "$(stat -c %d /usr)" ]] || needs=("$PWD" $((build_mb + packages_mb)))
  for ((i = 0; i < ${#needs[@]}; i += 2)); do
    ((needs[i + 1])) || continue
    free=$(free_mb "${needs[i]}")
    if ((free < needs[i + 1])); then
      printf 'That is %s. It needs some %s of disk where %s has %s free: free %s more, then run %s again.\n' \
        "$steps" "$(in_gb "${needs[i + 1]}")" "${needs[i]}" "$(in_gb "$free")" "$(in_gb $((needs[i + 1] - free)))" \
        "$0" >&2
      exit 1
    fi
  done
  say "${steps^}; $(in_gb "$(free_mb "$PWD")") of disk is free here"
  ((${#missing[@]})) || return 0

  # What apt and dpkg say goes to a log, which is shown where the install fails.
  mkdir -p build
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_install[@]}" -y -qq -o Dpkg::Use-Pty=0 \
    "${missing[@]}" >build/packages.log 2>&1; then
    tail -n 20 build/packages.log >&2
    echo "The packages could not be installed: build/packages.log has all that apt said." >&2
    exit 1
  fi
  say "Installed them in $((SECONDS - started)) s"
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
  local started is_first=
  prepare "$preset"
  started=$SECONDS
  if [[ ! -f build/$preset/build.ninja ]]; then
    is_first=1
    # Its standard output is the presets' variables and what it did; warnings and errors come on standard error.
    cmake --preset "$preset" --log-level=WARNING >/dev/null
  fi
  say "Building ${*:-everything} ($preset)"
  cmake --build "build/$preset" ${1:+--target "$@"} -- -k 10 2>&1 | one_line_progress
  [[ -z $is_first ]] || say "Built in $((SECONDS - started)) s"
}

cpp_files() { find src tools tests -name '*.cpp' -o -name '*.h' | sort; }
