// Builds the page into a folder of static files: the editor and the page's
// code bundled into app.js (nothing is fetched at run time but these files),
// the module built by the wasm preset, the examples' descriptions and a
// service worker that keeps them all for use offline.
//     node playground/bundle.mjs --module DIR --out SITE
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import * as esbuild from 'esbuild';
import { exampleList } from './examples.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { values } = parseArgs({ options: { module: { type: 'string' }, out: { type: 'string' } } });
if (!values.module || !values.out) {
  console.error('usage: node playground/bundle.mjs --module DIR --out SITE');
  process.exit(64);
}
const out = values.out;
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

const examples = exampleList(join(here, '..'));
const examplesPlugin = {
  name: 'examples',
  setup(build) {
    build.onResolve({ filter: /^playground:examples$/ }, (a) => ({ path: a.path, namespace: 'examples' }));
    build.onLoad({ filter: /.*/, namespace: 'examples' }, () => ({
      contents: `export default ${JSON.stringify(examples.map(({ name, program, text }) => ({ name, program, text })))};`, loader: 'js',
    }));
  },
};
await esbuild.build({
  entryPoints: [join(here, 'page', 'main.js')], bundle: true, format: 'esm', minify: true, target: 'es2020',
  outfile: join(out, 'app.js'), external: ['./playground.mjs'], plugins: [examplesPlugin], logLevel: 'warning',
  legalComments: 'eof',
});
for (const f of ['index.html', 'style.css']) copyFileSync(join(here, 'page', f), join(out, f));
for (const f of ['playground.mjs', 'playground.wasm']) copyFileSync(join(values.module, f), join(out, f));

const files = readdirSync(out).sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(out, f)));
const sw = readFileSync(join(here, 'page', 'sw.js'), 'utf8')
  .replace('__VERSION__', `playground-${hash.digest('hex').slice(0, 16)}`)
  .replace('__FILES__', JSON.stringify(['./', ...files.map((f) => `./${f}`)]));
writeFileSync(join(out, 'sw.js'), sw);
console.log(`playground: ${basename(out)}/ holds ${files.length + 1} files, ${examples.length} examples`);
