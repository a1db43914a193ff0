declare module 'jsbarcode/bin/barcodes/CODE128/CODE128_AUTO.js' {
  /** The library's CODE128 encoder with automatic code-set choice. */
  export default class CODE128AUTO {
    constructor(data: string, options: object);
    valid(): boolean;
    encode(): { data: string; text: string };
  }
}
