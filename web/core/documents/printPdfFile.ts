import { isDesktopHost } from '../host/hostBridge';
import { joinPath } from '../host/joinPath';
import { printPdf } from '../host/nativeCommands';
import { openPath } from '../host/openPath';
import { tempDir } from '../host/tempDir';
import { writeFile } from '../host/writeFile';
import { printInBrowser } from './printInBrowser';
import { tempFileName } from './tempFileName';

/**
 * Inside the host: writes the PDF to the temporary folder and hands it to the host's printing, or, when that
 * refuses, opens it with the default application. In a browser: prints through a hidden frame.
 */
export async function printPdfFile(body: Blob, fileName: string): Promise<void> {
  if (!isDesktopHost()) return printInBrowser(body);
  const path = await joinPath(await tempDir(), tempFileName(fileName, Date.now()));
  await writeFile(path, body);
  try {
    await printPdf(path);
  } catch {
    await openPath(path);
  }
}
