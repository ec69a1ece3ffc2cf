#!/bin/sh
# Runs a command on the X display of $DISPLAY with openbox managing its windows, as on a
# desktop: frames, activation and focus come from a real window manager.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
