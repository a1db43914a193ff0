// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { code128Bars, code128Modules, LABEL_QUIET_ZONE } from './code128Bars';

const START_A = '11010000100';
const START_B = '11010010000';
const START_C = '11010011100';
const CODE_C = '10111011110';
const STOP = '1100011101011';

const symbols = (modules: string) => modules.slice(0, -STOP.length).match(/.{11}/g)!;

describe('code128Modules', () => {
  it('encodes a single letter in code B with its modulo-103 check symbol and the stop pattern', () => {
    // Start B (104) + "A" (33) at position 1: check (104 + 33) mod 103 = 34.
    expect(code128Modules('A')).toBe(`${START_B}10100011000${'10001011000'}${STOP}`);
  });

  it('weights the check symbol by position', () => {
    // (104 + 33·1 + 34·2) mod 103 = 102.
    const encoded = symbols(code128Modules('AB'));
    expect(encoded.at(-1)).toBe('11110101110');
  });

  it.each([
    { text: '123456789012', start: START_C, dataSymbols: 6 },
    { text: '12', start: START_C, dataSymbols: 1 },
    { text: 'QMH-1042', start: START_B, dataSymbols: 7 },
    { text: 'QMH-104', start: START_B, dataSymbols: 7 },
    { text: '\x01A', start: START_A, dataSymbols: 2 },
  ])('starts $text in the right code set', ({ text, start, dataSymbols }) => {
    const encoded = symbols(code128Modules(text));
    expect(encoded[0]).toBe(start);
    expect(encoded).toHaveLength(1 + dataSymbols + 1);
  });

  it('switches to code C for a run of four digits after letters', () => {
    const encoded = symbols(code128Modules('AB1234'));
    expect(encoded[0]).toBe(START_B);
    expect(encoded[3]).toBe(CODE_C);
    expect(encoded).toHaveLength(1 + 2 + 1 + 2 + 1);
  });

  it.each([
    { text: 'Ñandú-7', same: '?and?-7' },
    { text: '', same: ' ' },
    { text: '😀', same: '?' },
    // Characters 200-211 are the encoder's own shift and code-set switches; they must not reach it.
    { text: 'A\u00cc12', same: 'A?12' },
    { text: '\u00cf', same: '?' },
  ])('encodes $text like $same', ({ text, same }) => {
    expect(code128Modules(text)).toBe(code128Modules(same));
  });
});

describe('code128Bars', () => {
  it.each(['A', 'QMH-1042-0001', '123456789012', ''])('turns every bar run of %j into one rectangle inside the quiet zones', (text) => {
    const modules = code128Modules(text);
    const { rects, width } = code128Bars(text);
    expect(width).toBe(modules.length + 2 * LABEL_QUIET_ZONE);
    expect(rects[0].x).toBe(LABEL_QUIET_ZONE);
    const last = rects.at(-1)!;
    expect(last.x + last.width).toBe(width - LABEL_QUIET_ZONE);
    expect(rects.reduce((sum, rect) => sum + rect.width, 0)).toBe(modules.replace(/0/g, '').length);
    for (const [index, rect] of rects.entries()) {
      expect(rect.x).toBeGreaterThanOrEqual(LABEL_QUIET_ZONE);
      if (index > 0) expect(rect.x).toBeGreaterThan(rects[index - 1].x + rects[index - 1].width);
    }
  });
});
