// The examples of the page's menu: bem_prepare's examples whose geometry is
// all in the description (gmsh files are not read in the page), then the
// playground's own. Each is {name, program, text}.
import { readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';

function descriptions(folder) {
  return readdirSync(folder).filter((f) => f.endsWith('.toml')).sort().map((f) => {
    const text = readFileSync(join(folder, f), 'utf8');
    return { name: basename(f, '.toml'), program: /^program\s*=\s*"([a-z_0-9]+)"/m.exec(text)?.[1] ?? '?', text,
      file: join(folder, f) };
  });
}

export function exampleList(root) {
  const prepare = descriptions(join(root, 'examples', 'prepare'))
    .filter((e) => !/^\s*(geometry|file|gmsh)\s*=.*\.(geo|msh)"/m.test(e.text));
  return [...prepare, ...descriptions(join(root, 'playground', 'examples'))];
}
