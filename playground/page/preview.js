// The preview of a prepared boundary: each element as a line coloured by
// the kind of its conditions, its outward normal as a tick from the
// mid-point, the nodes and the interior points. The geometry and the
// normals are the module's (bem_prepare's elements); this only draws them.
const NS = 'http://www.w3.org/2000/svg';
const COLOURS = { given: '#1f5fbf', flux: '#d9731a', mixed: '#8e3fb0' };

function el(name, attrs, parent) {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  if (parent) parent.append(e);
  return e;
}

// The conditions of element j: one (constant potential elements) or two
// (linear elements: the two ends; elastic2d: x and y).
function conditionsOf(boundary, program, j) {
  const c = boundary.conditions;
  return program === 'pot_const' || program === 'pot_multi' ? [c[j]] : [c[2 * j], c[2 * j + 1]];
}

function describe(program, conds) {
  const names = program === 'elastic2d' ? [['ux', 'tx'], ['uy', 'ty']]
    : program === 'pot_linear' ? [['u(start)', 'q(start)'], ['u(end)', 'q(end)']] : [['u', 'q']];
  return conds.map((c, i) => `${names[i][c.code]} = ${c.value}`).join(', ');
}

export function drawBoundary(container, boundary, program) {
  const els = boundary.elements;
  if (els.length === 0) return;
  let xmin = Infinity, ymin = Infinity, xmax = -Infinity, ymax = -Infinity;
  for (const e of els) {
    for (const [x, y] of [e.start, e.end]) {
      xmin = Math.min(xmin, x); xmax = Math.max(xmax, x); ymin = Math.min(ymin, y); ymax = Math.max(ymax, y);
    }
  }
  const size = Math.max(xmax - xmin, ymax - ymin) || 1;
  const pad = 0.08 * size;
  const tick = 0.035 * size;
  const stroke = size / 250;
  const svg = el('svg', {
    xmlns: NS, viewBox: `${xmin - pad} ${-(ymax + pad)} ${xmax - xmin + 2 * pad} ${ymax - ymin + 2 * pad + 0.06 * size}`,
    'data-elements': els.length,
  });
  const g = el('g', { transform: 'scale(1,-1)' }, svg);
  els.forEach((e, j) => {
    const conds = conditionsOf(boundary, program, j);
    const kinds = new Set(conds.map((c) => c.code));
    const colour = kinds.size > 1 ? COLOURS.mixed : kinds.has(0) ? COLOURS.given : COLOURS.flux;
    const line = el('line', {
      x1: e.start[0], y1: e.start[1], x2: e.end[0], y2: e.end[1], stroke: colour, 'stroke-width': 2.2 * stroke,
      class: 'element',
    }, g);
    el('title', {}, line).textContent = `element ${j + 1}: ${describe(program, conds)}`;
    el('line', {
      x1: e.mid[0], y1: e.mid[1], x2: e.mid[0] + tick * e.normal[0], y2: e.mid[1] + tick * e.normal[1],
      stroke: '#444', 'stroke-width': stroke, class: 'normal',
    }, g);
    el('circle', { cx: e.start[0], cy: e.start[1], r: 1.6 * stroke, fill: '#222' }, g);
  });
  for (const [x, y] of boundary.interior) {
    const d = 0.012 * size;
    el('path', { d: `M${x - d} ${y - d}L${x + d} ${y + d}M${x - d} ${y + d}L${x + d} ${y - d}`, stroke: '#137a3a',
      'stroke-width': stroke, class: 'interior' }, g);
  }
  const legend = program === 'elastic2d' ? ['displacements given', 'tractions given', 'mixed']
    : ['u given', 'q given', 'mixed'];
  const fs = 0.035 * size;
  const ly = -(ymin - pad) + 0.045 * size;
  let lx = xmin - pad + 0.01 * size;
  [COLOURS.given, COLOURS.flux, COLOURS.mixed].forEach((c, i) => {
    el('rect', { x: lx, y: ly - fs * 0.8, width: fs, height: fs * 0.8, fill: c }, svg);
    const t = el('text', { x: lx + 1.3 * fs, y: ly, 'font-size': fs, class: 'legend' }, svg);
    t.textContent = legend[i];
    lx += (legend[i].length * 0.55 + 3) * fs;
  });
  const t = el('text', { x: lx, y: ly, 'font-size': fs, class: 'legend' }, svg);
  t.textContent = `ticks: outward normals; ×: interior points (${boundary.interior.length})`;
  container.replaceChildren(svg);
}
