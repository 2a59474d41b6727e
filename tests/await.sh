# Sourced by the real-window tests: polls (every 0.1 s, up to 30 s) until the command succeeds.
await() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -ge 300 ] && return 1
    sleep 0.1
  done
}
