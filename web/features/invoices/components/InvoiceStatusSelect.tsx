import { ChevronDown, LoaderCircle } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceStatusHint } from '../rules/invoiceStatusHint';
import { invoiceStatusLabel } from '../rules/invoiceLabels';
import { invoiceStatusOptions } from '../rules/invoiceStatusOptions';
import { InvoiceStatusBadge } from './InvoiceStatusBadge';

export interface InvoiceStatusSelectProps {
  invoice: Invoice;
  busy: boolean;
  onChange: (invoice: Invoice, status: InvoiceStatus) => void;
}

/** The row's status: a badge, or a badge-styled select of the moves the invoice allows, or a spinner while one runs. */
export function InvoiceStatusSelect({ invoice, busy, onChange }: InvoiceStatusSelectProps) {
  const { t } = useT('invoices');
  const status = invoiceDisplayStatus(invoice);
  if (busy) {
    return (
      <span className={`inv-badge inv-badge--${status.toLowerCase()} inv-status-busy`} role="status" aria-label={t('statusSelect.updatingAria', { number: invoice.number })}>
        <LoaderCircle size={12} className="inv-spin" aria-hidden="true" />
        {t('statusSelect.updating')}
      </span>
    );
  }
  const options = invoiceStatusOptions(invoice);
  if (options.length === 0) return <InvoiceStatusBadge status={status} />;
  return (
    <label
      className={`inv-badge inv-badge--${status.toLowerCase()} inv-status-select`}
      title={invoiceStatusHint(status)}
      onClick={(event) => event.stopPropagation()}
    >
      <i aria-hidden="true" />
      {invoiceStatusLabel(status)}
      <ChevronDown size={12} aria-hidden="true" />
      <select
        aria-label={t('statusSelect.changeAria', { number: invoice.number })}
        value=""
        onChange={(event) => onChange(invoice, event.target.value as InvoiceStatus)}
      >
        <option value="" disabled>
          {invoiceStatusLabel(status)}
        </option>
        {options.map((target) => (
          <option key={target} value={target}>
            {t(`statusSelect.${target.toLowerCase()}`)}
          </option>
        ))}
      </select>
    </label>
  );
}
