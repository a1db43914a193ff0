import { loadPdfJs } from '../lazy/loadPdfJs';

interface RenderOptions {
  /** CSS width of a page; the canvas has device-pixel resolution. */
  width: number;
  isCancelled: () => boolean;
  /** The accessible name of a page, in the reader's language. */
  pageLabel: (number: number, count: number) => string;
}

/** Draws each page of the PDF into its own canvas, appended as it finishes; resolves with the page count. */
export async function renderPdfPages(body: Blob, container: HTMLElement, { width, isCancelled, pageLabel }: RenderOptions): Promise<number> {
  const [pdfjs, data] = await Promise.all([loadPdfJs(), body.arrayBuffer()]);
  const task = pdfjs.getDocument({ data: new Uint8Array(data) });
  try {
    const pdf = await task.promise;
    const count = pdf.numPages;
    for (let number = 1; number <= count && !isCancelled(); number += 1) {
      const page = await pdf.getPage(number);
      const scale = (width / page.getViewport({ scale: 1 }).width) * (window.devicePixelRatio || 1);
      const viewport = page.getViewport({ scale });
      const canvas = document.createElement('canvas');
      canvas.width = Math.floor(viewport.width);
      canvas.height = Math.floor(viewport.height);
      canvas.className = 'pdf-preview-page';
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', pageLabel(number, count));
      const canvasContext = canvas.getContext('2d');
      if (!canvasContext) throw new Error('Canvas is not available.');
      await page.render({ canvas, canvasContext, viewport }).promise;
      if (isCancelled()) break;
      container.appendChild(canvas);
    }
    return count;
  } finally {
    await task.destroy();
  }
}
