#!/bin/sh
# Runs the launcher as built against a program folder laid out as installed, whose
# executable is a stand-in that notes how it was started, through what goes wrong on a
# learner's machine: the program starts every time, from the learner's folder when that
# folder can be used and otherwise from the installed one, told why. As root the
# learner is the user nobody, so that permissions count.
#   launcher_test.sh LAUNCHER PROGRAM_DIR
set -eu

launcher=$1
program_dir=$2

failures=0
fail() {
    echo "FAIL: $row: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
cleanup() {
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work" || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
chmod 755 "$work"

# The installed layout: PREFIX/bin/fudemaru and PREFIX/lib/fudemaru.
shipped="$work/prefix/lib/fudemaru"
mkdir -p "$work/prefix/bin" "$shipped"
cp "$launcher" "$work/prefix/bin/fudemaru"
chmod 755 "$work/prefix/bin/fudemaru"
(cd "$program_dir" && find . -type f ! -name fudemaru ! -name Setup.ini ! -name jukugo.ans \
    -exec sh -c 'mkdir -p "$0/$(dirname "$1")" && cp "$1" "$0/$1"' "$shipped" {} \;)
cat >"$shipped/fudemaru" <<'EOF'
#!/bin/sh
{
    printf 'started=%s\n' "$0"
    printf 'unusable=%s\n' "${FUDEMARU_UNUSABLE_FOLDER-(unset)}"
    printf 'reason=%s\n' "${FUDEMARU_UNUSABLE_REASON-}"
} >"$FUDEMARU_TEST_RECORD"
EOF
chmod -R a+rX "$work/prefix"
chmod 755 "$shipped/fudemaru"
for file in Fudemaru.html help/stroke-code.png dictionary/jyukugo.txt hit.wav; do
    [ -f "$shipped/$file" ] || { echo "FAIL: the program folder $program_dir lacks $file"; exit 1; }
done

if [ "$(id -u)" -eq 0 ]; then
    as_learner() { setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"; }
    learner_home=$(getent passwd nobody | cut -d: -f6)
else
    as_learner() { "$@"; }
    learner_home=""
fi

data="$work/data"
folder="$data/fudemaru"
record="$work/out/record"
mkdir -p "$work/out"

# A fresh data folder of the learner's, with nothing of Fudemaru's in it yet.
fresh() {
    chmod -R u+w "$data" 2>/dev/null || true
    rm -rf "$data" "$record"
    mkdir -p "$data"
    chown -R "$(as_learner id -u)" "$data" "$work/out"
}
# Runs the launcher as the learner with the environment as changed by the arguments
# (-u VAR, then VAR=value; XDG_DATA_HOME=$data when none are given), under a time limit,
# after the shell command $limit.
limit=":"
start() {
    [ "$#" -gt 0 ] || set -- XDG_DATA_HOME="$data"
    rm -f "$record"
    status=0
    as_learner env "$@" FUDEMARU_TEST_RECORD="$record" \
        timeout 20 sh -c "$limit; exec \"\$0\"" "$work/prefix/bin/fudemaru" >"$work/out/stderr" 2>&1 || status=$?
    limit=":"
}
# As the learner, in the learner's folder.
in_folder() {
    as_learner sh -c "cd '$folder' && $1"
}
# The program started from FOLDER (the learner's, or the installed one told UNUSABLE).
expect_start() {
    if [ ! -s "$record" ]; then
        fail "the program did not start (status $status): $(cat "$work/out/stderr")"
        return 1
    fi
    grep -qx "started=$1/fudemaru" "$record" || fail "started otherwise than from $1: $(cat "$record")"
    grep -qx "unusable=$2" "$record" || fail "expected the word unusable=$2: $(cat "$record")"
}
expect_learners() { expect_start "$folder" "(unset)"; }
expect_installed() {
    expect_start "$shipped" "$1" || return 0
    grep -q '^reason=..*' "$record" || fail "no reason given"
}
said_why() {
    [ -s "$work/out/stderr" ] || fail "nothing said on stderr"
}
no_leftovers() {
    left=$(find "$data" -name '*.new-*' 2>/dev/null)
    [ -z "$left" ] || fail "copies left behind: $left"
}

row="a first start lays the folder out"
fresh
start
expect_learners
for file in Fudemaru.html help/stroke-code.png dictionary/CREDITS dictionary/jyukugo.txt dictionary/yoji.txt hit.wav; do
    cmp -s "$shipped/$file" "$folder/$file" || fail "not laid out: $file"
done

row="a help update cut short by a file size limit"
in_folder "printf old >Fudemaru.html"
limit="ulimit -f 1"
start
expect_learners
said_why
[ "$(cat "$folder/Fudemaru.html")" = old ] || fail "the help was changed by a cut-short copy"
no_leftovers

row="a help update into a read-only folder"
chmod -R a-w "$folder"
start
expect_learners
if [ "$(as_learner id -u)" -ne 0 ]; then
    said_why
    [ "$(cat "$folder/Fudemaru.html")" = old ] || fail "the read-only help was replaced"
fi
chmod -R u+w "$folder"

row="a word list that is a dangling link (a stick not mounted)"
in_folder "rm dictionary/yoji.txt && ln -s /media/stick/yoji.txt dictionary/yoji.txt && ln -sf /media/stick/Setup.ini Setup.ini"
start
expect_learners
[ "$(readlink "$folder/dictionary/yoji.txt")" = /media/stick/yoji.txt ] || fail "the link to the word list was replaced"
[ "$(readlink "$folder/Setup.ini")" = /media/stick/Setup.ini ] || fail "the link to Setup.ini was replaced"

row="a FIFO in place of the help's picture"
in_folder "rm help/stroke-code.png && mkfifo help/stroke-code.png"
start
expect_learners
[ -f "$folder/help/stroke-code.png" ] && cmp -s "$shipped/help/stroke-code.png" "$folder/help/stroke-code.png" \
    || fail "the FIFO was not replaced by the picture"

row="leftovers of earlier starts"
old_wav=$(in_folder "mktemp hit.wav.new-XXXXXX")
in_folder "printf x >Fudemaru.html.new-Ab3dEf && touch -d '1 hour ago' '$old_wav' Fudemaru.html.new-Ab3dEf && printf x >dictionary/yoji.txt.new-Writ3n"
start
expect_learners
[ -e "$folder/$old_wav" ] && fail "an old leftover copy of hit.wav stays"
[ -e "$folder/Fudemaru.html.new-Ab3dEf" ] && fail "an old leftover copy of the help stays"
[ -e "$folder/dictionary/yoji.txt.new-Writ3n" ] || fail "a copy another start may be writing was removed"

# A learner's own files whose names only start like a leftover's: the launcher's
# leftovers end in exactly the six letters or digits its mktemp pattern makes.
for name in dictionary/jyukugo.txt.new-mywords hit.wav.new-recording dictionary/jyukugo.txt.new-2024-backup.txt \
    hit.wav.new-take-2 Fudemaru.html.new-; do
    row="a learner's file named $name"
    in_folder "printf mine >'$name' && touch -d '1 hour ago' '$name'"
    start
    expect_learners
    [ "$(cat "$folder/$name" 2>/dev/null)" = mine ] || fail "the learner's file was removed"
    in_folder "rm -f '$name'"
done

row="help is a file"
fresh
as_learner mkdir -p "$folder"
as_learner touch "$folder/help"
start
expect_learners
said_why
cmp -s "$shipped/dictionary/jyukugo.txt" "$folder/dictionary/jyukugo.txt" || fail "the word list was not laid out"

row="the folder is a file"
fresh
as_learner touch "$folder"
start
expect_installed "$folder"

row="the folder is a dangling link"
fresh
as_learner ln -s "$work/nowhere" "$folder"
start
expect_installed "$folder"

if [ "$(as_learner id -u)" -ne 0 ]; then
    row="a read-only folder that was never laid out"
    fresh
    as_learner mkdir -p "$folder"
    chmod 555 "$folder"
    start
    expect_installed "$folder"
fi

# HOME unset or empty: the password database's home (nobody's, which cannot be laid out).
if [ -n "$learner_home" ]; then
    for home in unset empty; do
        row="HOME $home"
        fresh
        if [ "$home" = unset ]; then start -u HOME -u XDG_DATA_HOME; else start -u XDG_DATA_HOME HOME=; fi
        expect_installed "$learner_home/.local/share/fudemaru"
    done
fi

[ "$failures" -eq 0 ] && echo "launcher test passed"
[ "$failures" -eq 0 ]
