// The playground page: a description edited, prepared, solved and mapped by
// the suite's WebAssembly module, which does all the work; this file only
// shows what the module returns.
import { defaultKeymap, history, historyKeymap } from '@codemirror/commands';
import { bracketMatching, defaultHighlightStyle, StreamLanguage, syntaxHighlighting } from '@codemirror/language';
import { toml } from '@codemirror/legacy-modes/mode/toml';
import { lintGutter, setDiagnostics } from '@codemirror/lint';
import { highlightSelectionMatches } from '@codemirror/search';
import { EditorState } from '@codemirror/state';
import { drawSelection, EditorView, highlightActiveLine, keymap, lineNumbers } from '@codemirror/view';
import examples from 'playground:examples';

const $ = (id) => document.getElementById(id);
const timings = {};
window.playgroundTimings = timings;

let module = null;
let current = examples[0];
let solved = null; // {program, base, inputName} of the last problem solved
let lastProgram = '';
let solveCount = 0; // told to the tests, which wait for it to change
const urls = [];

// --- the editor -----------------------------------------------------------
const solveKey = { key: 'Mod-Enter', run: () => { solve(); return true; } };
const view = new EditorView({
  parent: $('editor'),
  state: EditorState.create({
    doc: current.text,
    extensions: [
      lineNumbers(), history(), drawSelection(), highlightActiveLine(), bracketMatching(),
      highlightSelectionMatches(), lintGutter(),
      StreamLanguage.define(toml), syntaxHighlighting(defaultHighlightStyle),
      keymap.of([solveKey, ...defaultKeymap, ...historyKeymap]),
      EditorView.contentAttributes.of({ 'aria-label': 'The description (TOML)' }),
    ],
  }),
});

function setText(text) {
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
  view.dispatch(setDiagnostics(view.state, []));
}

// --- the menu of examples -------------------------------------------------
for (const [i, e] of examples.entries()) {
  const o = document.createElement('option');
  o.value = String(i);
  o.textContent = `${e.name} (${e.program})`;
  $('example').append(o);
}
$('example').addEventListener('change', () => {
  current = examples[Number($('example').value)];
  setText(current.text);
  $('program').textContent = `program: ${current.program}`;
  resetQuantity();
  lastProgram = '';
  clearResults();
});
$('program').textContent = `program: ${current.program}`;

// --- messages beside the editor -------------------------------------------
function kindOf(line) {
  if (line.includes(': warning: ')) return 'warning';
  if (line.includes(': note: ')) return 'note';
  return 'refusal';
}

function showMessages(texts) {
  const box = $('messages');
  box.replaceChildren();
  for (const text of texts) {
    for (const line of text.split('\n')) {
      if (line.trim() === '') continue;
      const p = document.createElement('p');
      p.className = `message ${kindOf(line)}`;
      p.textContent = line;
      box.append(p);
    }
  }
}

// The refused line and the lines of notes, marked in the editor.
function markLines(prepared) {
  const doc = view.state.doc;
  const marks = [];
  const add = (line, severity, message) => {
    if (line < 1 || line > doc.lines) return;
    const l = doc.line(line);
    marks.push({ from: l.from, to: Math.max(l.to, l.from), severity, message });
  };
  if (prepared.status !== 0) {
    const text = prepared.stderr.split('\n').find((m) => m && kindOf(m) === 'refusal') ?? 'refused';
    add(prepared.refusedLine ?? 0, 'error', text);
    if (prepared.refusedLine > 0) {
      view.dispatch({ selection: { anchor: doc.line(prepared.refusedLine).from }, scrollIntoView: true });
    }
  }
  const notes = prepared.stderr.split('\n').filter((m) => kindOf(m) === 'note');
  (prepared.noteLines ?? []).forEach((line, i) => add(line, 'info', notes[i] ?? 'note'));
  view.dispatch(setDiagnostics(view.state, marks));
}

// --- results --------------------------------------------------------------
function clearResults() {
  for (const id of ['preview', 'map', 'downloads']) $(id).replaceChildren();
  $('totals').textContent = '';
  $('report').textContent = '';
  $('map-caption').textContent = 'Map';
  while (urls.length) URL.revokeObjectURL(urls.pop());
  solved = null;
}

function download(name, text, type, label) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  urls.push(url);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.textContent = label;
  a.id = `download-${label.split(' ')[0].toLowerCase()}`;
  $('downloads').append(a);
}

// An SVG of the module's as an image (shown, never run as part of the
// page), a link to itself at full size.
function picture(svg, alt) {
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  urls.push(url);
  const img = new Image();
  img.src = url;
  img.alt = alt;
  const a = document.createElement('a');
  a.href = url;
  a.target = '_blank';
  a.title = 'Open at full size';
  a.append(img);
  return a;
}

// Until a map is drawn the quantity is bem_field's default for the program.
function resetQuantity() { $('quantity').replaceChildren(new Option('default', '')); }
resetQuantity();

function status(text) { $('status').textContent = text; }

function showMap() {
  const n = Math.max(2, Math.min(400, Math.round(Number($('grid').value) || 100)));
  const t0 = performance.now();
  const f = module.field(solved.program, solved.inputName, n, n, $('quantity').value);
  timings.map = { grid: n, ms: performance.now() - t0 };
  if (f.status !== 0) return null;
  const chosen = $('quantity').value;
  $('quantity').replaceChildren(...f.quantities.map((q) => new Option(q, q)));
  $('quantity').value = chosen && f.quantities.includes(chosen) ? chosen : f.quantities[f.quantities.length === 3 ? 0 : 5];
  $('map').replaceChildren(picture(f.svg, `Map of ${$('quantity').value} over a ${n} × ${n} grid`));
  $('map-caption').textContent = `Map of ${$('quantity').value}, ${n} × ${n} points`;
  $('totals').textContent = f.totals;
  for (const a of [...$('downloads').querySelectorAll('#download-csv, #download-map')]) a.remove();
  download(`${solved.base}.csv`, f.csv, 'text/csv', 'CSV of the grid');
  download(`${solved.base}.svg`, f.svg, 'image/svg+xml', 'Map (SVG)');
  return f;
}

function solve() {
  if (!module) return false;
  clearResults();
  const description = view.state.doc.toString();
  const base = current.name;
  const t0 = performance.now();
  const p = module.prepare(description, `${base}.toml`);
  markLines(p);
  download(`${base}.toml`, description, 'text/plain', 'Description');
  if (p.status !== 0) {
    showMessages([p.stderr]);
    timings.solve = { ms: performance.now() - t0 };
    status('refused: see the message beside the editor');
    return true;
  }
  $('program').textContent = `program: ${p.program}`;
  // Another program's quantities are not this one's: its default first.
  if (lastProgram !== p.program) resetQuantity();
  lastProgram = p.program;
  $('preview').replaceChildren(picture(p.preview, `The ${p.elements} elements of the prepared boundary, their normals and conditions`));
  const inputName = `${base}.${p.program === 'elastic2d' ? 'inp' : 'dat'}`;
  const s = module.solve(p.program, inputName, p.input, `${base}.out`);
  timings.solve = { ms: performance.now() - t0, elements: p.elements };
  showMessages([p.stderr, s.stderr, s.stdout]);
  $('report').textContent = s.report;
  download(inputName, p.input, 'text/plain', 'Input file');
  if (s.report) download(`${base}.out`, s.report, 'text/plain', 'Report');
  if (s.status !== 0) {
    status(s.status === 2 ? 'singular system: see the messages' : 'refused: see the messages');
    return true;
  }
  solved = { program: p.program, base, inputName };
  showMap();
  status(`solved: ${p.elements} elements, ${p.program}`);
  solveCount += 1;
  document.body.dataset.solved = String(solveCount);
  return true;
}

$('solve').addEventListener('click', solve);
$('quantity').addEventListener('change', () => { if (solved) showMap(); });
$('grid').addEventListener('change', () => { if (solved) showMap(); });
document.addEventListener('keydown', (e) => {
  if (e.key === 'Enter' && (e.ctrlKey || e.metaKey) && !view.hasFocus) { e.preventDefault(); solve(); }
});

// --- start ----------------------------------------------------------------
const t0 = performance.now();
const moduleUrl = './playground.mjs';
import(moduleUrl).then(async ({ default: create }) => {
  module = await create();
  timings.load = { ms: performance.now() - t0, sinceNavigation: performance.now() };
  $('solve').disabled = false;
  status('ready');
  document.body.dataset.ready = 'true';
  window.playground = module;
}).catch((e) => status(`the module did not load: ${e}`));

// Kept for use offline once loaded.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
