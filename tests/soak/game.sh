# Sourced by the runs that talk to a live hearth-scenario, line by line. They set `scenario` and `data`.
# A game still running is killed first: the run's folder goes as the run ends, and a game that quits after that would
# report its files as lost, after the line that failed.
fail() {
  echo "$(basename "$0"): $*" >&2
  if [[ -v game ]]; then kill -KILL "$game" && finish; fi 2>/dev/null
  exit 1
}

# Each start is an hour after the last.
starts=0
start() {
  local clock
  # Counted out here: a count within $(...) is lost with its subshell.
  clock=$(date -u -d "2026-03-02 09:00 UTC + $starts hours" +%FT%TZ)
  ((++starts))
  coproc pipes { exec "$scenario" - --data-dir "$data" --clock "$clock"; }
  game=$pipes_PID
  exec {to_game}>&"${pipes[1]}" {from_game}<&"${pipes[0]}" {pipes[1]}>&-
}

# Closes the game's input, at which it quits, and returns its exit code.
finish() {
  exec {to_game}>&- {from_game}<&-
  local status=0
  wait "$game" || status=$?
  unset game
  return "$status"
}

# Returns false if the game has ended.
trap '' PIPE
ask() { echo "$1" 2>/dev/null >&"$to_game" && read -r answer <&"$from_game"; }

# The same, and fails the run at a line that does not hold.
play() {
  local line
  for line; do
    ask "$line" || return
    [[ $answer == ok ]] || fail "$line: $answer"
  done
}
