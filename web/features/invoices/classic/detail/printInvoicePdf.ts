import { isDesktopHost } from '../../../../core/host/hostBridge';
import { joinPath } from '../../../../core/host/joinPath';
import { printPdf } from '../../../../core/host/nativeCommands';
import { openPath } from '../../../../core/host/openPath';
import { tempDir } from '../../../../core/host/tempDir';
import { writeFile } from '../../../../core/host/writeFile';
import { generateInvoicePdf, generateInvoicePdfBytes } from '../document/generateInvoicePdf';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { printFileName } from './printFileName';

const log = (...parts: unknown[]) => console.info('[invoice-print]', ...parts);

/** Inside the host: a temporary file handed to the host's printing, else to the default viewer. Else a new window. */
export async function printInvoicePdf(invoice: InvoiceRecord): Promise<void> {
  if (!isDesktopHost()) {
    log('opening the PDF in a new window');
    window.open(URL.createObjectURL(await generateInvoicePdf(invoice)), '_blank');
    return;
  }
  const bytes = await generateInvoicePdfBytes(invoice);
  const path = await joinPath(await tempDir(), printFileName(invoice.invoice_number ?? '', Date.now()));
  log('writing', path);
  await writeFile(path, bytes);
  try {
    await printPdf(path);
    log('sent to the printer');
  } catch (failure) {
    log('printing refused, opening the file instead:', failure);
    await openPath(path);
  }
}
