import encoderModule from 'jsbarcode/bin/barcodes/CODE128/CODE128_AUTO.js';

// The CommonJS module comes wrapped once more in the production bundle than in the test runner.
const CODE128AUTO = typeof encoderModule === 'function' ? encoderModule : encoderModule.default;

/** Modules of blank space left and right of the symbol. */
export const LABEL_QUIET_ZONE = 10;

export interface BarRect {
  /** Left edge, in modules. */
  x: number;
  width: number;
}

export interface Code128Bars {
  rects: BarRect[];
  /** Whole symbol in modules, quiet zones included. */
  width: number;
}

/** Characters from 128 up would reach the encoder's own function codes; they print as "?". */
function printableText(text: string): string {
  const ascii = Array.from(text, (char) => (char.codePointAt(0)! >= 128 ? '?' : char)).join('');
  return ascii === '' ? ' ' : ascii;
}

/** Start, data, check and stop symbols as 1 (bar) and 0 (space) modules. */
export function code128Modules(text: string): string {
  return new CODE128AUTO(printableText(text), {}).encode().data;
}

export function code128Bars(text: string): Code128Bars {
  const modules = code128Modules(text);
  const rects: BarRect[] = [];
  for (const run of modules.matchAll(/1+/g)) rects.push({ x: LABEL_QUIET_ZONE + run.index, width: run[0].length });
  return { rects, width: modules.length + 2 * LABEL_QUIET_ZONE };
}
