/** The Code 39 table, 43 data characters and the start/stop "*": nine elements per character, bar first, alternating; `w` wide, `n` narrow. */
export const CODE39_PATTERNS: Readonly<Record<string, string>> = {
  '0': 'nnnwwnwnn', '1': 'wnnwnnnnw', '2': 'nnwwnnnnw', '3': 'wnwwnnnnn', '4': 'nnnwwnnnw',
  '5': 'wnnwwnnnn', '6': 'nnwwwnnnn', '7': 'nnnwnnwnw', '8': 'wnnwnnwnn', '9': 'nnwwnnwnn',
  A: 'wnnnnwnnw', B: 'nnwnnwnnw', C: 'wnwnnwnnn', D: 'nnnnwwnnw', E: 'wnnnwwnnn',
  F: 'nnwnwwnnn', G: 'nnnnnwwnw', H: 'wnnnnwwnn', I: 'nnwnnwwnn', J: 'nnnnwwwnn',
  K: 'wnnnnnnww', L: 'nnwnnnnww', M: 'wnwnnnnwn', N: 'nnnnwnnww', O: 'wnnnwnnwn',
  P: 'nnwnwnnwn', Q: 'nnnnnnwww', R: 'wnnnnnwwn', S: 'nnwnnnwwn', T: 'nnnnwnwwn',
  U: 'wwnnnnnnw', V: 'nwwnnnnnw', W: 'wwwnnnnnn', X: 'nwnnwnnnw', Y: 'wwnnwnnnn',
  Z: 'nwwnwnnnn', '-': 'nwnnnnwnw', '.': 'wwnnnnwnn', ' ': 'nwwnnnwnn', $: 'nwnwnwnnn',
  '/': 'nwnwnnnwn', '+': 'nwnnnwnwn', '%': 'nnnwnwnwn', '*': 'nwnnwnwnn',
};

/** The value as Code 39 can carry it: upper case, anything it cannot encode (and the start character) as "-". */
export function code39Text(value: string): string {
  return [...value.toUpperCase()].map((character) => (character !== '*' && CODE39_PATTERNS[character] ? character : '-')).join('');
}

export interface Code39Bar {
  x: number;
  width: number;
}

/** The bars of "*value*" from x = 0 with a narrow gap after every character, and the total width. */
export function code39Bars(value: string, narrow: number, wide: number): { bars: Code39Bar[]; width: number } {
  const bars: Code39Bar[] = [];
  let x = 0;
  for (const character of `*${code39Text(value)}*`) {
    [...CODE39_PATTERNS[character]].forEach((element, index) => {
      const width = element === 'w' ? wide : narrow;
      if (index % 2 === 0) bars.push({ x, width });
      x += width;
    });
    x += narrow;
  }
  return { bars, width: Math.max(1, x) };
}
