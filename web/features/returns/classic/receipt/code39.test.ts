// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { CODE39_PATTERNS, code39Bars, code39Text } from './code39';

describe('code39Text', () => {
  it.each([
    ['RMA-2026-0047', 'RMA-2026-0047'],
    ['rma-2026-0047', 'RMA-2026-0047'],
    ['ret #12', 'RET -12'],
    ['a*b', 'A-B'],
    ['50% $1.00/+', '50% $1.00/+'],
    ['ñ', '-'],
  ])('%j encodes as %j', (value, text) => {
    expect(code39Text(value)).toBe(text);
  });
});

describe('the Code 39 table', () => {
  it('has the 43 data characters and the start character, each nine elements with three wide', () => {
    const patterns = Object.values(CODE39_PATTERNS);
    expect(patterns).toHaveLength(44);
    for (const pattern of patterns) expect([...pattern].filter((element) => element === 'w')).toHaveLength(3);
    expect(new Set(patterns).size).toBe(44);
  });
});

describe('code39Bars', () => {
  it('draws the start and stop characters around the value, a narrow gap after each', () => {
    // "*" is n w n n w n w n n: bars on the odd elements; 3 wide of 6, 6 narrow of 2 and the gap.
    const { bars, width } = code39Bars('', 2, 6);
    expect(bars.slice(0, 5)).toEqual([
      { x: 0, width: 2 },
      { x: 8, width: 2 },
      { x: 12, width: 6 },
      { x: 20, width: 6 },
      { x: 28, width: 2 },
    ]);
    expect(width).toBe(2 * (3 * 6 + 6 * 2 + 2));
  });
});
