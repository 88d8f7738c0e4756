// The playground in headless Chromium, against this build's programs:
//     node browser_test.mjs --site SITE --bin BUILD/bin --out FOLDER [--random N]
// For every example of the menu the page is solved as a user would (menu,
// Solve, keyboard) and its report must equal the native program's byte for
// byte; the map and the preview must be drawn. A broken description must
// show bem_prepare's own refusal and mark its line; the page must work
// offline once loaded. The test inputs of tests/conformance and N random
// problems are run through the page's module and the native programs and
// compared too. A screenshot per example and figures.json (sizes, times,
// counts; recorded, not judged) go to FOLDER. Exit 0 passed, 1 failed,
// 77 skipped (Chromium or the built page missing).
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { exampleList } from '../examples.mjs';
import { serve } from '../serve.mjs';
import { randomProblems } from './random_problems.mjs';
import { lastDigitOnly } from './compare_reports.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const { values } = parseArgs({
  options: { site: { type: 'string' }, bin: { type: 'string' }, out: { type: 'string' }, random: { type: 'string' } },
});
const site = resolve(values.site ?? '');
const bin = resolve(values.bin ?? '');
const out = resolve(values.out ?? '');
const randomCount = Number(values.random ?? 300);

// Cases whose report may differ from the native one in a last digit only,
// because the module's C library rounds a logarithm differently from the
// native one. None is known today; a case named here must still agree in
// every other digit.
const LAST_DIGIT_CASES = new Set([]);

function skip(why) {
  console.log(`SKIP: ${why}; tools/setup.sh playground installs it`);
  process.exit(77);
}
const chromium = (process.env.PATH ?? '').split(':').map((d) => join(d, 'chromium')).find((f) => existsSync(f));
if (!chromium) skip('Debian\'s chromium is not on PATH');
if (!existsSync(join(site, 'playground.wasm'))) skip(`the page is not built in ${site}`);
let playwright;
try {
  playwright = await import('playwright-core');
} catch {
  skip('playwright-core is not installed (playground/node_modules)');
}

let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures += 1;
    console.log(`FAIL: ${what}`);
  }
  return ok;
}

mkdirSync(out, { recursive: true });
for (const f of readdirSync(out).filter((x) => x.endsWith('.out') || x.endsWith('.png'))) rmSync(join(out, f));
const scratch = mkdtempSync(join(tmpdir(), 'playground-test-'));

// The native run: bem_prepare then the program, in a scratch folder, the
// description under the same name the page gives it.
function nativePrepare(name, text) {
  writeFileSync(join(scratch, `${name}.toml`), text);
  const r = spawnSync(join(bin, 'bem_prepare'), [`${name}.toml`, '-o', `${name}.in`, '--svg', `${name}.svg`],
    { cwd: scratch, encoding: 'utf8' });
  const ok = r.status === 0;
  return { status: r.status, stderr: r.stderr, input: ok ? readFileSync(join(scratch, `${name}.in`), 'utf8') : '',
    preview: ok ? readFileSync(join(scratch, `${name}.svg`), 'utf8') : '' };
}
function nativeSolve(program, name, input) {
  writeFileSync(join(scratch, `${name}.in`), input);
  rmSync(join(scratch, `${name}.out`), { force: true });
  const r = spawnSync(join(bin, program), [`${name}.in`, `${name}.out`], { cwd: scratch, encoding: 'utf8' });
  const file = join(scratch, `${name}.out`);
  return { status: r.status, stderr: r.stderr, stdout: r.stdout, report: existsSync(file) ? readFileSync(file, 'utf8') : '' };
}

// Byte for byte, or (a named case) a last digit.
const tally = { identical: 0, lastDigit: 0, other: 0, cases: [] };
function compare(label, page, native, named = false) {
  if (page === native) {
    tally.identical += 1;
    return true;
  }
  const last = lastDigitOnly(page, native);
  if (last) tally.lastDigit += 1; else tally.other += 1;
  tally.cases.push({ label, lastDigit: last });
  if (named && last) return true;
  writeFileSync(join(out, `${label.replace(/[^a-z0-9_]+/gi, '_')}.page.out`), page);
  writeFileSync(join(out, `${label.replace(/[^a-z0-9_]+/gi, '_')}.native.out`), native);
  return check(false, `${label}: the page's report differs from the native one${last ? ' in a last digit' : ''}`);
}

const { server, url } = await serve(site);
const browser = await playwright.chromium.launch({
  executablePath: chromium, headless: true,
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const figures = { sizes: {}, times: {} };
try {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, `page error: ${e.message}`));
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 60000 });
  figures.times.load_ms = Date.now() - t0;
  figures.times.module_ms = await page.evaluate(() => window.playgroundTimings.load.ms);

  const solveAndWait = async (how) => {
    const before = await page.evaluate(() => document.body.dataset.solved ?? '');
    if (how === 'keyboard') {
      await page.focus('.cm-content');
      await page.keyboard.press('Control+Enter');
    } else if (how === 'shortcut') {
      await page.keyboard.press('Control+Enter');
    } else {
      await page.click('#solve');
    }
    await page.waitForFunction((b) => (document.body.dataset.solved ?? '') !== b
      || /refused|singular/.test(document.getElementById('status').textContent), before);
  };

  // Every example of the menu, as a user picks and solves it.
  const examples = exampleList(root);
  const menu = await page.$$eval('#example option', (os) => os.map((o) => o.textContent));
  check(menu.length === examples.length && examples.length >= 4, `the menu holds the ${examples.length} examples`);
  for (const [i, e] of examples.entries()) {
    await page.selectOption('#example', String(i));
    await solveAndWait(i === 0 ? 'keyboard' : 'click');
    const report = await page.textContent('#report');
    const native = nativePrepare(e.name, e.text);
    check(native.status === 0, `${e.name}: bem_prepare accepts it natively`);
    const program = await page.textContent('#program');
    check(program === `program: ${e.program}`, `${e.name}: the page names the program (${program})`);
    const nativeRun = nativeSolve(e.program, e.name, native.input);
    check(report.length > 0, `${e.name}: a report is shown`);
    compare(`example ${e.name}`, report, nativeRun.report, LAST_DIGIT_CASES.has(e.name));
    const drawn = await page.evaluate(({ text, name }) => {
      const shown = (id) => {
        const img = document.querySelector(`#${id} img`);
        return img && img.complete ? img.naturalWidth : 0;
      };
      const p = window.playground.prepare(text, `${name}.toml`);
      return {
        preview: shown('preview'),
        previewSvg: p.preview,
        elements: p.elements,
        map: shown('map'),
        totals: document.getElementById('totals').textContent,
        links: [...document.querySelectorAll('#downloads a')].map((a) => a.download),
      };
    }, { text: e.text, name: e.name });
    const count = Number(/^\s*(\d+)/m.exec(native.input.split('\n')[1] ?? '')?.[1] ?? NaN);
    check(drawn.preview > 0, `${e.name}: the preview is drawn`);
    check(drawn.previewSvg === native.preview, `${e.name}: the preview equals bem_prepare --svg`);
    check(Number.isNaN(count) || drawn.elements === count, `${e.name}: ${drawn.elements} elements, ${count} in the input file`);
    check(drawn.map > 0, `${e.name}: the map is drawn`);
    check(drawn.totals.length > 0, `${e.name}: the totals are shown`);
    check(['.toml', '.out', '.csv'].every((x) => drawn.links.some((l) => l.endsWith(x))),
      `${e.name}: download links for the description, input, report and CSV (${drawn.links.join(' ')})`);
    const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
    check(fits, `${e.name}: the page fits 1366 pixels without scrolling sideways`);
    await page.screenshot({ path: join(out, `${e.name}.png`) });
  }

  // The map's SVG is bem_field's: the same bytes as bem_field -o.
  {
    const e = examples[0];
    const n = nativePrepare(e.name, e.text);
    writeFileSync(join(scratch, `${e.name}.in`), n.input);
    execFileSync(join(bin, 'bem_field'), [e.program, `${e.name}.in`, '--grid', '100', '100', '-o', 'map.svg',
      '--csv', 'grid.csv'], { cwd: scratch });
    const f = await page.evaluate(({ program, name, text }) => {
      const p = window.playground.prepare(text, `${name}.toml`);
      window.playground.solve(program, `${name}.in`, p.input, `${name}.out`);
      return window.playground.field(program, `${name}.in`, 100, 100, '');
    }, { program: e.program, name: e.name, text: e.text });
    check(f.svg === readFileSync(join(scratch, 'map.svg'), 'utf8'), `${e.name}: the map equals bem_field -o`);
    // The grid's values are summed in vector order (-ffast-math), which the
    // two targets may take differently: counted, not judged.
    const csv = readFileSync(join(scratch, 'grid.csv'), 'utf8').split('\n');
    const rows = f.csv.split('\n');
    figures.csv = { rows: csv.length - 2, differing: rows.filter((r, i) => r !== csv[i]).length,
      lastDigitOnly: lastDigitOnly(f.csv, csv.join('\n')) };
  }

  // Broken descriptions (a point that is not one; an expression muparser
  // cannot parse): bem_prepare's refusal beside the editor, its line marked
  // and the cursor on it.
  for (const [key, value] of [[/^\s*to\s*=/, '"1 +* 2"'], [/^\s*(u|q|tx|ty|ux|uy)\s*=/, '"x +* 2"']]) {
    const e = examples.find((x) => x.program === 'elastic2d') ?? examples[0];
    const lines = e.text.split('\n');
    const at = lines.findIndex((l) => key.test(l));
    lines[at] = lines[at].replace(/=.*/, `= ${value}`);
    const broken = lines.join('\n');
    await page.selectOption('#example', String(examples.indexOf(e)));
    await page.click('.cm-content');
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(broken);
    await solveAndWait('click');
    const native = nativePrepare(e.name, broken);
    const shown = await page.$$eval('#messages .message.refusal', (ms) => ms.map((m) => m.textContent).join('\n'));
    check(native.status === 1, 'the broken description is refused natively');
    check(shown === native.stderr.trimEnd(), `the refusal shown is bem_prepare's: "${shown}" / "${native.stderr.trim()}"`);
    check(shown.includes(`${e.name}.toml:${at + 1}:`), `the refusal names line ${at + 1}`);
    const marked = await page.evaluate(() => {
      const gutter = [...document.querySelectorAll('.cm-gutter-lint .cm-gutterElement')]
        .findIndex((g) => g.querySelector('.cm-lint-marker-error'));
      const active = document.querySelector('.cm-activeLine');
      const lineNo = [...document.querySelectorAll('.cm-content .cm-line')].indexOf(active);
      return { gutter, error: document.querySelectorAll('.cm-lintRange-error').length, lineNo };
    });
    check(marked.error === 1, 'the refused line is marked in the editor');
    check(marked.lineNo === at, `the cursor is on the refused line (${marked.lineNo + 1})`);
    await page.screenshot({ path: join(out, `refusal_line_${at + 1}.png`) });
  }

  // A warning of the program beside the editor, in the program's words.
  {
    const text = 'program = "pot_const"\ntitle = "Flux given all round"\n[[boundary]]\n[[boundary.piece]]\n'
      + 'type = "polygon"\ncorners = [[0, 0], [1, 0], [1, 1], [0, 1]]\nelements = 4\nq = "nx"\n';
    await page.click('.cm-content');
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(text);
    await solveAndWait('keyboard');
    const name = examples[Number(await page.inputValue('#example'))].name;
    const n = nativePrepare(name, text);
    const run = nativeSolve('pot_const', name, n.input);
    const shown = await page.$$eval('#messages .message.warning', (ms) => ms.map((m) => m.textContent).join('\n'));
    check(shown.length > 0 && shown === run.stderr.trim().replaceAll(`${name}.in:`, `${name}.dat:`),
      `the program's warning is shown: "${shown}" / "${run.stderr.trim()}"`);
  }

  // The keyboard alone: a menu choice and Ctrl+Enter outside the editor.
  {
    await page.focus('#example');
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowDown');
    const chosen = Number(await page.inputValue('#example'));
    await page.keyboard.press('Tab');
    await solveAndWait('shortcut');
    const e = examples[chosen];
    const report = await page.textContent('#report');
    check(chosen === 1 && report === nativeSolve(e.program, e.name, nativePrepare(e.name, e.text).input).report,
      `the keyboard chose example ${chosen + 1} and solved it`);
  }

  // Once loaded the page works offline.
  {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]', { timeout: 30000 });
    await page.selectOption('#example', '0');
    await solveAndWait('click');
    const report = await page.textContent('#report');
    const n = nativePrepare(examples[0].name, examples[0].text);
    check(report === nativeSolve(examples[0].program, examples[0].name, n.input).report, 'offline: the page solves as before');
    await context.setOffline(false);
  }

  // The test inputs, straight into the module, against the native programs.
  const conformance = join(root, 'tests', 'conformance');
  let inputs = 0;
  for (const f of readdirSync(conformance).filter((x) => x.endsWith('.inp')).sort()) {
    const name = f.replace(/\.inp$/, '');
    const program = name.split('_')[0] === 'pot' ? name.split('_').slice(0, 2).join('_') : name.split('_')[0];
    const input = readFileSync(join(conformance, f), 'utf8');
    const r = await page.evaluate(({ p, t }) => window.playground.solve(p, 'in.dat', t, 'out.txt'), { p: program, t: input });
    const native = nativeSolve(program, 'conformance', input);
    compare(`input ${name}`, r.report, native.report);
    check(r.status === native.status && r.stdout === native.stdout,
      `input ${name}: the exit status (${r.status}, native ${native.status}) and the console`);
    inputs += 1;
  }

  // Random problems: descriptions of random shapes and conditions.
  const random = randomProblems(randomCount, 20261225);
  const before = { ...tally };
  let solved = 0;
  for (const [i, text] of random.entries()) {
    const n = nativePrepare(`random${i}`, text);
    const p = await page.evaluate(({ t, name }) => {
      const r = window.playground.prepare(t, name);
      return { status: r.status, input: r.input ?? '', program: r.program ?? '', stderr: r.stderr };
    }, { t: text, name: `random${i}.toml` });
    if (!check(p.status === n.status && p.input === n.input, `random problem ${i}: prepared as natively`)) continue;
    if (p.status !== 0) continue;
    const r = await page.evaluate(({ prog, t }) => window.playground.solve(prog, 'in.dat', t, 'out.txt').report,
      { prog: p.program, t: p.input });
    compare(`random problem ${i} (${p.program})`, r, nativeSolve(p.program, 'random', n.input).report);
    solved += 1;
  }
  figures.comparisons = {
    examples: examples.length, test_inputs: inputs, random_problems: random.length, random_solved: solved,
    identical: tally.identical, last_digit: tally.lastDigit, other: tally.other,
    random_identical: tally.identical - before.identical, cases: tally.cases,
  };

  // Times at capacity and of a 200 x 200 map, in the page's own clock.
  {
    const capacity = 'program = "pot_const"\ntitle = "A circle at capacity"\n[[boundary]]\n[[boundary.piece]]\n'
      + 'type = "circle"\ncentre = [0, 0]\nradius = 1\nelements = 100\nu = "x"\n';
    await page.click('.cm-content');
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(capacity);
    await page.fill('#grid', '200');
    await solveAndWait('click');
    check(/^solved/.test(await page.textContent('#status')), 'pot_const at capacity is solved');
    figures.times.solve_capacity_ms = await page.evaluate(() => window.playgroundTimings.solve.ms);
    figures.times.capacity_elements = await page.evaluate(() => window.playgroundTimings.solve.elements);
    figures.times.map_200x200_ms = await page.evaluate(() => window.playgroundTimings.map.ms);
    check(await page.evaluate(() => window.playgroundTimings.map.grid) === 200, 'the 200 x 200 map was drawn');
    await page.screenshot({ path: join(out, 'capacity_200x200.png') });
    const elastic = 'program = "elastic2d"\ntitle = "A plate at capacity"\n[material]\nshear_modulus = 1000\n'
      + 'poisson = 0.3\n[[boundary]]\n[[boundary.piece]]\ntype = "line"\nfrom = [0, 0]\nto = [1, 0]\n'
      + 'elements = 13\nux = 0\nuy = 0\n[[boundary.piece]]\ntype = "line"\nfrom = [1, 0]\nto = [1, 1]\n'
      + 'elements = 12\nstress = { sxx = 10 }\n[[boundary.piece]]\ntype = "line"\nfrom = [1, 1]\n'
      + 'to = [0, 1]\nelements = 13\ntx = 0\nty = 0\n[[boundary.piece]]\ntype = "line"\nfrom = [0, 1]\n'
      + 'to = [0, 0]\nelements = 12\ntx = 0\nty = 0\n';
    await page.click('.cm-content');
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(elastic);
    await solveAndWait('click');
    check(/^solved/.test(await page.textContent('#status')), 'elastic2d at capacity is solved');
    figures.times.solve_elastic_capacity_ms = await page.evaluate(() => window.playgroundTimings.solve.ms);
    figures.times.elastic_capacity_elements = await page.evaluate(() => window.playgroundTimings.solve.elements);
  }
  for (const f of readdirSync(site)) figures.sizes[f] = statSync(join(site, f)).size;
  figures.sizes.total = Object.values(figures.sizes).reduce((a, b) => a + b, 0);
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
writeFileSync(join(out, 'figures.json'), `${JSON.stringify(figures, null, 2)}\n`);
const c = figures.comparisons ?? {};
console.log(`sizes: wasm ${figures.sizes['playground.wasm']} B, page ${figures.sizes.total} B; times: load `
  + `${figures.times.load_ms} ms, solve at capacity (${figures.times.capacity_elements} elements) `
  + `${figures.times.solve_capacity_ms?.toFixed(1)} ms, elastic2d (${figures.times.elastic_capacity_elements}) `
  + `${figures.times.solve_elastic_capacity_ms?.toFixed(1)} ms, 200 x 200 map ${figures.times.map_200x200_ms?.toFixed(1)} ms`);
console.log(`reports: ${c.identical} identical, ${c.last_digit} in a last digit, ${c.other} otherwise different `
  + `(${c.examples} examples, ${c.test_inputs} test inputs, ${c.random_solved} of ${c.random_problems} random problems solved)`);
console.log(`screenshots and figures.json in ${out}`);
console.log(failures === 0 ? 'playground: all checks passed' : `playground: ${failures} checks failed`);
process.exit(failures === 0 ? 0 : 1);
