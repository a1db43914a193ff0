import { CreditCard, Eye, FileText } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { Pager } from '../../../core/section/Pager';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { InvoiceStatusSelect } from '../components/InvoiceStatusSelect';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { formatInvoiceDate } from '../rules/formatInvoiceDate';
import { invoiceActions } from '../rules/invoiceActions';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceDueText } from '../rules/invoiceDueText';
import type { InvoicePage } from './invoiceListView';
import { invoicePaymentTitle } from './invoicePaymentTitle';
import { InvoiceRepresentativeCell } from './InvoiceRepresentativeCell';
import { InvoiceSendButton } from './InvoiceSendButton';

interface InvoiceTableProps {
  page: InvoicePage;
  busyId: string | null;
  representativeName: (id: string | null) => string | null;
  returnCount: (invoiceId: string) => number;
  onPage: (page: number) => void;
  onOpen: (invoice: Invoice) => void;
  onOpenRepresentative?: (id: string) => void;
  onStatusChange: (invoice: Invoice, status: InvoiceStatus) => void;
  onIssue: (invoice: Invoice) => void;
  onPayment: (invoice: Invoice) => void;
}

export function InvoiceTable({ page, busyId, representativeName, returnCount, onPage, onOpen, onOpenRepresentative, onStatusChange, onIssue, onPayment }: InvoiceTableProps) {
  const { t } = useT('invoices');
  const columns: SectionColumn<Invoice>[] = [
    {
      key: 'invoice',
      header: t('table.invoice'),
      cell: (invoice) => {
        const linkedReturns = returnCount(invoice.id);
        return (
          <div className="inv-number">
            <span className="inv-doc-icon">
              <FileText size={15} aria-hidden="true" />
            </span>
            <div>
              <strong>
                {invoice.number}
                {linkedReturns > 0 && (
                  <span className="inv-return-flag" title={t('table.linkedReturns', { count: linkedReturns })}>
                    {linkedReturns}
                  </span>
                )}
              </strong>
              <small className="inv-muted">{t('table.itemsIssued', { count: invoice.lines.length, date: formatInvoiceDate(invoice.invoiceDate) })}</small>
            </div>
          </div>
        );
      },
    },
    {
      key: 'customer',
      header: t('table.customer'),
      cell: (invoice) => (
        <>
          <strong>{invoice.customerName}</strong>
          <small className="inv-muted">{invoice.customerEmail || invoice.customerPhone || '—'}</small>
        </>
      ),
    },
    {
      key: 'representative',
      header: t('table.representative'),
      cell: (invoice) => <InvoiceRepresentativeCell id={invoice.representativeId} name={representativeName(invoice.representativeId)} onOpen={onOpenRepresentative} />,
    },
    {
      key: 'due',
      header: t('table.due'),
      cell: (invoice) => {
        const status = invoiceDisplayStatus(invoice);
        const due = invoiceDueText(invoice);
        return (
          <>
            {formatInvoiceDate(invoice.dueDate)}
            {due && <small className={status === 'Overdue' ? 'inv-danger' : status === 'Paid' ? undefined : 'inv-muted'}>{due}</small>}
          </>
        );
      },
    },
    { key: 'status', header: t('table.status'), cell: (invoice) => <InvoiceStatusSelect invoice={invoice} busy={busyId === invoice.id} onChange={onStatusChange} /> },
    { key: 'total', header: t('table.total'), className: 'inv-num', cell: (invoice) => usdFormatter.format(invoice.total) },
    {
      key: 'balance',
      header: t('table.balance'),
      className: 'inv-num',
      cellClassName: (invoice) => (invoiceDisplayStatus(invoice) === 'Overdue' ? 'inv-num inv-danger' : 'inv-num'),
      cell: (invoice) => (invoice.balanceDue === 0 ? '—' : usdFormatter.format(invoice.balanceDue)),
    },
    {
      key: 'actions',
      header: t('table.actions'),
      className: 'inv-actions-column',
      actions: true,
      cell: (invoice) => (
        <div className="inv-row-actions">
          <button type="button" className="inv-action" title={t('table.view')} aria-label={t('table.view')} onClick={() => onOpen(invoice)}>
            <Eye size={14} aria-hidden="true" />
          </button>
          <InvoiceSendButton invoice={invoice} status={invoiceDisplayStatus(invoice)} onIssue={onIssue} onStatusChange={onStatusChange} />
          <button
            type="button"
            className="inv-action"
            aria-label={t('table.recordPaymentAria', { number: invoice.number })}
            title={invoicePaymentTitle(invoice, invoiceDisplayStatus(invoice), t)}
            disabled={!invoiceActions(invoice).recordPayment}
            onClick={() => onPayment(invoice)}
          >
            <CreditCard size={14} aria-hidden="true" />
          </button>
        </div>
      ),
    },
  ];
  return (
    <>
      <SectionTable className="inv-table" rowClassName="inv-clickable" rows={page.rows} columns={columns} rowKey={(invoice) => invoice.id} onActivate={onOpen} />
      <Pager
        className="inv-pagination"
        page={page.page}
        pageCount={page.pages}
        iconSize={15}
        onPage={onPage}
        texts={{
          showing: t('pagination.showing', { from: page.from, to: page.to, total: page.total }),
          page: t('pagination.page', { page: page.page, count: page.pages }),
          previous: t('pagination.previous'),
          next: t('pagination.next'),
        }}
      />
    </>
  );
}
