#!/usr/bin/env bash
# Runs every fuzz target of a build for SECONDS, all in parallel, after replaying the kept
# regression inputs. New crashes land in fuzz/crashes/<target>-crash-*; any crash or failing
# regression makes the script fail.
#   fuzz/run_all.sh BUILD_DIR SECONDS
#   FUZZ_RUNS=10000000 fuzz/run_all.sh build-fuzz 600   # stop at 10 million runs or 10 minutes
#   FUZZ_TARGETS="nmea capture" fuzz/run_all.sh build-fuzz 60
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run_all.sh BUILD_DIR SECONDS}" && pwd)
secs=${2:-60}
runs=${FUZZ_RUNS:--1}
targets=${FUZZ_TARGETS:-numbers locator coordtext nmea capture settings}

work="$build/fuzz-work"
crashes="$here/crashes"
mkdir -p "$work" "$crashes"
status=0

# Replay: each kept input must now pass.
for t in $targets; do
    exe="$build/fuzz/fuzz_$t"
    [ -x "$exe" ] || { echo "fuzz_$t: not built"; status=1; continue; }
    shopt -s nullglob
    inputs=("$here/regressions/$t"/*)
    shopt -u nullglob
    [ ${#inputs[@]} -eq 0 ] && continue
    passed=0
    for input in "${inputs[@]}"; do
        log="$work/$t.replay.$(basename "$input").log"
        if "$exe" "$input" >"$log" 2>&1; then
            passed=$((passed + 1))
        else
            echo "fuzz_$t: REGRESSION FAILS: ${input#"$here/"} (log $log)"
            grep -a -m2 -E "property violated|ERROR: |runtime error" "$log" | sed 's/^/    /'
            status=1
        fi
    done
    echo "fuzz_$t: $passed of ${#inputs[@]} regression input(s) pass"
done

# Fuzz: a working corpus per target, seeded from the committed one, so the repository keeps
# only the seeds.
pids=()
for t in $targets; do
    exe="$build/fuzz/fuzz_$t"
    [ -x "$exe" ] || continue
    mkdir -p "$work/corpus/$t"
    cp -n "$here/corpus/$t"/* "$work/corpus/$t"/ 2>/dev/null || true
    (
        cd "$work" &&
        "$exe" "$work/corpus/$t" -max_total_time="$secs" -runs="$runs" -max_len=16384 \
            -timeout=25 -print_final_stats=1 -artifact_prefix="$crashes/$t-" \
            >"$work/$t.log" 2>&1
        echo $? >"$work/$t.rc"
    ) &
    pids+=($!)
done
wait "${pids[@]}"

printf '%-10s %14s %8s %10s  %s\n' target executions seconds exec/s result
for t in $targets; do
    log="$work/$t.log"
    [ -f "$log" ] || continue
    execs=$(grep -a -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    took=$(grep -a -m1 -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | awk '{print $5}')
    rate=$(grep -a -m1 'stat::average_exec_per_sec' "$log" | awk '{print $2}')
    rc=$(cat "$work/$t.rc")
    if [ "$rc" = 0 ]; then
        result="no findings"
    else
        result="FINDING (exit $rc): $(grep -a -m1 -oE "$crashes/$t-[a-z-]+[0-9a-f]+" "$log")"
        grep -a -m2 -E "property violated|ERROR: |runtime error" "$log" | sed 's/^/    /'
        status=1
    fi
    printf '%-10s %14s %8s %10s  %s\n' "$t" "${execs:-?}" "${took:-?}" "${rate:-?}" "$result"
done
exit $status
