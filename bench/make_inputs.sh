#!/bin/sh
# Writes the full-capacity problems the benchmarks run, into the folder
# given (default: bench/inputs beside this script): polygonal circles, every
# number written with %.7g so that the files read back as the same singles.
#   pot_const.dat   100 elements, 20 interior points, u = x on the circle r = 2
#   pot_multi.dat   100 elements on two boundaries (r = 2 with 60, a hole r = 1
#                   with 40, clockwise), u = ln r: potential outside, flux -1 on the hole
#   pot_linear.dat  80 elements, u = x, potential at first ends, flux at second ends
#   elastic.dat     50 elements (a name of at most 12 characters, as elastic2d takes), displacements u = (1e-3 x, -3e-4 y) prescribed
set -eu
out=${1:-$(dirname "$0")/inputs}
mkdir -p "$out"

awk 'BEGIN {
  pi = atan2(0, -1); n = 100; l = 20
  print "Circle r = 2, u = x, 100 constant elements"
  print n, l
  for (i = 0; i < n; i++) printf "%.7g %.7g\n", 2 * cos(2 * pi * i / n), 2 * sin(2 * pi * i / n)
  for (i = 0; i < n; i++) {
    t = 2 * pi * (i + 0.5) / n
    if (i % 2 == 0) printf "0 %.7g\n", 2 * cos(pi / n) * cos(t); else printf "1 %.7g\n", cos(t)
  }
  for (i = 0; i < l; i++) printf "%.7g %.7g\n", 1.3 * cos(2 * pi * i / l + 0.1), 1.3 * sin(2 * pi * i / l + 0.1)
}' > "$out/pot_const.dat"

awk 'BEGIN {
  pi = atan2(0, -1); n1 = 60; n2 = 40; l = 20
  print "Annulus 1 < r < 2, u = ln r, 100 constant elements on two boundaries"
  print n1 + n2, l, 2
  print n1; print n1 + n2
  for (i = 0; i < n1; i++) printf "%.7g %.7g\n", 2 * cos(2 * pi * i / n1), 2 * sin(2 * pi * i / n1)
  for (i = 0; i < n2; i++) printf "%.7g %.7g\n", cos(-2 * pi * i / n2), sin(-2 * pi * i / n2)
  for (i = 0; i < n1; i++) printf "0 %.7g\n", log(2)
  for (i = 0; i < n2; i++) printf "1 %.7g\n", -1
  for (i = 0; i < l; i++) printf "%.7g %.7g\n", 1.5 * cos(2 * pi * i / l + 0.1), 1.5 * sin(2 * pi * i / l + 0.1)
}' > "$out/pot_multi.dat"

awk 'BEGIN {
  pi = atan2(0, -1); n = 80; l = 20
  print "Circle r = 2, u = x, 80 linear elements"
  print n, l
  for (i = 0; i < n; i++) { x[i] = 2 * cos(2 * pi * i / n); y[i] = 2 * sin(2 * pi * i / n); printf "%.7g %.7g\n", x[i], y[i] }
  for (i = 0; i < n; i++) {
    t = 2 * pi * (i + 1) / n
    printf "0 %.7g 1 %.7g\n", x[i], cos(t)
  }
  for (i = 0; i < l; i++) printf "%.7g %.7g\n", 1.3 * cos(2 * pi * i / l + 0.1), 1.3 * sin(2 * pi * i / l + 0.1)
}' > "$out/pot_linear.dat"

awk 'BEGIN {
  pi = atan2(0, -1); n = 50; l = 20
  print "Disc r = 2, displacements u = (1e-3 x, -3e-4 y) prescribed"
  print n, l, 1
  print n, 0, 0, 0, 0
  print 100, 0.3
  for (i = 0; i < n; i++) printf "%.7g %.7g\n", 2 * cos(2 * pi * i / n), 2 * sin(2 * pi * i / n)
  for (i = 0; i < n; i++) {
    t = 2 * pi * (i + 0.5) / n; r = 2 * cos(pi / n)
    printf "0 %.7g 0 %.7g\n", 1e-3 * r * cos(t), -3e-4 * r * sin(t)
  }
  for (i = 0; i < l; i++) printf "%.7g %.7g\n", 1.3 * cos(2 * pi * i / l + 0.1), 1.3 * sin(2 * pi * i / l + 0.1)
}' > "$out/elastic.dat"
