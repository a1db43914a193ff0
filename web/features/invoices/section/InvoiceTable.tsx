import { ChevronLeft, ChevronRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { InvoicePage } from './invoiceListView';
import { InvoiceRow, type InvoiceRowProps } from './InvoiceRow';

type RowCallbacks = Omit<InvoiceRowProps, 'invoice' | 'representativeName' | 'linkedReturns' | 'busy'>;

interface InvoiceTableProps extends RowCallbacks {
  page: InvoicePage;
  busyId: string | null;
  representativeName: (id: string | null) => string | null;
  returnCount: (invoiceId: string) => number;
  onPage: (page: number) => void;
}

const COLUMNS = ['invoice', 'customer', 'representative', 'due', 'status', 'total', 'balance', 'actions'] as const;

export function InvoiceTable({ page, busyId, representativeName, returnCount, onPage, ...callbacks }: InvoiceTableProps) {
  const { t } = useT('invoices');
  return (
    <>
      <div className="table-wrap">
        <table className="inv-table">
          <thead>
            <tr>
              {COLUMNS.map((column) => (
                <th key={column} className={column === 'total' || column === 'balance' ? 'inv-num' : column === 'actions' ? 'inv-actions-column' : undefined}>
                  {t(`table.${column}`)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {page.rows.map((invoice) => (
              <InvoiceRow
                key={invoice.id}
                invoice={invoice}
                representativeName={representativeName(invoice.representativeId)}
                linkedReturns={returnCount(invoice.id)}
                busy={busyId === invoice.id}
                {...callbacks}
              />
            ))}
          </tbody>
        </table>
      </div>
      <footer className="inv-pagination">
        <span>{t('pagination.showing', { from: page.from, to: page.to, total: page.total })}</span>
        <div>
          <button type="button" aria-label={t('pagination.previous')} disabled={page.page <= 1} onClick={() => onPage(page.page - 1)}>
            <ChevronLeft size={15} aria-hidden="true" />
          </button>
          <span>{t('pagination.page', { page: page.page, count: page.pages })}</span>
          <button type="button" aria-label={t('pagination.next')} disabled={page.page >= page.pages} onClick={() => onPage(page.page + 1)}>
            <ChevronRight size={15} aria-hidden="true" />
          </button>
        </div>
      </footer>
    </>
  );
}
