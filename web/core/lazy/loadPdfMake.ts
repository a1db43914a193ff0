import type pdfMakeModule from 'pdfmake/build/pdfmake';

export type PdfMake = typeof pdfMakeModule;

let loading: Promise<PdfMake> | undefined;

/** The PDF layout engine with its Roboto fonts, fetched in parallel on first use and kept for the page's life. */
export function loadPdfMake(): Promise<PdfMake> {
  loading ??= Promise.all([import('pdfmake/build/pdfmake'), import('pdfmake/build/vfs_fonts')])
    .then(([engine, fonts]) => {
      const pdfMake = engine.default;
      pdfMake.addVirtualFileSystem(fonts.default);
      return pdfMake;
    })
    .catch((failure: unknown) => {
      // A failed download may succeed on the next attempt.
      loading = undefined;
      throw failure;
    });
  return loading;
}
