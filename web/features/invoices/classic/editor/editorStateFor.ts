import type { AuthUser } from '../../../../core/auth/AuthUser';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { emptyEditorLine, type EditorLine } from './EditorLine';
import type { EditorState } from './EditorState';

const feeText = (fee: number | undefined) => (fee ? String(fee) : '');

function discountText(invoice: InvoiceRecord): string {
  const amount = invoice.discount?.amount ?? 0;
  if (!(amount > 0)) return '';
  return String(invoice.discount?.type === 'fixed' ? amount : Math.round(amount * 100 * 100) / 100);
}

/** The form's working copy: empty for a new invoice, else the record's fields; the signed-in user as representative by default. */
export function editorStateFor(invoice: InvoiceRecord | undefined, user: AuthUser | null, today: string): EditorState {
  const repName = invoice?.sales_rep?.name ?? (user?.name || user?.username || '');
  const repEmail = invoice?.sales_rep ? (invoice.sales_rep.email ?? '') : (user?.email ?? '');
  const repUsername = invoice?.sales_rep ? (invoice.sales_rep.username ?? '') : (user?.username ?? '');
  if (!invoice) {
    return {
      customerName: '',
      customerEmail: '',
      customerAddress: '',
      customerPhone: '',
      invoiceDate: today,
      dueDate: today,
      lineItems: [emptyEditorLine()],
      showMsrp: false,
      taxRate: 0.06,
      deliveryFee: '',
      installationFee: '',
      discountType: 'percentage',
      discountValue: '',
      printDeliveryPacket: false,
      warrantyOn: false,
      warrantyYears: '',
      notes: '',
      planOn: false,
      termMonths: 3,
      downPayment: '',
      repName,
      repEmail,
      repUsername,
    };
  }
  return {
    customerName: invoice.customer?.name ?? '',
    customerEmail: invoice.customer?.email ?? '',
    customerAddress: invoice.customer?.address ?? '',
    customerPhone: invoice.customer?.phone ?? '',
    invoiceDate: invoice.invoice_date || today,
    dueDate: invoice.due_date || today,
    lineItems: (invoice.line_items ?? []).map((line): EditorLine => ({ ...line, msrp: line.msrp ?? '' })),
    showMsrp: invoice.show_msrp ?? false,
    taxRate: invoice.tax_rate ?? 0.06,
    deliveryFee: feeText(invoice.delivery_fee),
    installationFee: feeText(invoice.installation_fee),
    discountType: invoice.discount?.type ?? 'percentage',
    discountValue: discountText(invoice),
    printDeliveryPacket: invoice.print_delivery_packet ?? false,
    warrantyOn: invoice.extended_warranty_years !== null && invoice.extended_warranty_years !== undefined,
    warrantyYears: invoice.extended_warranty_years ? String(invoice.extended_warranty_years) : '',
    notes: invoice.notes ?? '',
    planOn: Boolean(invoice.payment_plan),
    termMonths: invoice.payment_plan?.term_months ?? 3,
    downPayment: invoice.payment_plan?.down_payment ? String(invoice.payment_plan.down_payment) : '',
    repName,
    repEmail,
    repUsername,
  };
}
