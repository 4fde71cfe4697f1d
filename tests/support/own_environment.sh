#!/bin/sh
# Runs a test program in an environment of its own: the settings given as NAME=VALUE before the
# program, a search path, a UTF-8 locale and the home folder given first, with its own cache folder
# (where fetched rates are kept), and nothing else from the shell that runs ctest, where a Qt
# setting (a platform, scale factor, style or theme), a display or a session bus would change what
# the windows do. Give a test its settings here, not through ctest's ENVIRONMENT property, which
# this clears. The monkey's seed passes, so that MONKEY_SEED=N ctest replays a run, and so do the
# sanitizers' settings (the sanitize test preset names the leak checker's suppressions there). A
# test that presses for today's rate unawares meets an address the program will not use: it fails
# at once, before anything is sent anywhere.
# Usage: own_environment.sh HOME [NAME=VALUE...] PROGRAM [ARGUMENT...]
home=$1
shift
exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_CACHE_HOME="$home/.cache" LANG=C.UTF-8 \
    CONVERTER_BOI_URL=none: CONVERTER_ECB_URL=none: CONVERTER_ECB_SPAN_URL=none: \
    ${MONKEY_SEED:+"MONKEY_SEED=$MONKEY_SEED"} ${ASAN_OPTIONS:+"ASAN_OPTIONS=$ASAN_OPTIONS"} \
    ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"} ${UBSAN_OPTIONS:+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} "$@"
