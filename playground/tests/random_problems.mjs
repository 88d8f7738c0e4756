// Random descriptions for the comparison of the page with the native
// programs: star-shaped polygons of 4 to 8 corners, each side a piece with
// its own condition (at least one potential or both displacements given),
// for the four programs; pot_multi gets a round hole at the centre. Seeded,
// so that a run can be repeated.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const fixed = (v, n = 4) => Number(v.toFixed(n));

export function randomProblems(count, seed) {
  const random = generator(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const between = (lo, hi) => lo + (hi - lo) * random();
  const problems = [];
  for (let n = 0; n < count; n += 1) {
    const program = pick(['pot_const', 'pot_const', 'pot_linear', 'pot_multi', 'elastic2d']);
    const size = fixed(between(0.5, 20), 2);
    const corners = 4 + Math.floor(random() * 5);
    const perSide = program === 'elastic2d' ? 1 + Math.floor(random() * 5) : 2 + Math.floor(random() * 8);
    const points = [];
    for (let k = 0; k < corners; k += 1) {
      const angle = (2 * Math.PI * (k + between(-0.3, 0.3))) / corners;
      const r = size * between(0.6, 1.4);
      points.push([fixed(r * Math.cos(angle)), fixed(r * Math.sin(angle))]);
    }
    const lines = [`program = "${program}"`, `title = "Random problem ${n}"`];
    if (program === 'elastic2d') {
      lines.push('[material]', `shear_modulus = ${fixed(between(500, 100000), 0)}`, `poisson = ${fixed(between(0.1, 0.45), 2)}`);
    }
    lines.push('[[boundary]]');
    const given = Math.floor(random() * corners);
    for (let k = 0; k < corners; k += 1) {
      lines.push('[[boundary.piece]]', 'type = "line"', `from = [${points[k]}]`, `to = [${points[(k + 1) % corners]}]`,
        `elements = ${perSide}`);
      const c1 = fixed(between(-100, 100), 3);
      const c2 = fixed(between(-5, 5), 3);
      if (program === 'elastic2d') {
        if (k === given) lines.push('ux = 0', 'uy = 0');
        else if (random() < 0.5) lines.push(`tx = ${c1}`, `ty = ${c2}`);
        else if (random() < 0.5) lines.push(`stress = { sxx = ${c1}, syy = ${c2} }`);
        else lines.push(`ux = "${fixed(c2 / 1000, 6)} * x"`, `ty = ${c2}`);
      } else if (k === given || random() < 0.4) {
        lines.push(`u = "${pick([`${c1}`, `${c2} * x + ${c1}`, `x^2 - y^2`, `${c2} * ln(1 + x^2 + y^2)`, `atan2(y, x)`])}"`);
      } else {
        lines.push(`q = "${pick([`${c2}`, `${c2} * nx`, `x * nx - y * ny`])}"`);
      }
    }
    if (program === 'pot_multi') {
      lines.push('[[boundary]]', '[[boundary.piece]]', 'type = "circle"', 'centre = [0, 0]',
        `radius = ${fixed(size * 0.12)}`, `elements = ${8 + Math.floor(random() * 8)}`, `u = ${fixed(between(-50, 50), 2)}`);
    }
    const inner = [];
    for (let k = 0; k < 1 + Math.floor(random() * 6); k += 1) {
      const angle = between(0, 2 * Math.PI);
      const r = size * between(program === 'pot_multi' ? 0.2 : 0, 0.3);
      inner.push(`[${fixed(r * Math.cos(angle))}, ${fixed(r * Math.sin(angle))}]`);
    }
    lines.push('[interior]', `margin = ${fixed(size * 0.02)}`, `points = [${inner.join(', ')}]`);
    problems.push(`${lines.join('\n')}\n`);
  }
  return problems;
}
