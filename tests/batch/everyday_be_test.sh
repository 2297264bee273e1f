#!/usr/bin/env bash
# From English with the default data, where ./run has built it: "be" as
# estar, tener and hacer, "there is" as "hay", an age, "ago", a possessive's
# number, "de" after "near", "have" and a participle, "was born", through
# the command. Skipped (77) without
# the default data.
set -uo pipefail
program=$1 built=$2
for file in index phrases word-classes word-forms word-tagger; do
  if [ ! -s "$built/default-$file" ]; then
    echo "skip: no $built/default-$file (./run builds it)"
    exit 77
  fi
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for file in index phrases word-classes word-forms word-tagger; do cp "$built/default-$file" "$dir/$file"; done
# typed | expected, with kept punctuation
rows=(
  "I am hungry.|Tengo hambre."
  "There is a problem with my phone.|Hay un problema con mi teléfono."
  "My parents are at home.|Mis padres están en casa."
  "I am twenty years old.|Tengo veinte años."
  "It is windy today.|Hace viento hoy."
  "They arrived three days ago.|Llegaron hace tres días."
  "The house is near the river.|La casa está cerca del río."
  "We have never seen the sea.|Nunca hemos visto el mar."
  "She was born in Seville.|Nació en Sevilla."
)
failures=0
for row in "${rows[@]}"; do
  typed=${row%%|*} expected=${row#*|}
  given=$(printf '%s\n' "$typed" | "$program" --index "$dir/index" --phrases "$dir/phrases" --direction en-es \
    --keep-punctuation)
  if [ "$given" = "$expected" ]; then
    echo "ok: $typed -> $given"
  else
    echo "FAIL: $typed -> $given (expected $expected)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
