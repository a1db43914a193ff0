// The engine's browser build ships no typings; this is the part the application calls.
declare module 'pdfmake/build/pdfmake' {
  export interface TCreatedPdf {
    getBlob(): Promise<Blob>;
    getBuffer(): Promise<Uint8Array>;
  }
  export function createPdf(definition: object): TCreatedPdf;
  export function addVirtualFileSystem(vfs: Record<string, string>): void;
  const pdfMake: { createPdf: typeof createPdf; addVirtualFileSystem: typeof addVirtualFileSystem };
  export default pdfMake;
}

declare module 'pdfmake/build/vfs_fonts' {
  const vfs: Record<string, string>;
  export default vfs;
}
