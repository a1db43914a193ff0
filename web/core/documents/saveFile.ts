import { isDesktopHost } from '../host/hostBridge';
import { saveDialog, type SaveFilter } from '../host/saveDialog';
import { writeFile } from '../host/writeFile';
import { downloadInBrowser } from './downloadInBrowser';

/**
 * Saves through the native save dialog inside the host, else as a browser download. False only when the
 * user cancelled the dialog; any failure of the native road ends in a download instead.
 */
export async function saveFile(body: Blob, suggestedName: string, filter: SaveFilter): Promise<boolean> {
  if (isDesktopHost()) {
    try {
      const path = await saveDialog({ defaultPath: suggestedName, filters: [filter] });
      if (!path) return false;
      await writeFile(path, body);
      return true;
    } catch {
      // The browser road still gets the file to the user.
    }
  }
  downloadInBrowser(body, suggestedName);
  return true;
}
