#!/usr/bin/env bash
# Installs the dependencies and builds what the game needs (the five programs
# and the scripted game server, in build/ or the folder given as the first
# argument; none of the tests), then plays a short scripted game on this
# machine: starts the scripted game server, runs agent-a against it from a
# temporary folder with a generated config.ini, and shows what passes between
# them. The server's lines begin with "server |", the agent's with "agent  |".
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target agent-programs scripted-server

work=$(mktemp -d)
server_pid=""
cleanup() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free port and names it on its first line.
mkfifo "$work/server.out"
"$build_dir/tests/scripted-server" >"$work/server.out" 2>&1 &
server_pid=$!
exec 3<"$work/server.out"
if ! read -r -t 10 first_line <&3; then
    echo "The scripted server did not start." >&2
    exit 1
fi
echo "server | $first_line"
port=${first_line##*:}

cat >"$work/config.ini" <<EOF
SERVER_IP=127.0.0.1
PORT_TEAM=$port
NICK_NAME=striker
TEAMNAME=samples
VT_ID=1
RC_ID=1
TRIES=200
SLEEP=5000
EOF
echo "agent  | config.ini:"
sed 's/^/agent  |   /' "$work/config.ini"

# The server's further lines, shown as they come.
sed -u 's/^/server | /' <&3 &
server_echo=$!
exec 3<&-

agent=$(cd "$build_dir" && pwd)/agent-a  # the agent runs from $work
set +e
(cd "$work" && "$agent") 2>&1 | sed -u 's/^/agent  | /'
status=${PIPESTATUS[0]}
wait "$server_pid"
server_status=$?
set -e
server_pid=""
wait "$server_echo" || true

echo "agent-a ended with status $status, the scripted server with status $server_status."
[ "$status" -eq 0 ] && [ "$server_status" -eq 0 ]
