import { Loader2, Printer } from 'lucide-react';
import { PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicModal } from '../../../../core/classic/ClassicModal';
import { labelMetaLines } from './labelLines';
import type { PrinterChoice } from './PrinterChoice';
import type { SerialLabelsState } from './useSerialLabels';

/** The labels for review before printing, with the choice of label printer or paper. */
export function SerialLabelPreview({ labels }: { labels: SerialLabelsState }) {
  const product = labels.labelProduct;
  if (!product) return null;
  const { printing, printStatus, printerChoice } = labels;
  const serials = product.store_serial_numbers;
  const printingText = printerChoice === 'ql800' ? 'Printing...' : 'Opening Print Dialog...';
  return (
    <ClassicModal
      title="Serial Label Preview"
      wide
      footer={
        <>
          <label htmlFor="printer-select" className="text-sm font-medium text-slate-700">
            Format:
          </label>
          <select
            id="printer-select"
            value={printerChoice}
            disabled={printing}
            onChange={(event) => labels.setPrinterChoice(event.target.value as PrinterChoice)}
            className="rounded-lg border border-slate-300 px-2 py-1.5 text-sm"
          >
            <option value="ql800">Brother QL-800 (62×29mm labels)</option>
            <option value="browser">Standard Paper (grid layout)</option>
          </select>
          {printerChoice === 'ql800' && <span className="text-xs text-slate-500">In Printer Options, set Media Size to "2.4" × 1.1""</span>}
          <span className="flex-1" />
          {printStatus && (
            <span role="status" className="flex items-center gap-2 text-sm text-accent-teal">
              {printing && !printStatus.startsWith('✓') && <Loader2 size={14} className="animate-spin" aria-hidden="true" />}
              {printStatus}
            </span>
          )}
          <button type="button" className={SECONDARY_BUTTON} disabled={printing} onClick={labels.closeLabelPreview}>
            Cancel
          </button>
          <button type="button" className={PRIMARY_BUTTON} disabled={printing} onClick={labels.printLabels}>
            <Printer size={16} aria-hidden="true" />
            {printing ? printingText : 'Print Labels'}
          </button>
        </>
      }
    >
      <div className="flex items-start justify-between gap-4">
        <div>
          <h2 className="text-lg font-semibold text-slate-900">Serial Label Preview</h2>
          <p className="text-sm text-slate-600">Review the labels before printing them.</p>
        </div>
        <button type="button" className={SECONDARY_BUTTON} disabled={printing} onClick={labels.closeLabelPreview}>
          Close
        </button>
      </div>
      <p className="flex flex-wrap gap-x-6 gap-y-1 text-sm text-slate-700">
        <span>{`Product: ${product.name}`}</span>
        <span>
          Model Serial: <span className="font-mono">{product.serial_number || 'N/A'}</span>
        </span>
        <span>{`Generated Serials: ${serials.length}`}</span>
      </p>
      <ul aria-label="Labels" className="grid max-h-[50vh] gap-3 overflow-y-auto md:grid-cols-2">
        {serials.map((serial, index) => {
          const [sku, , unit] = labelMetaLines(product, index);
          return (
            <li key={serial} className="rounded-lg border border-slate-200 p-3 text-sm">
              <p className="text-xs uppercase tracking-wide text-slate-500">Store Serial</p>
              <p className="font-medium text-slate-800">{product.name}</p>
              <p className="font-mono text-lg font-bold text-slate-900">{serial}</p>
              <p className="text-xs text-slate-500">{sku}</p>
              <p className="text-xs text-slate-500">{`Model Serial: ${product.serial_number || 'N/A'}`}</p>
              <p className="text-xs text-slate-500">{unit}</p>
            </li>
          );
        })}
      </ul>
    </ClassicModal>
  );
}
