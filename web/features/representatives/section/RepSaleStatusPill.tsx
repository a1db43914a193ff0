import { invoiceStatusLabel } from '../../invoices/index';
import type { RepSaleStatus } from '../model/RepActivity';

export function RepSaleStatusPill({ status }: { status?: RepSaleStatus }) {
  if (!status) return null;
  return <span className={`rep-sale-status rep-sale-status--${status.toLowerCase()}`}>{invoiceStatusLabel(status)}</span>;
}
