#!/bin/sh
# Runs tools/build as an ordinary user who lacks every package, with a stand-in for sudo that keeps to the rules it is
# given, with and without a terminal, and checks that the build goes on where sudo allows it and says the right thing
# where it does not. Nothing is installed or built: apt-get and cmake are stand-ins too.
# Usage: build_sudo.sh TOOLS_BUILD
set -eu

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

cat >"$work/bin/id" <<'EOF'
#!/bin/sh
case "$*" in
-u) echo 1000 ;;
-un) echo poppy ;;
-nG) echo "$SESSION_GROUPS" ;;
"-nG poppy") echo "$USER_GROUPS" ;;
*) exit 1 ;;
esac
EOF

# RULE is nopasswd (the user's own rule beside Debian's rule for the sudo group) or password; ANSWER is the password
# typed at the terminal, right or wrong.
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
asks=; validate=
while :; do
    case "$1" in
    -n) asks=no ;;
    -v) validate=yes ;;
    *) break ;;
    esac
    shift
done
echo "${asks:-may ask}: $*" >>"$WORK/sudo.log"
if [ "$RULE" = password ] || [ -n "$validate" ]; then
    if [ -n "$asks" ]; then
        echo "sudo: a password is required" >&2 && exit 1
    elif ! (: </dev/tty) 2>/dev/null; then
        echo "sudo: a terminal is required to read the password" >&2 && exit 1
    elif [ "$ANSWER" != right ]; then
        echo "sudo: 3 incorrect password attempts" >&2 && exit 1
    fi
fi
exec "$@"
EOF

# shellcheck disable=SC2016 # Expanded by the stand-in.
printf '#!/bin/sh\necho "$*" >>"$WORK/apt.log"\n' >"$work/bin/apt-get"
printf '#!/bin/sh\necho not-installed\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\n' >"$work/bin/cmake"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" WORK="$work"

# A machine without pseudo-terminals (a bare root, a container without /dev/pts) can only try the cases without one.
no_terminal=
if ! script -qec true /dev/null </dev/null >/dev/null 2>&1; then
    no_terminal=yes
    echo "This machine gives no pseudo-terminal, so the cases at a terminal are left out"
fi

failures=0
# Each case: rule, password typed, groups of the session, groups of the user, terminal or not, status, what is said.
while IFS='|' read -r rule answer session user terminal status said; do
    [ "$terminal" != terminal ] || [ -z "$no_terminal" ] || continue
    rm -f "$work/sudo.log" "$work/apt.log"
    export RULE="$rule" ANSWER="$answer" SESSION_GROUPS="$session" USER_GROUPS="$user"
    # setsid takes the build away from any terminal that ctest was started at; script gives it one of its own.
    if [ "$terminal" = terminal ]; then
        setsid -w script -qec "$build none" /dev/null </dev/null >"$work/out" 2>&1 && got=0 || got=$?
    else
        setsid -w "$build" none </dev/null >"$work/out" 2>&1 && got=0 || got=$?
    fi
    case=" $rule $answer, groups '$session'/'$user', $terminal"
    if [ "$got" -ne "$status" ]; then
        echo "With$case: status $got, not $status" && failures=$((failures + 1))
    elif ! grep -qF "$said" "$work/out"; then
        echo "With$case: no \"$said\"" && failures=$((failures + 1))
    elif [ "$status" -eq 0 ] && ! grep -q '^install -y' "$work/apt.log"; then
        echo "With$case: nothing installed" && failures=$((failures + 1))
    elif [ "$status" -ne 0 ] && [ -s "$work/apt.log" ]; then
        echo "With$case: apt-get ran" && failures=$((failures + 1))
    elif [ "$terminal" != terminal ] && grep -q '^may ask' "$work/sudo.log" && [ "$rule" = password ]; then
        echo "With$case: sudo was let ask for a password" && failures=$((failures + 1))
    else
        continue
    fi
    sed 's/^/    /' "$work/out"
done <<'EOF'
nopasswd|none|users sudo|users sudo|no terminal|0|Installing: clang-16
nopasswd|none|users sudo|users sudo|terminal|0|Installing: clang-16
password|none|users sudo|users sudo|no terminal|1|there is no terminal here to ask for it
password|right|users sudo|users sudo|terminal|0|Installing: clang-16
password|wrong|users sudo|users sudo|terminal|1|sudo refused, for the reason above. Try again, or
password|wrong|users|users sudo|terminal|1|poppy has joined the sudo group since logging in
password|wrong|users|users|terminal|1|Have poppy added to the sudo group
EOF

[ "$failures" -eq 0 ] || exit 1
echo "sudo is asked as its rules allow"
