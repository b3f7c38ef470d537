#!/usr/bin/env bash
# Usage: wrong_calls_test.sh ROOT BIN
# Every row is a wrong call of a script or a tool, the status that it must end with, and words that its answer must
# hold. None may print a number of more than 20 digits or bytes that are no text, and none may reach the build, the
# package manager, ctest or a display: those are stand-ins here that only note that they were called.
set -uo pipefail
root=$1
bin=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/stand-ins" "$work/elsewhere"
for command in cmake ctest ninja dpkg-query apt-get sudo xvfb-run; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 99\n' "$command" "$work" >"$work/stand-ins/$command"
  chmod +x "$work/stand-ins/$command"
done

passed=0
failed=0

# refused STATUS WORDS SCRIPT COMMAND...: runs the command with SCRIPT on its standard input, from a folder that is not
# the project's root, for at most `within` seconds (default 60).
refused() {
  local status=$1 words=$2 script=$3 said got=0
  shift 3
  rm -f "$work/called"
  said=$(cd "$work/elsewhere" && printf '%b' "$script" |
    PATH="$work/stand-ins:$PATH" timeout -k 5 "${within:-60}" "$@" 2>&1) || got=$?
  local why=()
  ((got == status)) || why+=("status $got, not $status")
  [[ $said == *"$words"* ]] || why+=("no \"$words\"")
  [[ ! $said =~ [0-9]{21} ]] || why+=("a number of more than 20 digits")
  [[ ! ${said//[$'\t\n']/} =~ [[:cntrl:]] ]] && iconv -f UTF-8 -t UTF-8 <<<"$said" >/dev/null 2>&1 ||
    why+=("bytes that are no text")
  [[ ! -e $work/called ]] || why+=("it called: $(<"$work/called")")
  if ((${#why[@]} == 0)); then
    passed=$((passed + 1))
    return
  fi
  failed=$((failed + 1))
  local call
  call=$(printf '%q ' "${@#"$root/"}")
  [[ -z $script ]] || call+=" <<< '$script'"
  printf 'FAILED: %s\n  %s\n  it said: %s\n' "$call" "${why[*]}" "$(head -c 600 <<<"$said")"
}

scripts=$root/scripts
refused 2 'Usage: scripts/test' '' "$scripts/test" --sanitise
refused 2 'Usage: scripts/test' '' "$scripts/test" -R Bake --output-on-failur
# ctest's short flags have one or two letters; a longer one with one dash is a misspelt flag of ours.
refused 2 'there is no flag -sanitize; ours begin with --' '' "$scripts/test" -sanitize -N
refused 2 'there is no flag -output-on-failure' '' "$scripts/test" -R Bake -output-on-failure
refused 2 '-R must be followed by its value' '' "$scripts/test" -R
refused 2 '-LE must be followed by its value' '' "$scripts/test" -LE -- --output-on-failure
refused 2 '-j must be followed by its value' '' "$scripts/test" -j --sanitize
refused 2 'Usage: scripts/build' '' "$scripts/build" relase
refused 2 'Usage: scripts/build' '' "$scripts/build" release --verbos
refused 0 'Usage: scripts/build' '' "$scripts/build" --help
refused 0 'Usage: scripts/build' '' "$scripts/build" -h
refused 2 'Usage: scripts/setup' '' "$scripts/setup" --check
refused 2 'Usage: scripts/lint' '' "$scripts/lint" --fx
refused 2 'there is no "no-such-folder"' '' "$scripts/lint" no-such-folder
refused 2 'Usage: scripts/monkey-soak' '' "$scripts/monkey-soak"
refused 2 'SEEDS must be' '' "$scripts/monkey-soak" release 0 100
refused 2 'GESTURES must be' '' "$scripts/monkey-soak" release 1-3 many
refused 2 'the preset must be release or sanitize' '' "$scripts/monkey-soak" relase 3 100
refused 2 'KILLS must be a whole number' '' "$scripts/kill-test" abc
refused 2 'KILLS must be a whole number from 1 to 999999999, not "1000000000"' '' "$scripts/kill-test" 1000000000
refused 2 'the only flag is --checks, not ""' '' "$scripts/setup" ''
refused 2 'the only flag is --checks, not "extra"' '' "$scripts/setup" --checks extra
refused 2 'Usage: scripts/kill-test' '' "$scripts/kill-test" 5 relase
# An empty word is a word, never the default, and the answer quotes it so that it shows.
refused 2 'KILLS must be a whole number from 1 to 999999999, not ""' '' "$scripts/kill-test" ''
refused 2 'the preset must be release or sanitize, not ""' '' "$scripts/kill-test" 5 ''
refused 2 'JOBS must be a whole number of at least 1, not ""' '' "$scripts/monkey-soak" release 1 1 ''
refused 2 'SEEDS must be a whole number of at least 1, or FIRST-LAST with FIRST at most LAST, not ""' '' \
  "$scripts/monkey-soak" release '' 100
refused 2 'the first word, "", must be the preset' '' "$scripts/build" ''
refused 2 'there is no ""' '' "$scripts/lint" ''
refused 2 'there is no flag or group ""' '' "$scripts/figures" ''
refused 2 'the game takes only flags, not ""' '' "$scripts/play" ''
refused 2 'it takes no words, not ""' '' "$root/.ci/run" ''
# The values of the flags that the scripts pass on are checked before anything is built.
refused 2 '"extra" is no flag, nor the value of one' '' "$scripts/test" extra
refused 2 '"extra" is no flag, nor the value of one' '' "$scripts/test" -R Bake extra
refused 2 '-j must be followed by a whole number from 1 to 999999, not "0"' '' "$scripts/test" -j 0
refused 2 '-j must be followed by a whole number from 1 to 999999, not "abc"' '' "$scripts/test" -j abc
refused 2 '-j must be followed by a whole number from 1 to 999999, not "0"' '' "$scripts/test" -j0
refused 2 '-R must be followed by its value, not ""' '' "$scripts/test" -R ''
refused 2 '-j must be followed by a whole number from 0 to 999999999, not "abc"' '' "$scripts/build" release -j abc
refused 2 '-j must be followed by a whole number from 0 to 999999999, not "4x"' '' "$scripts/build" release -j4x
refused 2 '-j must be followed by its value' '' "$scripts/build" sanitize -j
refused 2 '-l must be followed by a number from 0 to 999999999, not "high"' '' "$scripts/build" release -l high
refused 2 '-j must be followed by a whole number from 0 to 999999999, not "9999999999"' '' "$scripts/build" release \
  -j 9999999999
refused 2 '-j must be followed by its value, not ""' '' "$scripts/build" release -j '' 4
refused 2 'there is no flag -x of ninja'"'"'s' '' "$scripts/build" release -x
refused 2 'the preset, "release", comes once, as the first word' '' "$scripts/build" sanitize release
refused 2 '-j must be followed by a whole number from 1 to 999999, not "1000000"' '' "$scripts/test" -j 1000000
# ctest passes over a short flag that it lacks, and would run every test.
for flag in -x -rr -Sanitize -; do
  refused 2 "there is no flag $flag; ctest's short ones without a value are" '' "$scripts/test" "$flag"
done
refused 2 '-C must be followed by its value' '' "$scripts/build" release -C
refused 2 'an empty word is no target' '' "$scripts/build" release ''
# --fix may come anywhere, and --help is answered before anything is installed or built.
refused 0 'Usage: scripts/lint' '' "$scripts/lint" src --fix --help
refused 2 'there is no "no-such-folder"' '' "$scripts/lint" "$root/src" --fix no-such-folder
# The paths are taken from the caller's folder, as the other scripts take them, not from the project's root.
refused 2 'there is no "src"' '' "$scripts/lint" src
refused 0 'Usage: scripts/play' '' "$scripts/play" --help
refused 0 'Usage: scripts/play' '' "$scripts/play" --data-dir save -h
# The help of the long runs says what they do, their defaults and what makes them fail.
refused 0 'It fails when' '' "$scripts/kill-test" --help
refused 0 'It fails when' '' "$scripts/monkey-soak" --help
refused 2 '--jobs must be followed by a whole number' '' "$scripts/figures" --jobs
refused 2 '--jobs must be followed by a whole number' '' "$scripts/figures" --jobs 0 content
refused 2 'Usage: scripts/figures' '' "$scripts/figures" --answers
refused 2 '--answers must be followed by a folder' '' "$scripts/figures" --answers --jobs 2
refused 2 '--answers must be followed by a folder, not ""' '' "$scripts/figures" --answers ''
touch "$work/a-file"
refused 2 "--answers must be followed by a folder that can be made, not \"$work/a-file\"" '' "$scripts/figures" \
  --answers "$work/a-file" memory
for count in 0 '' 10000; do
  refused 2 "--jobs must be followed by a whole number from 1 to 9999, not \"$count\"" '' "$scripts/figures" --jobs "$count"
done
# The self-restart on the display is marked in the environment, never by a flag that a caller could give.
within=10 refused 2 'there is no flag or group "--on-display"' '' "$scripts/figures" --on-display
within=10 refused 2 'there is no flag --on-display' '' "$scripts/window-test" --on-display
refused 2 'Usage: scripts/figures' '' "$scripts/figures" contents
refused 2 'Usage: scripts/window-test' '' "$scripts/window-test" --bogus
refused 2 $'scripts/window-test: there is no flag --bogus\nUsage: scripts/window-test' '' "$scripts/window-test" --bogus
refused 2 'it takes no words, not "again"' '' "$scripts/window-test" again
refused 2 'it takes no words, not ""' '' "$scripts/window-test" ''
refused 0 'Usage: scripts/window-test' '' "$scripts/window-test" --help
refused 2 'the game has no flag --art' '' "$scripts/play" --art 2
refused 2 'the game has no flag -debug-console' '' "$scripts/play" --data-dir save -debug-console
refused 2 '--data-dir must be followed by its value' '' "$scripts/play" --debug-console --data-dir
refused 2 '--data-dir must be followed by its value, not by the flag --debug-console' '' "$scripts/play" --data-dir \
  --debug-console
refused 2 'Usage: scripts/play' '' "$scripts/play" save
refused 2 'there is no flag --help-me' '' "$root/.ci/run" --help-me
refused 0 'Usage: .ci/run' '' "$root/.ci/run" --help

# A script called by a path relative to another folder than the project's root still finds its usage.
relative=$(realpath --relative-to="$work/elsewhere" "$root")
for script in build figures kill-test lint monkey-soak test; do
  refused 0 "Usage: scripts/$script" '' "$relative/scripts/$script" --help
done
refused 2 $'there is no flag --bogus; ctest\'s own go after --\nUsage: scripts/test' '' "$relative/scripts/test" --bogus

# Without jq, which plain setup does not install, the scripts that read answers with it say so before they build.
mkdir "$work/no-jq"
for command in bash dirname realpath sed; do ln -s "$(command -v "$command")" "$work/no-jq/"; done
cp "$work/stand-ins/"* "$work/no-jq/"
refused 1 'jq is missing; scripts/setup --checks installs it' '' env PATH="$work/no-jq" "$scripts/figures" memory
refused 1 'jq is missing; scripts/setup --checks installs it' '' env PATH="$work/no-jq" "$scripts/kill-test" 5

# The tools and the game answer alike: the sentence, then a pointer to --help; a wrong count of values gets a sentence
# too.
more=$'\nRun with --help for more information.'
refused 105 '--steps: must be a whole number of at least 1, not 0' '' "$bin/siege" --steps 0
refused 105 '--steps: must be a whole number of at least 1, and at most 2147483647' '' "$bin/siege" --steps 99999999999
refused 105 '--monsters: must be a whole number from 0 to 20000' '' "$bin/siege" --monsters 20001
refused 105 '--art-version: must be 1, 2 or 3, not 4' '' "$bin/siege" --art-version 4
refused 105 '--seed: must be a whole number of at least 0, not -1' '' "$bin/playtest" --seed -1
refused 105 '--safe-area: each inset must be a number from 0 to 8192, not -1' '' "$bin/playtest" --safe-area -1,0,0,0
refused 105 'each inset must be a number from 0 to 8192, not nan' '' "$bin/playtest" --safe-area 0,0,0,nan
refused 105 '--size: each side must be a whole number from 16 to 8192, not 8' '' "$bin/playtest" --size 8x8
refused 105 '--language: must be one of kr, en, jp, zh_CN or zh_TW, not de' '' "$bin/playtest" --language de
refused 105 '--now: must be a date and time in ISO 8601' '' "$bin/playtest" --now tomorrow
refused 105 '--art-version: must be 1, 2 or 3, not 0' '' "$bin/playtest" --art-version 0
refused 105 '--zoom: must be a number above 0, not 0' '' "$bin/bake" --zoom 0
refused 105 '--version: must be 1, 2 or 3, not 4' '' "$bin/bake" --version 4
refused 1 "no sources at $work/elsewhere/assets" '' "$bin/bake" --sheet Monster/ sheet.png
refused 105 '--art-version: must be 1, 2 or 3, not 5' '' "$bin/crystalhold" --art-version 5
# The game answers in the tools' sentences.
refused 105 "--data-dir: must be a path, not an empty word$more" '' "$bin/crystalhold" --data-dir ''
refused 114 "--debug-console: must be given once$more" '' "$bin/crystalhold" --debug-console --debug-console
refused 114 "--debug-console: takes no value$more" '' "$bin/crystalhold" --debug-console=garbage
refused 109 "'' was not expected$more" '' "$bin/crystalhold" ''

refused 105 "--steps: must be a whole number of at least 1, not 0$more" '' "$bin/siege" --steps 0
refused 105 "--seed: must be a whole number of at least 0, not -1$more" '' "$bin/playtest" --seed -1
refused 105 "--zoom: must be a number above 0, not 0$more" '' "$bin/bake" --zoom 0
refused 105 "--safe-area: must be four numbers L,B,R,T, not 0,0,0$more" '' "$bin/playtest" --safe-area 0,0,0
refused 105 "--safe-area: must be four numbers L,B,R,T, not 0,0,0,0,0$more" '' "$bin/playtest" --safe-area 0,0,0,0,0
refused 105 "--size: must be two whole numbers WxH, not 100x100x100$more" '' "$bin/playtest" --size 100x100x100
refused 114 "--steps: must be followed by its value$more" '' "$bin/siege" --steps
refused 114 "--safe-area: must be followed by its value$more" '' "$bin/playtest" --safe-area
refused 114 "--seed: must be given once$more" '' "$bin/playtest" --seed 1 --seed 2
refused 114 "--debug-console: must be given once$more" '' "$bin/playtest" --debug-console --debug-console
refused 114 "--place-tower: must be given once$more" '' "$bin/siege" --place-tower --place-tower --monsters 0 --steps 1
refused 114 "--stills: must be given once$more" '' "$bin/bake" --stills --stills
refused 114 "--assets: must be given once$more" '' "$bin/playtest" --assets . --assets .
# A flag that follows an option in place of its value is refused, never taken for a path or a name.
for call in "playtest --data-dir --debug-console" "siege --shot --place-tower" "bake --cache --stills" \
  "bake --sheet --stills x.png" "crystalhold --data-dir --debug-console"; do
  read -r tool option flag rest <<<"$call"
  refused 105 "$option: must be followed by its value, not by the flag $flag$more" '' "$bin/$tool" "$option" "$flag" \
    $rest
done
# A flag takes no value, and one that is given none is refused.
for call in "playtest --debug-console" "siege --place-tower" "bake --stills"; do
  read -r tool flag <<<"$call"
  refused 114 "$flag: takes no value$more" '' "$bin/$tool" "$flag=garbage"
done
# A sheet's options are refused without --sheet, which a whole bake would pass over, and --sheet without its FILE.
refused 107 "--version: must come with --sheet PREFIX FILE, as only a sheet has it$more" '' "$bin/bake" --stills \
  --version 1 --zoom 2
refused 107 "--stills: must come with --sheet PREFIX FILE" '' "$bin/bake" --stills
refused 105 "--sheet: must be a path, not an empty word$more" '' "$bin/bake" --sheet '' x.png
refused 114 "--sheet: must be followed by PREFIX and then FILE$more" '' "$bin/bake" --sheet Version3/
# The wall clock starts within the years that it can hold, whose nanoseconds wrap round in 2262.
refused 105 "--now: must be a date and time from 1684-10-19T08:00:00Z to 2255-03-14T16:00:00Z" '' "$bin/playtest" \
  --now 2262-04-12T00:00:00Z
refused 105 "which the clock can hold, not 1600-01-01$more" '' "$bin/playtest" --now 1600-01-01
# An empty path is refused, never taken as the default or left to abort the tool, and so is a word that nothing takes.
refused 105 "--cache: must be a path, not an empty word$more" '' "$bin/bake" --cache ''
refused 105 "--output: must be a path, not an empty word$more" '' "$bin/bake" --output ''
refused 105 "file: must be a path, not an empty word$more" '' "$bin/bake" --sheet Monster/ ''
refused 105 "--data-dir: must be a path, not an empty word$more" '' "$bin/playtest" --data-dir ''
refused 105 "--shot: must be a path, not an empty word$more" '' "$bin/siege" --shot ''
refused 105 "--art-version: must be 1, 2 or 3, not an empty word$more" '' "$bin/playtest" --art-version ''
refused 109 "'stray' was not expected: only --sheet PREFIX takes a FILE after it$more" '' "$bin/bake" stray
refused 109 "'' was not expected$more" '' "$bin/playtest" ''

# Every command of a script takes exactly its arguments, and a line with more is refused before it does anything.
refused 1 'line 2, tap: It takes only NAME, and the line goes on with: junk' 'until StartButton\ntap StartButton junk\nstate' \
  "$bin/playtest"
refused 1 'line 1, release: It takes no arguments, and the line goes on with: now' 'release now' "$bin/playtest"
refused 1 'line 1, press: It takes only X Y, and the line goes on with: 3' 'press 1 2 3' "$bin/playtest"
refused 1 'line 1, wait: SECONDS is missing or malformed' 'wait 1.5x' "$bin/playtest"
# So is a line that ends too soon, however long the command would take.
within=3 refused 1 'line 1, sheet: It takes PREFIX FILE, and the line ends before FILE' 'sheet Version3/' \
  "$bin/playtest"
refused 1 'line 1, shot: It takes FILE, and the line ends before FILE' 'shot' "$bin/playtest"
refused 1 'line 1, wheel: It takes X Y NOTCHES, and the line ends before Y' 'wheel 1' "$bin/playtest"
# Time is limited to what a real script needs, and a count of nothing is no count.
refused 1 'line 1, wait: SECONDS must be at most 3600, an hour' 'wait 1e9' "$bin/playtest"
refused 1 'line 1, wait: SECONDS must be at most 3600, an hour' 'wait 99999999999999999999999' "$bin/playtest"
refused 1 'line 1, bot: SECONDS must be at most 3600, an hour' 'bot 1e9' "$bin/playtest"
refused 1 'line 1, career: STAGES must be at least 1' 'career 0' "$bin/playtest"
refused 1 'line 1, monkey: N must be at least 1' 'monkey 0' "$bin/playtest"
# What can be checked before a command does its work is: the stages that a career would reach, and a file's folder.
within=30 refused 1 'line 2, career: There is no stage 30, and STAGES asks for 31' 'state\ncareer 31' "$bin/playtest"
within=3 refused 1 'line 1, sheet: Cannot write /nonexistent/x.png: there is no folder /nonexistent' \
  'sheet Version3/ /nonexistent/x.png' "$bin/playtest"
refused 1 'line 1, shot: Cannot write /nonexistent/x.png: there is no folder /nonexistent' \
  'shot /nonexistent/x.png' "$bin/playtest"
within=5 refused 105 "--shot: cannot be written, as there is no folder /nonexistent$more" '' "$bin/siege" \
  --shot /nonexistent/x.png
# Bytes that are no text are shown escaped, so that the reason is read whole and the terminal is left as it was.
refused 1 'line 2 holds bytes that are no text, here escaped: t\x00ap Start' 'state\nt\0ap Start' "$bin/playtest"
refused 1 'line 1 holds bytes that are no text, here escaped: tap \x1b[31mStart' 'tap \033[31mStart' "$bin/playtest"
refused 1 'line 1 holds bytes that are no text, here escaped: \xff\xfe state' '\377\376 state' "$bin/playtest"
refused 1 'line 1 holds bytes that are no text, here escaped: \xef\xbb\xbfstate' '\357\273\277state' "$bin/playtest"
refused 1 'line 1 holds bytes that are no text, here escaped: tap \xe2\x80\xaeStart' 'tap \342\200\256Start' \
  "$bin/playtest"
refused 1 'line 1 holds bytes that are no text, here escaped: tap \xe2\x81\xa9Start' 'tap \342\201\251Start' \
  "$bin/playtest"

# An answer that cannot be written fails the call: a success would leave its caller without it.
said=$(printf 'state\n' | "$bin/playtest" 2>&1 >/dev/full) && got=0 || got=$?
if ((got == 1)) && [[ $said == *"The answer cannot be written"* ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  printf 'FAILED: playtest <<< state >/dev/full\n  status %s, it said: %s\n' "$got" "$(head -c 600 <<<"$said")"
fi

echo "$passed passed, $failed failed"
((failed == 0))
