export const RETURN_PRINT_ROOT_ID = 'return-print-root';

const nextFrame = () => new Promise<void>((resolve) => requestAnimationFrame(() => resolve()));

/** After the chosen record has rendered into the print area: bring it into view and open the print dialog. */
export async function printReturnReceipts(): Promise<void> {
  await nextFrame();
  await nextFrame();
  document.getElementById(RETURN_PRINT_ROOT_ID)?.scrollIntoView({ behavior: 'smooth' });
  window.print();
}
