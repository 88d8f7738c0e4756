// Whether two reports differ only in the last printed digit of some numbers:
// the same lines and words (between blanks or commas), and where a word differs both are numbers of
// the same form whose digits, read as one integer, differ by one.
function digits(word) {
  const m = /^(-?)(\d*)\.?(\d*)((?:[eE][-+]?\d+)?)$/.exec(word);
  if (!m || (m[2] + m[3]) === '') return null;
  return { sign: m[1], int: BigInt(m[2] + m[3]), places: m[3].length, exp: m[4] };
}

function lastDigitWord(a, b) {
  const x = digits(a);
  const y = digits(b);
  if (!x || !y || x.places !== y.places || x.exp !== y.exp) return false;
  const vx = x.sign ? -x.int : x.int;
  const vy = y.sign ? -y.int : y.int;
  const d = vx - vy;
  return d === 1n || d === -1n || (x.int === 0n && y.int === 0n) || (x.int + y.int === 1n && x.sign !== y.sign);
}

export function lastDigitOnly(page, native) {
  const a = page.split('\n');
  const b = native.split('\n');
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i += 1) {
    if (a[i] === b[i]) continue;
    const wa = a[i].split(/([\s,]+)/);
    const wb = b[i].split(/([\s,]+)/);
    if (wa.length !== wb.length) return false;
    for (let j = 0; j < wa.length; j += 1) {
      if (wa[j] !== wb[j] && !lastDigitWord(wa[j], wb[j])) return false;
    }
  }
  return true;
}
