#!/bin/sh
# strip as the package's files want it: without the compilers' .comment.
exec strip --remove-section=.comment "$@"
