import { downloadInBrowser } from '../../../../core/documents/downloadInBrowser';
import { isDesktopHost } from '../../../../core/host/hostBridge';
import { saveDialog } from '../../../../core/host/saveDialog';
import { writeFile } from '../../../../core/host/writeFile';

const PDF_FILTER = { name: 'PDF', extensions: ['pdf'] };

export type SaveOutcome = { saved: true; path?: string } | { saved: false };

/**
 * Inside the host: the save dialog and the chosen path; a cancel saves nothing. Outside it, or when the host
 * step fails, the browser downloads the file instead.
 */
export async function savePdfBytes(fileName: string, makeBytes: () => Promise<Uint8Array>): Promise<SaveOutcome> {
  if (isDesktopHost()) {
    try {
      const path = await saveDialog({ defaultPath: fileName, filters: [PDF_FILTER] });
      if (!path) return { saved: false };
      await writeFile(path, await makeBytes());
      return { saved: true, path };
    } catch (failure) {
      console.warn('[invoice-save] host save failed, downloading instead:', failure);
    }
  }
  downloadInBrowser(new Blob([(await makeBytes()) as BlobPart], { type: 'application/pdf' }), fileName);
  return { saved: true };
}
