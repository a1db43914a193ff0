import { SECONDARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import type { AccountingTransaction } from '../model/ClassicAccountingRecords';
import { SignedAmount } from './SignedAmount';

interface TransactionTableProps {
  rows: readonly AccountingTransaction[];
  page: number;
  pageCount: number;
  onPage: (page: number) => void;
  onEdit: (row: AccountingTransaction) => void;
  onDelete: (row: AccountingTransaction) => void;
}

const HEAD = 'px-4 py-3';

export function TransactionTable({ rows, page, pageCount, onPage, onEdit, onDelete }: TransactionTableProps) {
  return (
    <div className="flex flex-col gap-3">
      <div className="overflow-x-auto rounded-xl border border-slate-200 bg-white shadow-sm">
        <table className="w-full text-left text-sm">
          <thead className="bg-slate-50 text-xs uppercase text-slate-500">
            <tr>
              <th className={HEAD}>Date</th>
              <th className={HEAD}>Description</th>
              <th className={HEAD}>Account</th>
              <th className={HEAD}>Category</th>
              <th className={`${HEAD} text-right`}>Amount</th>
              <th className={`${HEAD} text-right`}>Actions</th>
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 ? (
              <tr>
                <td colSpan={6} className="px-4 py-10 text-center text-slate-500">
                  No transactions found
                </td>
              </tr>
            ) : (
              rows.map((row) => (
                <tr key={row.transaction_id} className="border-t border-slate-100">
                  <td className="whitespace-nowrap px-4 py-3 text-slate-700">{row.date}</td>
                  <td className="px-4 py-3 font-medium text-slate-900">{row.description}</td>
                  <td className="px-4 py-3 text-slate-700">{row.account_name}</td>
                  <td className="px-4 py-3 text-slate-700">{row.category_name || '—'}</td>
                  <td className="px-4 py-3 text-right">
                    <SignedAmount row={row} />
                  </td>
                  <td className="px-4 py-3">
                    <div className="flex justify-end gap-2">
                      <button type="button" className={SMALL_BUTTON} aria-label="Edit transaction" onClick={() => onEdit(row)}>
                        Edit
                      </button>
                      <button type="button" className={SMALL_BUTTON} aria-label="Delete transaction" onClick={() => onDelete(row)}>
                        Delete
                      </button>
                    </div>
                  </td>
                </tr>
              ))
            )}
          </tbody>
        </table>
      </div>
      {pageCount > 1 && (
        <nav className="flex items-center justify-between gap-3" aria-label="Transaction pages">
          <button type="button" className={SECONDARY_BUTTON} disabled={page === 1} onClick={() => onPage(page - 1)}>
            Previous
          </button>
          <span className="text-sm text-slate-600">{`Page ${page} of ${pageCount}`}</span>
          <button type="button" className={SECONDARY_BUTTON} disabled={page === pageCount} onClick={() => onPage(page + 1)}>
            Next
          </button>
        </nav>
      )}
    </div>
  );
}
