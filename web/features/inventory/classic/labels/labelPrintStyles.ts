import type { PrinterChoice } from './PrinterChoice';

// Printing the page leaves only the sheet; on the label printer one 62 × 29 mm page per label.
const COMMON = `
#serial-print-sheet { display: none; }
@media print {
  body * { visibility: hidden !important; }
  #serial-print-sheet, #serial-print-sheet * { visibility: visible !important; }
  #serial-print-sheet { display: block !important; position: absolute; inset: 0; background: #fff; }
}`;

const LABEL_PRINTER = `${COMMON}
@media print {
  @page { size: 62mm 29mm; margin: 0; }
  html, body { margin: 0 !important; padding: 0 !important; }
  #serial-print-sheet { padding: 0; }
  #serial-print-sheet .print-header { display: none !important; }
  #serial-print-sheet .label-grid { display: block; }
  #serial-print-sheet .label-card {
    box-sizing: border-box; width: 62mm; height: 29mm; padding: 1.5mm 2mm; border: 0; border-radius: 0;
    display: flex; flex-direction: row; align-items: center; gap: 2mm; overflow: hidden; break-after: page;
  }
  #serial-print-sheet .label-card:last-child { break-after: auto; }
  #serial-print-sheet .label-qr { display: block !important; width: 22mm !important; height: 22mm !important; flex-shrink: 0; }
  #serial-print-sheet .label-text { flex: 1 1 auto; min-width: 0; overflow: hidden; }
  #serial-print-sheet .label-name { font-size: 7pt; font-weight: bold; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
  #serial-print-sheet .label-serial {
    font-size: 6.5pt; font-family: monospace; font-weight: bold; margin-top: 0.5mm;
    white-space: nowrap; overflow: hidden; text-overflow: ellipsis;
  }
  #serial-print-sheet .label-meta {
    font-size: 5.5pt; color: #334155; margin-top: 0.3mm; white-space: nowrap; overflow: hidden; text-overflow: ellipsis;
  }
}`;

const PAPER = `${COMMON}
@media print {
  #serial-print-sheet { padding: 24px; }
  #serial-print-sheet .label-grid { display: grid; grid-template-columns: 1fr 1fr; gap: 16px; }
  #serial-print-sheet .label-card { border: 1px solid #cbd5e1; border-radius: 12px; padding: 16px; break-inside: avoid; }
  #serial-print-sheet .label-qr { display: none !important; }
}`;

export const labelPrintStyles = (choice: PrinterChoice) => (choice === 'ql800' ? LABEL_PRINTER : PAPER);
