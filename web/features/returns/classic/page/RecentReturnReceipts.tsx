import { formatDateTime } from '../../../../core/dates/formatDateTime';
import type { ClassicReturnReceiptRecord } from './classicReturnTypes';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { CARD } from './classicStyles';

export interface RecentReturnReceiptsProps {
  records: ClassicReturnReceiptRecord[];
  loading: boolean;
  onRefresh: () => void;
  onPrint: (record: ClassicReturnReceiptRecord) => void;
}

/** The last saved returns, each printable again. */
export function RecentReturnReceipts({ records, loading, onRefresh, onPrint }: RecentReturnReceiptsProps) {
  return (
    <section className={CARD} aria-label="Recent Return Receipts">
      <div className="flex items-start justify-between gap-3">
        <div>
          <h2 className="text-lg font-semibold">Recent Return Receipts</h2>
          <p className="text-sm text-slate-500">Reprint a saved return receipt anytime.</p>
        </div>
        <button type="button" className={SECONDARY_BUTTON} onClick={onRefresh}>
          Refresh
        </button>
      </div>
      {records.length === 0 ? (
        <p className="mt-3 text-sm text-slate-500">{loading ? 'Loading saved return receipts...' : 'No saved return receipts yet.'}</p>
      ) : (
        <ul className="mt-3 grid gap-2">
          {records.map((record) => (
            <li key={record.id} className="flex items-center justify-between gap-3 rounded-lg border border-slate-200 px-3 py-2 text-sm">
              <div>
                <p className="font-semibold">
                  {record.return_number} • {record.invoice_number}
                </p>
                <p className="text-slate-600">
                  {record.customer.name} • {record.line_item.product_name} • {formatDateTime(record.created_at)}
                </p>
              </div>
              <button type="button" className={SECONDARY_BUTTON} aria-label={`Print ${record.return_number}`} onClick={() => onPrint(record)}>
                Print
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
