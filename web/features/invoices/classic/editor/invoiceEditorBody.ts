import type { ClassicSalesRep, InvoiceRecord } from '../model/InvoiceRecord';
import type { EditorState } from './EditorState';
import type { InvoiceEditorTotals } from './InvoiceEditorTotals';
import { parseTyped } from './parseTyped';

export interface EditorBodyContext {
  editing: boolean;
}

function discountOf(state: EditorState): InvoiceRecord['discount'] {
  const value = parseTyped(state.discountValue);
  if (!(value > 0)) return undefined;
  return { type: state.discountType, amount: state.discountType === 'percentage' ? value / 100 : value };
}

function salesRepOf(state: EditorState): ClassicSalesRep | undefined {
  if (!state.repName.trim()) return undefined;
  return { name: state.repName, username: state.repUsername, ...(state.repEmail ? { email: state.repEmail } : {}) };
}

/** The older body of POST and PUT; the service computes the stored amounts and the schedule from it. */
export function invoiceEditorBody(state: EditorState, totals: InvoiceEditorTotals, context: EditorBodyContext) {
  const years = parseTyped(state.warrantyYears);
  return {
    customer: {
      name: state.customerName,
      email: state.customerEmail,
      ...(state.customerAddress ? { address: state.customerAddress } : {}),
      ...(state.customerPhone ? { phone: state.customerPhone } : {}),
    },
    invoice_date: state.invoiceDate,
    due_date: state.dueDate,
    line_items: totals.lineItems,
    tax_rate: state.taxRate,
    delivery_fee: totals.deliveryFee,
    installation_fee: totals.installationFee,
    discount: discountOf(state),
    payment_plan: state.planOn
      ? {
          term_months: Number.isFinite(state.termMonths) ? Math.round(state.termMonths) : 3,
          down_payment: Math.round(parseTyped(state.downPayment) * 100) / 100,
        }
      : undefined,
    print_delivery_packet: state.printDeliveryPacket,
    show_msrp: state.showMsrp,
    extended_warranty_years: state.warrantyOn && years > 0 ? Math.round(years) : null,
    // Editing sends the notes even when emptied, so clearing them sticks.
    notes: context.editing || state.notes ? state.notes : undefined,
    sales_rep: salesRepOf(state),
  };
}
