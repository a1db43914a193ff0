import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceStatusHint } from '../rules/invoiceStatusHint';
import { invoiceStatusLabel } from '../rules/invoiceLabels';

export function InvoiceStatusBadge({ status }: { status: InvoiceStatus }) {
  return (
    <span className={`inv-badge inv-badge--${status.toLowerCase()}`} title={invoiceStatusHint(status)}>
      <i aria-hidden="true" />
      {invoiceStatusLabel(status)}
    </span>
  );
}
