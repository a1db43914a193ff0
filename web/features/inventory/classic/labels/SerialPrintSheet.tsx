import { QRCodeSVG } from 'qrcode.react';
import type { ClassicProduct } from '../api/ClassicProduct';
import { labelMetaLines } from './labelLines';
import { labelPrintStyles } from './labelPrintStyles';
import type { PrinterChoice } from './PrinterChoice';

/** The labels as printed by the browser: hidden on screen, the only thing on the printed page. */
export function SerialPrintSheet({ product, printerChoice }: { product: ClassicProduct; printerChoice: PrinterChoice }) {
  const serials = product.store_serial_numbers;
  return (
    <>
      <style>{labelPrintStyles(printerChoice)}</style>
      <div id="serial-print-sheet">
        <div className="print-header">
          <h1>{`${product.name} Store Serials`}</h1>
          <p>{`Model Serial: ${product.serial_number || 'N/A'}`}</p>
          <p>{`Generated Serials: ${serials.length}`}</p>
        </div>
        <div className="label-grid">
          {serials.map((serial, index) => (
            <div key={serial} className="label-card">
              <QRCodeSVG value={serial} size={200} level="M" marginSize={0} className="label-qr" />
              <div className="label-text">
                <div className="label-name">{product.name}</div>
                <div className="label-serial">{serial}</div>
                {labelMetaLines(product, index).map((line) => (
                  <div key={line} className="label-meta">
                    {line}
                  </div>
                ))}
              </div>
            </div>
          ))}
        </div>
      </div>
    </>
  );
}
