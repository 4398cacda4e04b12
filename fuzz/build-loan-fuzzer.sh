# Sourced by the run-*-fuzzer.sh scripts of the loan layer and the command
# line: builds a libFuzzer target (clang, address and undefined-behaviour
# checks on) from the sources in the array `sources`, with the loan model's
# moc output, into $work/fuzz_<name>, and runs it for $runs executions on
# the corpus in $work/corpus (seeded from fuzz/<name>/corpus). Objects are
# rebuilt when their source is newer, two at a time.
# Usage (after setting here, root, runs, work and sources):
#   build_and_run_fuzzer NAME [libFuzzer options...]
build_and_run_fuzzer() {
  local name="$1"
  shift
  mkdir -p "$work/corpus" "$work/artifacts" "$work/generated" "$work/obj"
  cp -n "$here/$name"/corpus/* "$work/corpus/" 2>/dev/null || true
  local moc
  moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
  "$moc" "$root/loan/core/LoanModel.h" -o "$work/generated/moc_LoanModel.cpp"
  local flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined
               -fno-sanitize-recover=undefined $(pkg-config --cflags Qt6Core) -I"$root")
  local objects=() source object
  for source in "${sources[@]}" "$work/generated/moc_LoanModel.cpp"; do
    object="$work/obj/$(echo "${source#$root/}" | tr / _).o"
    objects+=("$object")
    if [[ ! "$object" -nt "$source" ]]; then
      clang++ "${flags[@]}" -c "$source" -o "$object" &
      while (( $(jobs -r | wc -l) >= 2 )); do wait -n; done
    fi
  done
  wait
  clang++ "${flags[@]}" "${objects[@]}" $(pkg-config --libs Qt6Core) -o "$work/fuzz_$name"
  "$work/fuzz_$name" -runs="$runs" -max_len=4096 -timeout=10 "$@" \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
}
