#!/usr/bin/env bash
# Usage: figures_test.sh ROOT
# Runs scripts/figures on a copy of the pages, with a stand-in playtest that fails, answers nothing, answers what is not
# JSON, answers too little or answers nulls. Each time the command must fail and leave the pages as they were, and no
# such answer may be kept as done: a later run with the same answers folder and a playtest that works writes the true
# figures, even where an older run left an answer file that is empty or not JSON. On the way it says how far it has got.
set -uo pipefail
root=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/build/release" "$tree/docs" "$work/stand-ins"
cp "$root/scripts/figures" "$tree/scripts/"
cp "$root/docs/performance.md" "$root/docs/content.md" "$tree/docs/"
cp -r "$tree/docs" "$work/pristine"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/build"
cp "$tree/scripts/build" "$tree/scripts/setup"

# Answers as playtest would, with 27,000 KB resident after the first battles and about 27.8 MB from the tenth on, or
# fails in the way that FAKE_PLAYTEST names.
cat >"$tree/build/release/playtest" <<'FAKE'
#!/usr/bin/env bash
mode=${FAKE_PLAYTEST:-works}
case $mode in
  fails) echo '{"won":true}'; exit 1 ;;
  says-nothing) exit 0 ;;
  says-no-json) echo 'Segmentation fault'; exit 0 ;;
esac
battles=0
while read -r command _; do
  case $command in
    trial) echo '{"won":true,"wave":10}' ;;
    memory)
      battles=$((battles + 1))
      [[ $mode == stops-halfway && $battles == 30 ]] && exit 0
      if ((battles < 10)); then kb=27000; elif ((battles % 2)); then kb=28467; else kb=28500; fi
      [[ $mode != says-nulls ]] || kb=null
      echo "{\"residentKb\":$kb}"
      ;;
    state) echo '{"scene":"MainScene3"}' ;;
  esac
done
FAKE
chmod +x "$tree/build/release/playtest" "$tree/scripts/"*

# The real window is not measured here: this one writes what a measurement of it would.
cat >"$work/stand-ins/xvfb-run" <<'FAKE'
#!/usr/bin/env bash
while [[ $1 != --answers ]]; do shift; done
trips=$(printf '170,%.0s' {1..19})170
echo "{\"startupSeconds\":[0.2,0.2,0.2,0.2,0.2],\"lobbyMb\":150,\"tripsMb\":[$trips]}" >"$2/window.json"
FAKE
chmod +x "$work/stand-ins/xvfb-run"

passed=0
failed=0
fail() {
  failed=$((failed + 1))
  printf 'FAILED: %s\n' "$1"
}

figures() {
  FAKE_PLAYTEST=$1 PATH="$work/stand-ins:$PATH" timeout 120 "$tree/scripts/figures" --answers "$work/answers" "${@:2}" \
    >"$work/said" 2>&1
}

# The trips in the window's group answer only a state, which a playtest that stops halfway or answers nulls still gives.
for run in {fails,says-nothing,says-no-json}:{memory,window,memory+window} \
  {stops-halfway,says-nulls}:{memory,memory+window}; do
  mode=${run%:*}
  groups=${run#*:}
  # shellcheck disable=SC2086
  if figures "$mode" ${groups/+/ }; then
    fail "with a playtest that $mode, figures $groups succeeded: $(<"$work/said")"
  elif ! diff -r "$work/pristine" "$tree/docs" >/dev/null; then
    fail "with a playtest that $mode, figures $groups changed the pages"
  elif [[ $mode == says-nulls && $(<"$work/said") != *'figures: the answer of battles is '* ]]; then
    fail "with a playtest that $mode, figures $groups did not name the run: $(<"$work/said")"
  else
    passed=$((passed + 1))
  fi
done

# Trials that answer without a figure that the pages read, such as their minutes, fail in words that name the run.
if figures works content; then
  fail "with trials that answer no minutes, figures content succeeded: $(<"$work/said")"
elif ! diff -r "$work/pristine" "$tree/docs" >/dev/null; then
  fail "with trials that answer no minutes, figures content changed the pages"
elif [[ $(<"$work/said") != *'figures: the answer of stage0-1 is '* ]]; then
  fail "with trials that answer no minutes, figures content did not name the run: $(<"$work/said")"
else
  passed=$((passed + 1))
fi

# Answers as an older run may have left them, which only look done.
: >"$work/answers/battles.json"
echo 'Segmentation fault' >"$work/answers/playtest-trips.json"
if ! figures works memory window; then
  fail "figures memory window failed after the failures: $(<"$work/said")"
else
  # One line as each run ends, on the terminal only.
  for done in 1 2 3; do
    [[ $(<"$work/said") =~ figures:\ $done\ of\ 3\ runs,\ [0-9]+\ min\ [0-9]+\ s ]] ||
      fail "figures did not say that $done of 3 runs had ended: $(<"$work/said")"
  done
  block=$(sed -n '/^<!-- figures:memory -->$/,/^<!-- \/figures -->$/p' "$tree/docs/performance.md")
  [[ $block == *'| today | 26.4 | 27.8 | 27.8 | +0.0 (27.8 after each battle from the tenth on) |'* ]] ||
    fail "the memory block reads: $block"
  block=$(sed -n '/^<!-- figures:window -->$/,/^<!-- \/figures -->$/p' "$tree/docs/performance.md")
  [[ $block != *null* && $block =~ \|\ [0-9]+\ MB\ for\ one\ trip,\ [0-9]+\ MB\ for\ twenty\ \| ]] ||
    fail "the window block reads: $block"
  diff "$work/pristine/content.md" "$tree/docs/content.md" >/dev/null || fail "content.md was rewritten"
  ((failed > 0)) || passed=$((passed + 1))
fi

# A relative answers folder is the caller's, not one in the project's root, where the script works.
mkdir "$work/caller"
if ! (cd "$work/caller" && FAKE_PLAYTEST=works PATH="$work/stand-ins:$PATH" timeout 120 "$tree/scripts/figures" \
  --answers kept memory >"$work/said" 2>&1); then
  fail "figures --answers kept memory failed: $(<"$work/said")"
elif [[ ! -f $work/caller/kept/battles.json ]]; then
  fail "figures --answers kept kept nothing in the caller's folder; it said: $(<"$work/said")"
else
  passed=$((passed + 1))
fi

echo "$passed passed, $failed failed"
((failed == 0))
