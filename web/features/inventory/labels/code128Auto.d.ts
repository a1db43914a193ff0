declare module 'jsbarcode/bin/barcodes/CODE128/CODE128_AUTO.js' {
  /** The library's CODE128 encoder with automatic code-set choice. */
  export class Code128Auto {
    constructor(data: string, options: object);
    valid(): boolean;
    encode(): { data: string; text: string };
  }
  const exported: typeof Code128Auto | { default: typeof Code128Auto };
  export default exported;
}
